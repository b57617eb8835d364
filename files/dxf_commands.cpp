// File > Import .DXF and File > Export .DXF: the dialogs, the messages and
// the record tables around the DXF reader and writer of files/core.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "files/cad_tables.h"
#include "files/core/cad_format.h"
#include "files/core/dxf_format.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/ImportTexts.h"
#include "texts/MessageSlots.h"

namespace {

constexpr const char* kDxfFilter = "\"dxf Files\"|*.dxf";

// Looks up a message's text in the attribute object's table by its slot.
const std::string& Text(int slot) { return AttributeObject.MessageTable[slot]; }

void Warn(const std::string& text, int captionSlot) {
  Tell(text, captionSlot);
}

// Each refusal is followed by the "nothing imported" text. Corrupted and OutOfRange also quote the
// file line that the reader reports. None gives an empty text.
std::string ReadFailureText(const dxf::DxfReadResult& r) {
  switch (r.Error) {
    case dxf::DxfReadError::NotDxf: return std::string(DxfNotDxfText) + DxfNothingImportedText;
    case dxf::DxfReadError::NoEntities: return std::string(DxfNoEntitiesText) + DxfNothingImportedText;
    case dxf::DxfReadError::Corrupted: return DxfDamagedText(r.Line) + DxfNothingImportedText;
    case dxf::DxfReadError::Truncated: return std::string(DxfTruncatedText) + DxfNothingImportedText;
    case dxf::DxfReadError::OutOfRange: return DxfOutOfRangeText(r.Line) + DxfNothingImportedText;
    case dxf::DxfReadError::BadEllipseStep: return std::string(DxfEllipseStepText) + DxfNothingImportedText;
    case dxf::DxfReadError::None: break;
  }
  return "";
}

// Draws the imported points, lines and circles in red over the repainted window. Other types are
// drawn only by the repaint.
void DrawImported(TForm_Nembrix& f) {
  TCanvas& c = *f.Canvas();
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Color = f.pencolorfunc(&f, clRed, 0);
  for (int32_t i = 0; i < f.objnum; ++i) {
    const DrawingObject& o = std::as_const(ObjectArray)[i];
    if (o.Type == Point) DrawObject.Point(o);
    else if (o.Type == Line) DrawObject.Line(o);
    else if (o.Type == Circle) DrawObject.Circle(o);
  }
}

}  // namespace

void TForm_Nembrix::ImportDXFClickEvent(TObject*) {
  TRACE("TForm_Nembrix::ImportDXFClickEvent");
  // Sends the Escape key code (27) to cancel any command in progress.
  int escape = 27;
  EscKeyPressfunc(escape);
  DrawObject.NotInDrawingMode();
  fullRepaint();

  // Importing replaces the drawing: a changed one is offered for saving first.
  if (!savecurrentworkspacefunc(GuardCaller::OpenOrImport)) return;
  OpenDialog3.Title = "Open dxf Format File";
  OpenDialog3.Filter = kDxfFilter;
  const bool chosen = OpenDialog3.Execute();
  // The focus is asked back whether or not a file was chosen.
  AskFocusBack();
  if (!chosen) return;
  const std::string path = OpenDialog3.FileName;
  std::string text;
  if (!cadfile::ReadWholeFile(path, text)) return Warn(Text(FileNotOpen), FileWarningCaption);

  dxf::DxfReadOptions options;
  options.MetricUnits = Converter.MetricUnits != 0;
  options.UnitsPerInch = Converter.UnitsPerInch;
  // The reader wants units per millimetre, and the converter has units per centimetre.
  options.UnitsPerMm = Converter.UnitsPerCm / 10;
  options.EllipseStepDegrees = EllipseDeltaDegrees;
  options.ArcTolerance = ArcPointTolerance;
  options.Template.DrillDiameter = DrillDiameter;
  options.Template.Depth = DepthOfCut;
  options.Template.ThreadType = ThreadType;
  dxf::DxfReadResult read = dxf::ParseDxfText(text, options);
  // The text is dropped once it is parsed, so it is not kept alongside the objects.
  text = std::string();
  // A file that is refused leaves the drawing as it was.
  if (read.Error != dxf::DxfReadError::None) return Warn(ReadFailureText(read), FileWarningCaption);

  // The old drawing is cleared only after the file has been accepted.
  varinitnewcadobjects();
  SetCaption("Nembrix : " + path);
  objnum = static_cast<int32_t>(read.Objects.size());
  // Copies the parsed objects into the program's object table. Their number becomes objnum.
  for (int32_t i = 0; i < objnum; ++i) ObjectArray[i] = read.Objects[i];
  FillSavedAndUndo(*this);
  fullRepaint();
  DrawImported(*this);

  // The closing message is chosen by whether the file carried a measurement setting.
  std::string closing = Text(read.MeasurementSeen ? DxfZoomOutHint : DxfNoMeasurement);
  if (read.CapacityReached)
    closing += DxfImportStoppedFullText;
  // Nothing of the file is lost without a word.
  closing += DxfPassedOverText(read.PassedOver, LanguageIndex);
  // One box gathers the hint, any stop at capacity, and what was passed over.
  Warn(closing, DxfImportCaption);
}

void TForm_Nembrix::FileExportDXFClickEvent(TObject*) {
  TRACE("TForm_Nembrix::FileExportDXFClickEvent");
  int escape = 27;
  EscKeyPressfunc(escape);
  DrawObject.NotInDrawingMode();
  // The check corrects the rout links itself. Export stops after the warning, with nothing
  // written.
  if (ComputeObject.integritycheck()) return Warn(Text(RoutIntegrityCorrected), RoutIntegrityCaption);

  SaveDialog4.Title = "Save to dxf Format";
  SaveDialog4.DefaultExt = "dxf";
  SaveDialog4.Filter = kDxfFilter;
  // Unlike import, a cancelled export dialog is reported as a file not saved.
  if (!SaveDialog4.Execute()) return Warn(Text(FileNotSaved), FileNotSavedCaption);
  AskFocusBack();
  const std::string path = SaveDialog4.FileName;
  // Answering No to the overwrite question ends the command with no message.
  if (FileExists(path) && Tell(FileExistsOverwrite, FileExistsCaption, MB_YESNO) == IDNO) return;

  dxf::DxfWriteOptions options;
  options.MetricUnits = Converter.MetricUnits != 0;
  options.CmPerUnit = Converter.CmPerUnit;
  options.InchPerUnit = Converter.InchPerUnit;
  options.WorkWidth = WorkWidth;
  options.WorkHeight = WorkHeight;
  options.ParabolaStep = ParabolaDeltaX;
  std::vector<DrawingObject> objects;
  // A negative count gives no objects, and a count above Capacity is cut to Capacity, so the copy
  // stays inside the table.
  const int32_t count = std::clamp<int32_t>(objnum, 0, Capacity);
  objects.reserve(size_t(count));
  for (int32_t i = 0; i < count; ++i) objects.push_back(std::as_const(ObjectArray)[i]);
  std::string text;
  // A parabola error leaves `text` empty, and the file is neither created nor changed.
  switch (dxf::FormatDxfText(objects, options, text)) {
    case dxf::DxfWriteError::None: break;
    case dxf::DxfWriteError::BadParabolaStep:
      return Warn(ParabolaStepZeroText + Text(FileNotSaved), FileNotSavedCaption);
    case dxf::DxfWriteError::TooManyVertices:
      return Warn(ParabolaTooManyVerticesText + Text(FileNotSaved), FileNotSavedCaption);
  }
  // The text is written only here; a failure is told with the "file not saved" message and
  // caption.
  SaveOrTellWhy(path, text, FileNotSaved, FileNotSavedCaption);
}
