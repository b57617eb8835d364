// Returning the shared state to a clean start without recreating the window:
// for a new drawing (varinitnewcadobjects) and for a drawing about to be read
// from a file (varinitnewcadproject), with the table clears the constructor shares.
#include <algorithm>
#include <cmath>

#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/page_fill.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace {
// The whole array to `value`; pages that already hold it are not written, so
// clearing arrays that were never used (the undo slots' side arrays at start)
// costs no memory.
template <class T, size_t N>
void fillAll(T (&a)[N], T value) {
  pagefill::Fill(a, value);
}

// The whole side array back to its start value, its memory given back: what a
// new drawing starts from, and what the window starts with.
template <class T, size_t N>
void clearAll(T (&a)[N], T value) {
  ClearSideArray(a, N, value);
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
// The undo slots and the saved copies are cleared before the drawing's own
// tables: after an open or an import they all read the drawing's block, and
// clearing the drawing first would make one of them copy all of its records
// just before it is cleared in turn, once for every table.
void ClearDrawingTables() {
  for (RecordTable& t : UndoObjectArrays) t.Clear();
  SavedObjectArray.Clear();
  ObjectArray.Clear();
  clearAll(InRoutFlags, uint8_t(0));
  for (RecordTable& t : UndoRoutArrays) t.Clear();
  SavedRoutArray.Clear();
  RoutArray.Clear();
  clearAll(RoutNumbers, int32_t(-1));
  ClearUndoSideArrays();
}

// Selection, last-edit and redo marks off for every object.
void ClearObjectFlags() {
  clearAll(SelectedFlags, uint8_t(0));
  clearAll(LastEditFlags, uint8_t(0));
  clearAll(RedoResultFlags, uint8_t(0));
}

void ClearEveryTable() {
  ClearDrawingTables();
  WorkObjectArray.Clear();
  ClearObjectFlags();
  clearAll(MarkedFlags, uint8_t(0));
  clearAll(VisitedFlags, uint8_t(0));
  clearAll(DrawPending, uint8_t(1));
  clearAll(PrintPending, uint8_t(1));
}

// The snaps of a clean start (Center, MidPoint, EndPoint), the options and
// their menu ticks.
void TForm_Nembrix::resetSnapsAndOptions() {
  static_cast<OptionFields&>(*this) = OptionFields{};
  tickDefaultOptions();
}

void TForm_Nembrix::resetViewToOrigin() { static_cast<ViewPlacementFields&>(*this) = ViewPlacementFields{}; }

// Object snap is off, so the panel's snap boxes cannot be used.
void TForm_Nembrix::disableSnapBoxes() {
  for (TCheckBox* box : {Nearest, Center, Grid, MidPoint, EndPoint, Vertex, Tangent, Point, Intersection})
    if (box) box->SetEnabled(false);
}

void TForm_Nembrix::varinitnewcadobjects() {
  DrawObject.NotInDrawingMode();
  AttributeObject.PenStyleForDrawing();

  static_cast<CountFields&>(*this) = CountFields{};
  static_cast<DrawingSessionFields&>(*this) = DrawingSessionFields{};
  static_cast<CommandFields&>(*this) = CommandFields{};

  Panel2->SetVisible(false);
  for (TEdit* e : PropertyEdits) e->SetVisible(false);
  CurrentFileName.clear();

  ClearDrawingTables();
  ClearObjectFlags();

  disableSnapBoxes();
  resetSnapsAndOptions();

  resetViewToOrigin();
  WorkWidthPixels = workPixels(WorkWidth, *this);
  WorkHeightPixels = workPixels(WorkHeight, *this);
  markDrawingSaved();

  fullRepaint();
}

// Snap off in the status line, the grid hidden with its item unticked and
// captioned in the language, the status lines shown.
void TForm_Nembrix::resetStatusLinesAndGrid() {
  StaticText3->SetCaption(AttributeObject.MessageTable[SnapOffStatus] + std::string(34, ' '));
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
  ObjectArray.Clear();
  RoutArray.Clear();
  resetAllButRecords();
}

void TForm_Nembrix::resetAllButRecords() {
  AttributeObject.PenStyleForDrawing();

  fillAll(InRoutFlags, uint8_t(0));
  fillAll(RoutNumbers, int32_t(-1));
  fillAll(SelectedFlags, uint8_t(0));

  static_cast<CommandFields&>(*this) = CommandFields{};
  tracecnt = 0;
  resetViewToOrigin();
  disableSnapBoxes();

  resetStatusLinesAndGrid();

  resetSnapsAndOptions();
  static_cast<OffsetWorkFields&>(*this) = OffsetWorkFields{};
  RepaintGuard = 0;
  StaticText4->SetCaption("TIP : 'select a MENU Command'");
}
