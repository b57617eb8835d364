// The Option menu and the option panel: the nine snaps with their exclusive
// rules, the grid and its spacing, Duplicate, Input Rotation, Input Translation,
// 2 Points + Tangent, the SELECT picture and the panel's focus handlers.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_InputParameter.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace {
using Flag = byte TForm_Nembrix::*;
using Item = TMenuItem* TForm_Nembrix::*;
using Handler = void (TForm_Nembrix::*)(TObject*);
using MouseHandler = void (TForm_Nembrix::*)(TObject*, TMouseButton, TShiftState, int, int);

// One snap: its flag, menu item, entry of SavedSnapFlags (-1: none) and kind.
struct SnapRow {
  // Read and written through this->*row.flag, so one table row can set the snap's byte member of
  // any TForm_Nembrix.
  Flag flag;
  // The Option-menu entry whose check mark shows the snap; the toggles use its Checked() state to
  // decide which way to switch.
  Item item;
  // Only the entries of non-exclusive rows are ever read or written, so the -1 of Grid is never
  // used as an index.
  int saved;
  // True for Nearest, Grid and Intersection: switching one of these on turns every other snap off.
  bool exclusive;
};
// clang-format off
const SnapRow kSnaps[9] = {
  {&TForm_Nembrix::snapnearest, &TForm_Nembrix::Nearest1, 0, true},
  {&TForm_Nembrix::snapcenter, &TForm_Nembrix::Center1, 1, false},
  {&TForm_Nembrix::snapgrid, &TForm_Nembrix::Grid2, -1, true},
  {&TForm_Nembrix::snapmidpoint, &TForm_Nembrix::MidPoint1, 2, false},
  {&TForm_Nembrix::snapendpoint, &TForm_Nembrix::EndPoint1, 3, false},
  {&TForm_Nembrix::snapvertex, &TForm_Nembrix::Vertex1, 4, false},
  {&TForm_Nembrix::snaptangent, &TForm_Nembrix::Tangent1, 5, false},
  {&TForm_Nembrix::snappoint, &TForm_Nembrix::Point2, 6, false},
  {&TForm_Nembrix::snapintersection, &TForm_Nembrix::Intersection1, 7, true},
};
// Positions in kSnaps, so the enumerators must stay in the same order as the table rows.
enum SnapIndex { kNearest, kCenter, kGrid, kMidPoint, kEndPoint, kVertex, kTangent, kPoint, kIntersection };


// The panel's check boxes: control, mouse-down handler, enter handler.
struct BoxRow {
  TCheckBox* TForm_Nembrix::*box;
  MouseHandler mouseDown;
  Handler enter;
};
// The rows with a null control are skipped by connectOptionToggles, so a missing box only loses
// its handlers.
const BoxRow kPanelBoxes[] = {
  {&TForm_Nembrix::Nearest, &TForm_Nembrix::OptionNearestMouseDwnEvent, &TForm_Nembrix::NearestEnter},
  {&TForm_Nembrix::Center, &TForm_Nembrix::OptionCenterMouseDwnEvent, &TForm_Nembrix::CenterEnter},
  {&TForm_Nembrix::Grid, &TForm_Nembrix::OptionGridMouseDwnEvent, &TForm_Nembrix::GridEnter},
  {&TForm_Nembrix::MidPoint, &TForm_Nembrix::OptionMidPointMouseDwnEvent, &TForm_Nembrix::MidPointEnter},
  {&TForm_Nembrix::EndPoint, &TForm_Nembrix::OptionEndPointMouseDwnEvent, &TForm_Nembrix::EndPointEnter},
  {&TForm_Nembrix::Vertex, &TForm_Nembrix::OptionVertexMouseDwnEvent, &TForm_Nembrix::VertexEnter},
  {&TForm_Nembrix::Tangent, &TForm_Nembrix::OptionTangentMouseDwnEvent, &TForm_Nembrix::TangentEnter},
  {&TForm_Nembrix::Point, &TForm_Nembrix::OptionPointMouseDwnEvent, &TForm_Nembrix::PointEnter},
  {&TForm_Nembrix::Intersection, &TForm_Nembrix::OptionIntersectionMouseDwnEvent, &TForm_Nembrix::IntersectionEnter},
  {&TForm_Nembrix::Rotation, &TForm_Nembrix::OptionRotationMouseDwnEvent, &TForm_Nembrix::RotationEnter},
  {&TForm_Nembrix::Translation, &TForm_Nembrix::OptionTranslationMouseDwnEvent, &TForm_Nembrix::TranslationEnter},
};
// clang-format on

// Grid spacings in base pixels, finest first; the caption slots follow this order.
constexpr int kGridSteps[7] = {1, 2, 5, 10, 20, 25, 50};

// Finds a spacing's position in kGridSteps by a linear search. For example, 25 gives 5, and 7,
// which is not in the table, gives 3 (spacing 10), so gridStep moves from 10 to 5 or to 20.
int gridStepIndex(int spacing) {
  for (int i = 0; i < 7; ++i)
    if (kGridSteps[i] == spacing) return i;
  return 3;  // an unknown spacing counts as the start value
}
}  // namespace

// Run once to wire the panel: clicking a snap box goes through the same toggles as the menu, and
// entering any box asks for the focus back.
void TForm_Nembrix::connectOptionToggles() {
  TRACE("TForm_Nembrix::connectOptionToggles");
  for (const BoxRow& row : kPanelBoxes) {
    TCheckBox* box = this->*row.box;
    if (!box) continue;
    // The member pointers are copied out of the row so that each lambda captures its own row's
    // handlers by value.
    MouseHandler down = row.mouseDown;
    Handler enter = row.enter;
    box->OnMouseDown = [this, down](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      (this->*down)(s, b, sh, x, y);
    };
    box->OnEnter = [this, enter](TObject* s) { (this->*enter)(s); };
  }
  // Hooks a picture's mouse-down to a member handler; a null picture is left without a handler.
  auto picture = [this](TImage* image, MouseHandler h) {
    if (image) image->OnMouseDown = [this, h](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
      (this->*h)(s, b, sh, x, y);
    };
  };
  picture(Image3, &TForm_Nembrix::OptionSELECTMouseDwnEvent);
  picture(Image4, &TForm_Nembrix::OptionDUPLICATEMouseDwnEvent);
  picture(Image5, &TForm_Nembrix::Option2PTSTANGENTMouseDwnEvent);
  // Entering the panel itself also asks the next tick to return the focus to the drawing window.
  Panel1->OnEnter = [this](TObject* s) { Panel1Entered(s); };
}

// ---------------------------------------------------------------- snaps

// An ordinary snap goes on or off by itself; what it was is kept for the
// return from an exclusive snap.
void TForm_Nembrix::toggleOrdinarySnap(int index) {
  TRACE("TForm_Nembrix::toggleOrdinarySnap");
  const SnapRow& row = kSnaps[index];
  TMenuItem* item = this->*row.item;
  // The new state comes from the menu check mark, not from the flag. For example, Center checked
  // becomes unchecked and snapcenter becomes 0.
  bool on = !item->Checked();
  item->SetChecked(on);
  this->*row.flag = on ? 1 : 0;
  SavedSnapFlags[row.saved] = on ? 0 : 1;
}

// An exclusive snap switched on puts every other snap off, keeping the
// ordinary ones; switched off it brings the kept ones back.
void TForm_Nembrix::toggleExclusiveSnap(int index) {
  TRACE("TForm_Nembrix::toggleExclusiveSnap");
  const SnapRow& own = kSnaps[index];
  // The check mark decides the direction: unchecked means this exclusive snap is being switched
  // on.
  if (!(this->*own.item)->Checked()) {
    // The ordinary snaps' current flags are kept before they are cleared, so switching off can
    // bring them back.
    for (const SnapRow& row : kSnaps)
      if (!row.exclusive) SavedSnapFlags[row.saved] = this->*row.flag;
    // Every snap is cleared here, including the other exclusive ones and this one; only this one
    // is then set again below.
    for (const SnapRow& row : kSnaps) {
      this->*row.flag = 0;
      (this->*row.item)->SetChecked(false);
    }
    this->*own.flag = 1;
    (this->*own.item)->SetChecked(true);
    return;
  }
  (this->*own.item)->SetChecked(false);
  this->*own.flag = 0;
  // Example: Center and EndPoint are on and Nearest is clicked, so SavedSnapFlags[1] and [3]
  // become 1 and only Nearest stays on. Clicking Nearest again sets Center and EndPoint back on;
  // Grid and Intersection stay off.
  for (const SnapRow& row : kSnaps) {
    if (row.exclusive) continue;
    // A flag is only ever raised here: an ordinary snap switched on while the exclusive one was
    // active stays on.
    this->*row.flag = (SavedSnapFlags[row.saved] || this->*row.flag) ? 1 : 0;
    // Check marks are only set, never cleared, here; the items of flags left at 0 were already
    // unchecked when the exclusive snap came on.
    if (this->*row.flag) (this->*row.item)->SetChecked(true);
  }
}

// Nearest, Grid and Intersection use the exclusive rule; the other six snaps toggle by themselves.
void TForm_Nembrix::SnapNearestClickEvent(TObject*) { toggleExclusiveSnap(kNearest); }
void TForm_Nembrix::SnapCenterClickEvent(TObject*) { toggleOrdinarySnap(kCenter); }
void TForm_Nembrix::SnapGridClickEvent(TObject*) { toggleExclusiveSnap(kGrid); }
void TForm_Nembrix::SnapMidPointClickEvent(TObject*) { toggleOrdinarySnap(kMidPoint); }
void TForm_Nembrix::SnapEndPointClickEvent(TObject*) { toggleOrdinarySnap(kEndPoint); }
void TForm_Nembrix::SnapVertexClickEvent(TObject*) { toggleOrdinarySnap(kVertex); }
void TForm_Nembrix::Tangent1Click(TObject*) { toggleOrdinarySnap(kTangent); }
void TForm_Nembrix::SnapPointClickEvent(TObject*) { toggleOrdinarySnap(kPoint); }
void TForm_Nembrix::Intersection1Click(TObject*) { toggleExclusiveSnap(kIntersection); }

// Each panel mouse-down calls the matching menu click handler, so the panel box and the menu entry
// share one flag and one check mark.
void TForm_Nembrix::OptionNearestMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionNearestMouseDwnEvent");
  SnapNearestClickEvent(s);
}
void TForm_Nembrix::OptionCenterMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionCenterMouseDwnEvent");
  SnapCenterClickEvent(s);
}
void TForm_Nembrix::OptionGridMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionGridMouseDwnEvent");
  SnapGridClickEvent(s);
}
void TForm_Nembrix::OptionMidPointMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionMidPointMouseDwnEvent");
  SnapMidPointClickEvent(s);
}
void TForm_Nembrix::OptionEndPointMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionEndPointMouseDwnEvent");
  SnapEndPointClickEvent(s);
}
void TForm_Nembrix::OptionVertexMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionVertexMouseDwnEvent");
  SnapVertexClickEvent(s);
}
void TForm_Nembrix::OptionTangentMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionTangentMouseDwnEvent");
  Tangent1Click(s);
}
void TForm_Nembrix::OptionPointMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionPointMouseDwnEvent");
  SnapPointClickEvent(s);
}
void TForm_Nembrix::OptionIntersectionMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionIntersectionMouseDwnEvent");
  Intersection1Click(s);
}

// ---------------------------------------------------------------- grid

std::string TForm_Nembrix::gridCaption() const {
  TRACE("TForm_Nembrix::gridCaption");
  int slot = Converter.MetricUnits ? GridMetricCaption : GridImperialCaption;
  // The seven captions of each unit system sit in consecutive slots in kGridSteps order. For
  // example, metric at spacing 20 reads GridMetricCaption + 4.
  return AttributeObject.MessageTable[slot + gridStepIndex(GridSpacing)];
}

void TForm_Nembrix::Grid1Click(TObject*) {
  TRACE("TForm_Nembrix::Grid1Click");
  // The menu check mark, not GridVisible, decides whether the grid is being shown or hidden.
  if (!Grid1->Checked()) {
    Grid1->SetChecked(true);
    GridVisible = 1;
    // DrawObject.Grid is given the spacing and 1 to show the grid or 0 to hide it.
    DrawObject.Grid(GridSpacing, 1);
    Grid1->SetCaption(gridCaption());
  } else {
    Grid1->SetChecked(false);
    GridVisible = 0;
    DrawObject.Grid(GridSpacing, 0);
    Grid1->SetCaption(AttributeObject.MessageTable[GridHiddenCaption]);
  }
  // Repaints in both branches, so the grid appears or disappears at once.
  fullRepaint();
}

// One step finer (-1) or coarser (+1), only while the grid is shown.
void TForm_Nembrix::gridStep(int direction) {
  TRACE("TForm_Nembrix::gridStep");
  if (GridVisible) {
    // The grid is hidden at its old spacing before the spacing changes, then shown again at the
    // new one.
    GridVisible = 0;
    DrawObject.Grid(GridSpacing, 0);
    int i = gridStepIndex(GridSpacing) + direction;
    // The index is held to 0..6: from 50 a coarser step stays at 50, and from 1 a finer step stays
    // at 1.
    GridSpacing = kGridSteps[i < 0 ? 0 : (i > 6 ? 6 : i)];
    GridVisible = 1;
    DrawObject.Grid(GridSpacing, 1);
    Grid1->SetCaption(gridCaption());
  }
  // Repaints even when the grid is hidden, in which case the spacing is left as it is.
  fullRepaint();
}

void TForm_Nembrix::GridBiggerClick(TObject*) { gridStep(+1); }
void TForm_Nembrix::GridSmallerClick(TObject*) { gridStep(-1); }

// ---------------------------------------------------------------- options

void TForm_Nembrix::Duplicate1Click(TObject*) {
  TRACE("TForm_Nembrix::Duplicate1Click");
  Duplicate1->SetChecked(!Duplicate1->Checked());
  DuplicateOn = DuplicateOn ? 0 : 1;
}

void TForm_Nembrix::InputRotation1Click(TObject*) {
  TRACE("TForm_Nembrix::InputRotation1Click");
  InputRotation1->SetChecked(!InputRotation1->Checked());
  InputRotationOn = InputRotationOn ? 0 : 1;
}

void TForm_Nembrix::OptionDUPLICATEMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionDUPLICATEMouseDwnEvent");
  Duplicate1Click(s);
  // A picture click does not move the focus the way a check box entry does, so the focus is asked
  // back explicitly.
  AskFocusBack();
}

// Rotation and Translation route to their menu handlers; their Enter handlers ask for the focus
// back.
void TForm_Nembrix::OptionRotationMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionRotationMouseDwnEvent");
  InputRotation1Click(s);
}

void TForm_Nembrix::OptionTranslationMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionTranslationMouseDwnEvent");
  InputTranslation1Click(s);
}

void TForm_Nembrix::InputTranslation1Click(TObject*) {
  TRACE("TForm_Nembrix::InputTranslation1Click");
  InputTranslation1->SetChecked(!InputTranslation1->Checked());
  InputTranslationOn = InputTranslationOn ? 0 : 1;
  // Only while a translation is under way (origin set, drag line active, copy or merge selected)
  // does switching the option on hand the move over to typed offsets.
  if (InputTranslationOn && oriset && drawline && (copysegsel || mergesel)) askTypedTranslation();
}

// A translation being dragged is finished with typed x and y offsets instead.
void TForm_Nembrix::askTypedTranslation() {
  TRACE("TForm_Nembrix::askTypedTranslation");
  StaticText4->SetCaption(AttributeObject.MessageTable[TipTranslationOffsets]);
  // A merge has no working copies: nothing may mark them for Escape to revert.
  if (!mergesel) copysegsel = 1;
  // pasteseg marks the selection as pending placement for the typed offsets.
  pasteseg = 1;
  if (Form_InputParameter) Form_InputParameter->AskTranslation();
  // With the main window disabled, returnFocus does nothing until the parameter window re-enables
  // it.
  SetEnabled(false);
  // Clearing oriset and drawline ends the drag, so the test in InputTranslation1Click no longer
  // holds and cannot ask a second time.
  oriset = 0;
  drawline = 0;
}

// ---------------------------------------------------------------- parabola

namespace {
// The tip of a parabola being drawn, by mode and step reached; 0 keeps the tip.
int parabolaTipSlot(bool twoPoints, bool first, bool second, bool tangentTipAllowed) {
  // The message slot depends on how many points have been placed and on the mode; 0 is returned
  // for a second point without a first, or for two-point mode at its last step when the tangent
  // tip is not allowed.
  if (!first && !second) return twoPoints ? 246 : 29;
  if (first && !second) return twoPoints ? 247 : 28;
  if (first && second) return twoPoints ? (tangentTipAllowed ? 26 : 0) : 159;
  return 0;
}
}  // namespace

void TForm_Nembrix::Tangent2pts1Click(TObject*) {
  TRACE("TForm_Nembrix::Tangent2pts1Click");
  Tangent2pts1->SetChecked(!Tangent2pts1->Checked());
  TwoPointsTangentOn = TwoPointsTangentOn ? 0 : 1;
  // The label names the input mode now in force: the two-points-plus-tangent label or the
  // three-points label.
  if (Label5) Label5->SetCaption(AttributeObject.MessageTable[TwoPointsTangentOn ? TangentTwoPointsLabel : ThreePointsLabel]);
  // The tip is only rewritten while a parabola is being drawn.
  if (!drawspline) return;
  // The tangent tip is allowed only when snapping is on and the grid snap is off.
  int slot = parabolaTipSlot(TwoPointsTangentOn, oriset, pt2set, snapon && !snapgrid);
  if (slot) StaticText4->SetCaption(AttributeObject.MessageTable[slot]);
}

void TForm_Nembrix::Option2PTSTANGENTMouseDwnEvent(TObject* s, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::Option2PTSTANGENTMouseDwnEvent");
  Tangent2pts1Click(s);
  AskFocusBack();
}

// ---------------------------------------------------------------- selection mode

namespace {
// Tips of the armed command after a switch of selection mode: by object, by
// window (0: no tip). Rows in the order they are tested.
struct SelectTipRow {
  // The armed-command flag to test; the first row whose flag is set decides the tip.
  byte TForm_Nembrix::*flag;
  int byObject, byWindow;
};
// clang-format off
const SelectTipRow kSelectTipsByObject[] = {
  {&TForm_Nembrix::eraseseg, TipEraseObject, TipEraseWindow},
  {&TForm_Nembrix::copyseg, TipCopyObject, TipCopyWindow},
  {&TForm_Nembrix::mirrorseg, TipMirrorObject, TipMirrorWindow},
  {&TForm_Nembrix::rotateseg, TipRotateObject, TipRotateWindow},
  {&TForm_Nembrix::routprofsemiauto, TipRoutObject, TipRoutWindow},
  {&TForm_Nembrix::scalesel, TipScaleObject, TipScaleWindow},
  {&TForm_Nembrix::breakseg, TipBreakObject, 0},
  {&TForm_Nembrix::modify, TipModifyObject, TipModifyWindow},
  {&TForm_Nembrix::eraserout, TipEraseRoutObject, TipEraseRoutWindow},
};
// By window, Rotate is tested after Scale.
const SelectTipRow kSelectTipsByWindow[] = {
  {&TForm_Nembrix::eraseseg, TipEraseObject, TipEraseWindow},
  {&TForm_Nembrix::copyseg, TipCopyObject, TipCopyWindow},
  {&TForm_Nembrix::mirrorseg, TipMirrorObject, TipMirrorWindow},
  {&TForm_Nembrix::routprofsemiauto, TipRoutObject, TipRoutWindow},
  {&TForm_Nembrix::scalesel, TipScaleObject, TipScaleWindow},
  {&TForm_Nembrix::rotateseg, TipRotateObject, TipRotateWindow},
  {&TForm_Nembrix::breakseg, TipBreakObject, 0},
  {&TForm_Nembrix::modify, TipModifyObject, TipModifyWindow},
  {&TForm_Nembrix::eraserout, TipEraseRoutObject, TipEraseRoutWindow},
};
// clang-format on
}  // namespace

// The SELECT picture switches to the other selection mode.
void TForm_Nembrix::OptionSELECTMouseDwnEvent(TObject*, TMouseButton, TShiftState, int, int) {
  TRACE("TForm_Nembrix::OptionSELECTMouseDwnEvent");
  // If Segment1 is checked (by object), 1 switches to selection by window; otherwise 0 switches
  // back to selection by object.
  selectModefunc(Segment1->Checked() ? 1 : 0);
  AskFocusBack();
}

// Selection by window (1) or by object (0): the command in progress steps back
// under the new mode, and an armed command shows its first tip for that mode.
void TForm_Nembrix::selectModefunc(byte byWindow) {
  TRACE("TForm_Nembrix::selectModefunc");
  // winchk is set before the escape, so the command in progress steps back under the new mode.
  winchk = byWindow;
  // 27 is the Escape key code; EscKeyPressfunc takes it by reference, so a local variable is
  // passed.
  int escape = 27;
  EscKeyPressfunc(escape);
  Window1->SetChecked(byWindow);
  Segment1->SetChecked(!byWindow);
  // No tip is shown while offsetauto or protrusion is active.
  if (!offsetauto && !protrusion) {
    // The first row with a set flag ends the loop even when its slot is 0. For example, with
    // rotateseg and scalesel both set, by object shows the Rotate tip and by window the Scale tip;
    // Break by window leaves the tip unchanged.
    for (const SelectTipRow& row : byWindow ? kSelectTipsByWindow : kSelectTipsByObject) {
      if (!(this->*row.flag)) continue;
      int slot = byWindow ? row.byWindow : row.byObject;
      if (slot) StaticText4->SetCaption(AttributeObject.MessageTable[slot]);
      break;
    }
  }
}

// ---------------------------------------------------------------- focus

void TForm_Nembrix::Panel1Entered(TObject*) { AskFocusBack(); }
// Each panel box that takes the focus asks the next timer tick to give it back to the drawing
// window, so keys keep reaching the drawing.
void TForm_Nembrix::RotationEnter(TObject*) { AskFocusBack(); }
void TForm_Nembrix::TranslationEnter(TObject*) { AskFocusBack(); }
void TForm_Nembrix::NearestEnter(TObject*) { AskFocusBack(); }
void TForm_Nembrix::CenterEnter(TObject*) { AskFocusBack(); }
void TForm_Nembrix::GridEnter(TObject*) { AskFocusBack(); }
void TForm_Nembrix::MidPointEnter(TObject*) { AskFocusBack(); }
void TForm_Nembrix::EndPointEnter(TObject*) { AskFocusBack(); }
void TForm_Nembrix::VertexEnter(TObject*) { AskFocusBack(); }
void TForm_Nembrix::TangentEnter(TObject*) { AskFocusBack(); }
void TForm_Nembrix::PointEnter(TObject*) { AskFocusBack(); }
void TForm_Nembrix::IntersectionEnter(TObject*) { AskFocusBack(); }
