// Opening a drawing file, at start-up (the one the command line names) and from
// File > Open: verified, read whole and made both the saved state and the
// content of every undo slot, so it opens unchanged and undo never goes back past it.

#include <cstring>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "files/cad_tables.h"
#include "files/core/cad_format.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "texts/MessageSlots.h"

std::string NembrixAttributeClass::removeQuote(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

namespace {

std::string Trimmed(const std::string& s) {
  const char* blanks = " \t\r\n";
  size_t first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// The path the command line names: trimmed, a matching pair of quotes taken
// off; a lone quote names nothing.
std::string CommandLinePath(const std::string& commandLine) {
  std::string text = Trimmed(commandLine);
  if (text == "\"") return "";
  return text.empty() || text.front() != '"' ? text : AttributeObject.removeQuote(text);
}

// Material names by type; any other type is "Other" with no colour.
struct MaterialRow {
  int32_t type;
  int nameSlot;
  bool coloured;
};
constexpr MaterialRow MaterialRows[] = {{1, 327, true}, {2, 490, false}, {3, 371, false}, {5, 491, false}};
constexpr int ColourSlotBase = 338;  // + colour index 1 to 12

void TakeMaterial(const cadfile::CadHeader& h) {
  DesignAttributes& a = CurrentDesignAttributes;
  const std::string previousColour = a.ColourName;
  const std::string* texts = AttributeObject.MessageTable;
  a.MaterialType = h.MaterialType;
  a.MaterialThickness = h.MaterialThickness;
  a.ColourIndex = h.ColourIndex;
  a.MaterialName = "Other";
  a.ColourName = "N/A";
  for (const MaterialRow& row : MaterialRows) {
    if (row.type != h.MaterialType) continue;
    a.MaterialName = texts[row.nameSlot];
    // Plastic keeps the colour name it had when the index names no colour.
    if (row.coloured) a.ColourName = h.ColourIndex >= 1 && h.ColourIndex <= 12 ? texts[ColourSlotBase + h.ColourIndex]
                                                                              : previousColour;
  }
  a.ThicknessTextCm = FloatToStrF(h.MaterialThickness, TFloatFormat::ffFixed, 4, 3) + "cm";
  a.ThicknessTextInch = FloatToStrF(h.MaterialThickness * convcl::InchPerCm, TFloatFormat::ffFixed, 5, 4) + "\"";
}

// The largest screen scale is 20 pixels per cm: a work area whose pixel size
// would not fit an int32 cannot be shown.
bool WorkAreaFits(const cadfile::CadHeader& h) {
  constexpr double most = 2147483647.0 / 20.0;
  return h.WorkWidthCm <= most && h.WorkHeightCm <= most;
}

void TakeHeader(TForm_Nembrix& m, const cadfile::CadHeader& h) {
  TakeMaterial(h);

  // Work sizes are held in the user's unit, already when the unit system is
  // applied, so the captions it rewrites show them in that unit.
  double factor = Converter.MetricUnits ? 1.0 : convcl::InchPerCm;
  m.WorkWidth = h.WorkWidthCm * factor;
  m.WorkHeight = h.WorkHeightCm * factor;
  Converter.MetricUnits ? m.metricfunc() : m.imperialfunc();
  m.WorkWidthPixels = static_cast<int32_t>(h.WorkWidthCm * m.PixelsPerCm * m.ZoomFactor);
  m.WorkHeightPixels = static_cast<int32_t>(h.WorkHeightCm * m.PixelsPerCm * m.ZoomFactor);

  m.SmoothEdgesOn = h.SmoothEdges == 1 ? 1 : 0;
  // The drawing's work area, material and smoothing in the Machine menu.
  m.showMachineSettings();
}

// Nothing of the previous drawing can be replayed on the loaded one: no redo
// command armed, no last-edit or redo marks.
void ClearRedoState(TForm_Nembrix& m) {
  m.RedoPaste = m.RedoPasteWindow = m.RedoRotate = m.RedoProtrude = m.RedoProtrudeWindow = 0;
  std::memset(LastEditFlags, 0, sizeof LastEditFlags);
  std::memset(RedoResultFlags, 0, sizeof RedoResultFlags);
}

// The file's text and the drawing read from it by the last open, emptied but
// kept with their storage for the next: a drawing at capacity is some 8 MB of
// text and 10 MB of records, and writing memory for the first time costs more
// than reading the file.
struct KeptReading {
  std::string text;
  cadfile::CadReadResult read;
};
KeptReading& Kept() {
  static KeptReading kept;
  return kept;
}

void ShowOpenFailure(const std::string& text) {
  Tell(text, FileWarningCaption);
}

}  // namespace

void TForm_Nembrix::opencommandlinefunc() {
  std::string path = CommandLinePath(CommandLine);
  if (!path.empty()) readcadfilefunc(path);
}

bool TForm_Nembrix::readcadfilefunc(const std::string& path) {
  // The text is kept as it is: emptied, it would be written over with zeros
  // before the next file is read into it.
  std::string& text = Kept().text;
  if (!cadfile::ReadWholeFile(path, text)) {
    ShowOpenFailure(AttributeObject.MessageTable[FileNotOpen]);
    return false;
  }
  // A file that fails its checksum or does not parse is refused whole.
  cadfile::CadReadResult& read = Kept().read;
  cadfile::ReadCadText(text, {}, read);
  const bool sound = read.Error == cadfile::CadError::None && WorkAreaFits(read.Drawing.Header);
  if (sound) {
    // The saved copy and the undo slots take the loaded drawing below; they
    // let go of the one in the tables first, so that clearing the tables
    // keeps no copy of it for them.
    ObjectArray.ReleaseSharers();
    RoutArray.ReleaseSharers();
    // The tables are not blanked first: TablesFromCadDrawing gives them the
    // file's records whole and blanks every record past them, and nothing
    // reads them in between (the count is set with the records, repaints are
    // held), so blanking would only write the drawing's memory twice.
    resetAllButRecords();
    SetCaption("Nembrix : " + path);
    CurrentFileName = path;
    // The unit switch of the header would paint the emptied tables; the
    // caller paints the drawing once it is in (Open, the first paint after
    // start-up).
    RepaintsHeld = 1;
    TakeHeader(*this, read.Drawing.Header);
    RepaintsHeld = 0;
    cadfile::TablesFromCadDrawing(read.Drawing, objnum, tracecnt);
    adoptLoadedDrawing();
  }
  read.Drawing.Objects.clear();
  read.Drawing.Routs.clear();
  read.Drawing.Links.clear();
  if (!sound) ShowOpenFailure(AttributeObject.MessageTable[FileCorrupted] + "  " + path);
  return sound;
}

void TForm_Nembrix::adoptLoadedDrawing() {
  ClearRedoState(*this);
  FillSavedAndUndo(*this);
}
