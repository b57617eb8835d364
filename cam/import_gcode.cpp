// File > Import G-Code: behind the unsaved-changes guard, a G-code program is
// read into a new drawing of line and arc routs that counts as saved, a box
// names what the import did not follow, then a report of what became of each
// program line is offered.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "cam/core/gcode_reader.h"
#include "files/core/cad_format.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/Trace.h"
#include "render/WorkerThreads.h"
#include "texts/GCodeImportTexts.h"
#include "texts/MessageSlots.h"

namespace {

int Box(const std::string& text, int captionSlot, int buttons) {
  const int answer = Tell(text, captionSlot, buttons);
  return answer;
}

int Box(int textSlot, int captionSlot, int buttons) {
  return Box(AttributeObject.MessageTable[textSlot], captionSlot, buttons);
}

// The report is always a text file, whatever name was typed, so the desktop
// opens it in a text viewer and never runs it.
std::string WithTxtExtension(const std::string& path) {
  std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : "";
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return tail == ".txt" ? path : path + ".txt";
}

// The imported records become the drawing: objects, rout elements in program
// order (some 10 MB at capacity, copied on the drawing threads as an opened
// drawing's are), and their links.
void TakeImport(TForm_Nembrix& m, const cam::GCodeImport& read) {
  const int32_t n = int32_t(std::min(read.Objects.size(), size_t(Capacity)));
  ObjectArray.Assign(read.Objects.data(), n, draw::PartsInRanges);
  RoutArray.Assign(read.Routs.data(), n, draw::PartsInRanges);
  for (int32_t k = 0; k < n; ++k) {
    RoutNumbers[k] = k;
    InRoutFlags[k] = 1;
  }
  m.objnum = n;
  m.tracecnt = n;
}

// Each kind the reader does not follow with its name in the closing box, in
// the order the box lists them.
struct KindName {
  cam::Unfollowed kind;
  const ImportTexts* name;
};
constexpr std::array<KindName, cam::UnfollowedKindCount> kKindNames = {{
    {cam::Unfollowed::Variables, &GCodeVariablesTexts},
    {cam::Unfollowed::Expressions, &GCodeExpressionsTexts},
    {cam::Unfollowed::Subroutines, &GCodeSubroutinesTexts},
    {cam::Unfollowed::CutterCompensation, &GCodeCutterCompensationTexts},
    {cam::Unfollowed::OtherPlaneArcs, &GCodeOtherPlaneArcsTexts},
    {cam::Unfollowed::OtherCycles, &GCodeOtherCyclesTexts},
    {cam::Unfollowed::RepeatCounts, &GCodeRepeatCountsTexts},
    {cam::Unfollowed::Polar, &GCodePolarTexts},
    {cam::Unfollowed::CoordinateOffsets, &GCodeCoordinateOffsetsTexts},
    {cam::Unfollowed::ArcsWithoutCircle, &GCodeArcsWithoutCircleTexts},
    {cam::Unfollowed::ArcEndsOffCircle, &GCodeArcEndsOffCircleTexts},
    {cam::Unfollowed::OutOfRange, &GCodeOutOfRangeTexts},
    {cam::Unfollowed::AxisWordsWithoutMotion, &GCodeAxisWordsWithoutMotionTexts},
    {cam::Unfollowed::TwoOnOneLine, &GCodeTwoOnOneLineTexts},
    {cam::Unfollowed::ArcTurns, &GCodeArcTurnsTexts},
    {cam::Unfollowed::TooLong, &GCodeTooLongTexts},
    {cam::Unfollowed::Unreadable, &GCodeUnreadableTexts},
}};
constexpr bool EveryKindOnceInOrder() {
  for (size_t k = 0; k < kKindNames.size(); ++k)
    if (size_t(kKindNames[k].kind) != k) return false;
  return true;
}
static_assert(EveryKindOnceInOrder(), "every kind the reader counts has its name, in the order of the kinds");

// The closing box: a full drawing, an empty one, and what the import did not
// follow. A program read whole into objects gets none.
std::string ClosingText(const cam::GCodeImport& read, int language) {
  std::vector<GCodeKindLines> kinds;
  for (const KindName& k : kKindNames) {
    const cam::UnfollowedLines& lines = read.Of(k.kind);
    kinds.push_back({k.name, lines.Lines, lines.FirstLine});
  }
  std::vector<GCodeWordLines> words;
  for (const cam::UnfollowedWord& w : read.Words) words.push_back({w.Word, w.Lines, w.FirstLine});
  const size_t endLine = read.MovesAfterEnd ? read.EndLine + 1 : 0;
  const bool compensation = read.Of(cam::Unfollowed::CutterCompensation).Lines > 0;
  std::string text = read.Full ? GCodeTableFullText : "";
  const std::string more =
      GCodeImportClosingText(read.Objects.empty(), kinds, {words, endLine, read.MillimetresAssumedAt}, compensation,
                             language);
  if (!more.empty()) text += (text.empty() ? "" : "\n\n") + more;
  return text;
}

void OfferReport(TForm_Nembrix& m, const std::string& programPath, const std::string& program,
                 const cam::GCodeImport& read) {
  if (Box(GCodeReportQuestion, GCodeReportCaption, MB_YESNO) != IDYES) return;
  m.SaveDialog5.Title = "Save File to txt Format";
  m.SaveDialog5.Filter = "txt Files|*.txt";
  m.SaveDialog5.DefaultExt = "txt";
  if (!m.SaveDialog5.Execute()) return;
  AskFocusBack();
  const std::string path = WithTxtExtension(m.SaveDialog5.FileName);
  if (FileExists(path) && Box(FileExistsOverwrite, FileExistsCaption, MB_YESNO) != IDYES) return;
  // "File not saved." and why.
  if (!SaveOrTellWhy(path, cam::GCodeImportReport(programPath, program, read), NewNotSaved, NewNotSavedCaption)) return;
  if (!ShellOpen(path)) Box(HelpFileNotOpenedText(path), FileWarningCaption, MB_OK);
}

}  // namespace

void TForm_Nembrix::ImportGCode1Click(TObject*) {
  TRACE("TForm_Nembrix::ImportGCode1Click");
  int escape = 27;
  EscKeyPressfunc(escape);
  DrawObject.NotInDrawingMode();
  fullRepaint();
  // A cancelled or failed save keeps the drawing: nothing is imported over it.
  if (!savecurrentworkspacefunc(GuardCaller::OpenOrImport)) return;

  OpenDialog4.Title = "Open nc Format File";
  OpenDialog4.Filter = "nc Files|*.nc";
  OpenDialog4.DefaultExt = "nc";
  if (!OpenDialog4.Execute()) return;
  AskFocusBack();
  const std::string path = OpenDialog4.FileName;
  std::string program;
  if (!cadfile::ReadWholeFile(path, program)) {
    Box(FileNotOpen, FileWarningCaption, MB_OK);
    return;
  }

  const cam::GCodeImport read = cam::ReadGCodeProgram(program, {DrillDiameter, Capacity});
  varinitnewcadobjects();
  SetCaption("Nembrix : " + path);
  TakeImport(*this, read);
  adoptLoadedDrawing();
  StaticText4->SetCaption(AttributeObject.MessageTable[TipSelectMenuCommand]);
  fullRepaint();

  const std::string closing = ClosingText(read, LanguageIndex);
  if (!closing.empty()) Box(closing, FileWarningCaption, MB_OK);
  OfferReport(*this, path, program, read);
}
