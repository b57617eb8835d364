// Returning the shared state to a clean start without recreating the window:
// for a new drawing (varinitnewcadobjects) and for a drawing about to be read
// from a file (varinitnewcadproject), with the table clears the constructor shares.
#include <algorithm>
#include <cmath>

#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/Records.h"
#include "model/convcl.h"

namespace {
using Flag = byte TForm_Nembrix::*;

template <class T, size_t N>
void fillAll(T (&a)[N], T value) {
  std::fill(a, a + N, value);
}

// The command and step flags both resets clear.
// clang-format off
const Flag kCommandFlags[] = {
  &TForm_Nembrix::drawline, &TForm_Nembrix::drawpoint, &TForm_Nembrix::drawcircle, &TForm_Nembrix::drawarc,
  &TForm_Nembrix::drawspline, &TForm_Nembrix::eraseseg, &TForm_Nembrix::copyseg, &TForm_Nembrix::copysegsel,
  &TForm_Nembrix::pasteseg, &TForm_Nembrix::breakseg, &TForm_Nembrix::breaksegsel, &TForm_Nembrix::mirrorseg,
  &TForm_Nembrix::mirrorsegsel, &TForm_Nembrix::rotateseg, &TForm_Nembrix::routprof,
  &TForm_Nembrix::routprofsemiauto, &TForm_Nembrix::mergesel, &TForm_Nembrix::scalesel, &TForm_Nembrix::modify,
  &TForm_Nembrix::eraserout, &TForm_Nembrix::protrusion, &TForm_Nembrix::offsetauto, &TForm_Nembrix::winoriset,
  &TForm_Nembrix::zoomwin, &TForm_Nembrix::oriset, &TForm_Nembrix::pt2set,
};

// clang-format on

void clearCommandFlags(TForm_Nembrix& f) {
  for (Flag flag : kCommandFlags) f.*flag = 0;
}

// A work-area length in pixels at the current zoom; lengths past the int32
// range are clamped instead of converted.
int32_t workPixels(double length, const TForm_Nembrix& f) {
  double cm = Converter.MetricUnits ? length : 2.54 * length;
  double pixels = std::trunc(cm * f.PixelsPerCm * f.ZoomFactor);
  if (!(pixels > -2147483648.0)) return INT32_MIN;
  return pixels < 2147483647.0 ? int32_t(pixels) : INT32_MAX;
}
}  // namespace

// Every record table and its side arrays blank, the saved copies equal to them.
void ClearDrawingTables() {
  ObjectArray.Clear();
  SavedObjectArray.CopyFrom(ObjectArray);
  for (RecordTable& t : UndoObjectArrays) t.Clear();
  fillAll(InRoutFlags, uint8_t(0));
  RoutArray.Clear();
  SavedRoutArray.CopyFrom(RoutArray);
  for (auto& flags : UndoInRoutFlags) fillAll(flags, uint8_t(0));
  for (RecordTable& t : UndoRoutArrays) t.Clear();
  fillAll(RoutNumbers, int32_t(-1));
  for (auto& numbers : UndoRoutNumbers) fillAll(numbers, int32_t(-1));
  for (auto& flags : UndoLastEditFlags) fillAll(flags, uint8_t(0));
}

// Selection, last-edit and redo marks off for every object.
void ClearObjectFlags() {
  fillAll(SelectedFlags, uint8_t(0));
  fillAll(LastEditFlags, uint8_t(0));
  fillAll(RedoResultFlags, uint8_t(0));
}

// The snaps of a clean start (Center, MidPoint, EndPoint), the options and
// their menu ticks.
void TForm_Nembrix::resetSnapsAndOptions() {
  snaptangent = snapnearest = snapgrid = snapvertex = snapintersection = snappoint = 0;
  snapcenter = snapmidpoint = snapendpoint = 1;
  const byte saved[8] = {0, 1, 1, 1, 0, 0, 0, 0};
  std::copy(saved, saved + 8, SavedSnapFlags);
  DuplicateOn = 1;
  InputRotationOn = 1;
  InputTranslationOn = 0;
  TwoPointsTangentOn = 0;
  ShowRout = 1;
  ShowRoutArrow = 0;
  GridSpacing = 10;
  GridVisible = 0;
  winchk = 0;
  tickDefaultOptions();
}

void TForm_Nembrix::resetViewToOrigin() {
  ViewOriginX = ViewOriginY = LastMoveOriginX = LastMoveOriginY = 0.0;
  ZoomFactor = LastMoveZoomFactor = 1.0;
  ScrollX = ScrollY = LastMoveScrollX = LastMoveScrollY = LastPointScrollX = LastPointScrollY = 0;
  ScrollRedrawPending = 0;
}

// Object snap is off, so the panel's snap boxes cannot be used.
void TForm_Nembrix::disableSnapBoxes() {
  for (TCheckBox* box : {Nearest, Center, Grid, MidPoint, EndPoint, Vertex, Tangent, Point, Intersection})
    if (box) box->SetEnabled(false);
}

void TForm_Nembrix::varinitnewcadobjects() {
  DrawObject.NotInDrawingMode();
  AttributeObject.PenStyleForDrawing();

  objnum = ObjectCountBeforeMerge = RoutCountBeforeMerge = tracecnt = 0;
  MergeRoutInsertIndex = -1;
  NearestRoutObjectDistance = 1000000;
  fillAll(UndoObjectCounts, 0);
  fillAll(UndoRoutCounts, 0);

  clearCommandFlags(*this);
  PropertiesPanelVisible = 0;
  CapacityWarned90 = CapacityWarned95 = CapacityWarned99 = 0;
  NearestRoutObjectIndex = 0;
  PropertiesObjectIndex = -1;
  InputValue1 = InputValue2 = InputWorkHeight = InputDrillValue = InputDepthValue = 0.0;

  Panel2->SetVisible(false);
  for (TEdit* e : PropertyEdits) e->SetVisible(false);
  CurrentFileName.clear();

  ClearDrawingTables();
  UndoSlot = 0;
  UndoLevels = 0;
  Marker1X = Marker1Y = Marker2X = Marker2Y = -1.0;
  for (ZoomView& v : ZoomHistory) v = ZoomView{};
  ZoomHistoryCount = 0;
  RotateObjectIndex = -1;
  ClearObjectFlags();

  RedoPaste = RedoPasteWindow = RedoRotate = RedoProtrude = RedoProtrudeWindow = 0;
  snapon = 0;
  disableSnapBoxes();
  resetSnapsAndOptions();
  inputrotenter = inputtransenter = 0;
  StatusLinesVisible = 1;

  resetViewToOrigin();
  WorkWidthPixels = workPixels(WorkWidth, *this);
  WorkHeightPixels = workPixels(WorkHeight, *this);
  markDrawingSaved();

  fullRepaint();
}

// Snap off in the status line, the grid hidden with its item unticked and
// captioned in the language, the status lines shown.
void TForm_Nembrix::resetStatusLinesAndGrid() {
  StaticText3->SetCaption(AttributeObject.MessageTable[266] + std::string(34, ' '));
  StaticText2->SetWidth(ReadOutWidth);
  GridVisible = 0;
  Grid1->SetChecked(false);
  DrawObject.Grid(GridSpacing, 0);
  Grid1->SetCaption(LanguageIndex == 1 ? "Grille" : "Grid");
  for (TControl* c : std::initializer_list<TControl*>{StaticText2, StaticText3, StaticText4, StaticText5, Shape1, Shape2})
    c->SetVisible(true);
  StatusLinesVisible = 1;
}

void TForm_Nembrix::varinitnewcadproject() {
  AttributeObject.PenStyleForDrawing();

  ObjectArray.Clear();
  RoutArray.Clear();
  fillAll(InRoutFlags, uint8_t(0));
  fillAll(RoutNumbers, int32_t(-1));
  fillAll(SelectedFlags, uint8_t(0));

  clearCommandFlags(*this);
  winchk = 0;
  tracecnt = 0;
  resetViewToOrigin();
  snapon = 0;
  disableSnapBoxes();

  resetStatusLinesAndGrid();
  resetSnapsAndOptions();
  static_cast<OffsetWorkFields&>(*this) = OffsetWorkFields{};
  RepaintGuard = 0;
  StaticText4->SetCaption("TIP : 'select a MENU Command'");
}
