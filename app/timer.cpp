// The 200 ms housekeeping beat: deferred repaint through Tag, focus return,
// capacity warnings, the depth caption, the layout of status lines and panels,
// and the paint, resize and menu-change handlers that only ask for a repaint.
#include <malloc.h>

#include <cstring>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/ComputeClass.h"
#include "model/NembrixAttributeClass.h"
#include "commands/trace_dumps.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace {

// Capacity warnings: object count passed, text slot, the flag that shows it was given.
struct CapacityWarning {
  int32_t above;
  MessageSlot slot;
  byte TForm_Nembrix::*warned;
};
const CapacityWarning kCapacityWarnings[3] = {
    {90000, CapacityPast90, &TForm_Nembrix::CapacityWarned90},
    {95000, CapacityPast95, &TForm_Nembrix::CapacityWarned95},
    {99000, CapacityPast99, &TForm_Nembrix::CapacityWarned99},
};

// The canvas tells its widget after every drawing, and the widget then paints;
// a paint that only shows the program's own drawing is no request to repaint.
bool canvasDrawnSincePaint = false;
}  // namespace

void TForm_Nembrix::connectRepaintRequests() {
  TRACE("TForm_Nembrix::connectRepaintRequests");
  OnResize = [this](TObject* s) { OnResizeEvent(s); };
  if (MainMenu1) MainMenu1->OnChange = [this](TObject* s) { MainMenu1OnChangeEvent(s); };
  std::function<void()> shown = Canvas()->OnChanged;
  Canvas()->OnChanged = [shown] {
    canvasDrawnSincePaint = true;
    if (shown) shown();
  };
  // Start-up draws on the canvas while the window is not yet on the screen:
  // the first paint of the shown window is the window system's all the same,
  // and draws the work area with the drawing start-up opened.
  std::function<void(TObject*)> show = OnShow;
  OnShow = [show](TObject* s) {
    if (show) show(s);
    canvasDrawnSincePaint = false;
  };
  OnPaint = [this](TObject* s) {
    if (canvasDrawnSincePaint) {
      canvasDrawnSincePaint = false;
      return;
    }
    Border(s);
  };
}

void TForm_Nembrix::fullRepaint() {
  TRACE("TForm_Nembrix::fullRepaint");
  if (RepaintsHeld) return;
  RepaintGuard = 1;
  AttributeObject.UpdateFillExtArea();
  RepaintGuard = 0;
}

void TForm_Nembrix::Border(TObject*) {
  TRACE("TForm_Nembrix::Border");
  fullRepaint();
  Tag = 2;
}

// The scroll bars, status lines and panels go to their places at once, as the
// next tick would put them: the paint the resize brings then draws up to the
// edges the drawing keeps, and the repaint the countdown asks for finds the
// cached layers still valid instead of drawing every object a second time.
void TForm_Nembrix::OnResizeEvent(TObject*) {
  LayoutStatusAndPanels();
  Tag = 2;
}

void TForm_Nembrix::MainMenu1OnChangeEvent(TObject*) { Tag = 2; }

// The disabled Machine-menu entry that shows the depth of one roughing pass,
// which every change of the material or the depths keeps the export's.
// The caption is formatted again only when the depth, the unit or the text
// changed, or when something else wrote the entry since.
void TForm_Nembrix::updateSingleCutCaption() {
  TRACE("TForm_Nembrix::updateSingleCutCaption");
  static struct {
    bool valid = false;
    bool metric = false;
    double depth = 0.0;
    std::string text, caption;
  } shown;
  const bool metric = Converter.MetricUnits != 0;
  const std::string& text = AttributeObject.MessageTable[SingleCutCaption];
  if (shown.valid && shown.metric == metric && std::memcmp(&shown.depth, &DepthOfSingleCut, sizeof(double)) == 0 &&
      shown.text == text && DepthofSingleCutcm->Caption() == shown.caption)
    return;
  std::string value = metric ? FloatToStrF(DepthOfSingleCut, TFloatFormat::ffFixed, 4, 2) + "cm"
                             : FloatToStrF(DepthOfSingleCut * convcl::InchPerCm, TFloatFormat::ffFixed, 5, 3) + "\"";
  DepthofSingleCutcm->SetCaption(text + value);
  shown = {true, metric, DepthOfSingleCut, text, DepthofSingleCutcm->Caption()};
}

// Each warning once until the drawing is reset; its flag is set when the tick
// finds the count past it. A count that passed several thresholds since the
// last tick gives one window, the highest. The window comes from the message
// loop once the tick is over, not from inside it: a timer does not tick again
// while its own handler runs, so a window opened there would stop every tick
// (and leave the option panel as it was) until it closed. The drawing is
// painted first, so it shows while the window waits.
void TForm_Nembrix::warnCapacity() {
  TRACE("TForm_Nembrix::warnCapacity");
  const CapacityWarning* highest = nullptr;
  for (const CapacityWarning& w : kCapacityWarnings) {
    if (objnum <= w.above || this->*w.warned) continue;
    this->*w.warned = 1;
    highest = &w;
  }
  if (highest == nullptr) return;
  Application->Queue([this, slot = highest->slot] {
    fullRepaint();
    Tell(slot);
  });
}

namespace {
// Whether the two edges a thin solid pen would draw already show the colour.
bool borderIntact(const TCanvas& c, int w, int h) {
  if (c.Pen.Width > 1 || c.Pen.Style != TPenStyle::psSolid || w < 0 || h < 0) return false;
  const TColor shadow = ColorToRGB(clBtnShadow);
  for (int x = 0; x < w; ++x)
    if (c.Pixel(x, h) != shadow) return false;
  for (int y = 0; y < h; ++y)
    if (c.Pixel(w, y) != shadow) return false;
  return true;
}
}  // namespace

// The lower and right edges of the drawing area, just inside the scroll bars.
void TForm_Nembrix::drawAreaBorder() {
  TRACE("TForm_Nembrix::drawAreaBorder");
  int w = ClientWidth() - ScrollBar2->Width() - 1;
  int h = ClientHeight() - ScrollBar1->Height() - 1;
  TCanvas* c = Canvas();
  // The canvas as it stood when the border was last seen whole: while its
  // image has not been written since, the border is still there.
  static struct {
    qint64 image = 0;
    uint64_t notifications = 0;
    int w = 0, h = 0;
  } whole;
  const bool thinPen = c->Pen.Width <= 1 && c->Pen.Style == TPenStyle::psSolid;
  const bool untouched = thinPen && whole.image != 0 && whole.image == c->Image().cacheKey() &&
                         whole.notifications == c->Notifications() && whole.w == w && whole.h == h;
  if (untouched || borderIntact(*c, w, h)) {
    // Every tick draws it: drawing pixels that are already there would only
    // have the screen updated for nothing.
    c->MoveTo(w, h);
  } else {
    TColor pen = c->Pen.Color;
    c->Pen.Color = clBtnShadow;
    c->MoveTo(0, h);
    c->LineTo(w, h);
    c->MoveTo(w, 0);
    c->LineTo(w, h);
    c->Pen.Color = pen;
  }
  if (thinPen && w >= 0 && h >= 0 && w < c->Width() && h < c->Height())
    whole = {c->Image().cacheKey(), c->Notifications(), w, h};
}

// Gives the keyboard focus back to the drawing window; false while a tool
// window keeps the main window disabled or nothing asked for it.
bool TForm_Nembrix::returnFocus() {
  TRACE("TForm_Nembrix::returnFocus");
  if (!Enabled() || !FocusReturnRequest) return false;
  Panel1->SetEnabled(false);
  SetFocus();
  Panel1->SetEnabled(true);
  FocusReturnRequest = 0;
  return true;
}

void TForm_Nembrix::TimerEvent(TObject*) {
  TRACE("TForm_Nembrix::TimerEvent");
  if (Tag < 0) Tag = 0;
  NearestSearchFlag = 0;
  updateSingleCutCaption();
  if (objnum != LastTimerObjectCount) {
    LastTimerObjectCount = objnum;
    PropertiesObjectIndex = -1;
  }
  WrapTraceRing();
  warnCapacity();
  drawAreaBorder();
  AttributeObject.UpdateProperties();
  bool focusReturned = returnFocus();
  if (!Panel1->Visible() && OptionPanelVisible) OptionPanelVisible = 0;
  LayoutStatusAndPanels();
  if (StartupRepaintPhase && !LiveFeedbackDrawn) ++StartupTickCount;
  ScrollRedrawPending = 0;
  if ((StartupTickCount == 1 || focusReturned) && Tag == 0) {
    fullRepaint();
    Tag = -1;
  }
  if (StartupRepaintPhase) {
    StartupRepaintPhase = 0;
    StartupTickCount = 0;
    // The start-up is over. Started empty, the window hands back the heap
    // memory that the pictures of the sizes it took on the way left free;
    // with a drawing named, that memory stays for the pictures that follow
    // (see main).
    if (CommandLine.empty()) malloc_trim(0);
  }
  if (Tag == 1) {
    fullRepaint();
    Tag = -1;
  }
  if (Tag > 0) --Tag;
  // The drawing that changed since the last beat: the next click's search
  // and snapshot find their memory ready instead of waiting for it then.
  ComputeObject.PrepareNearestSearch();
  PrepareDrawingChange(UndoSlot >= 0 && UndoSlot <= 9 ? UndoSlot : 0);
  ComputeObject.endoftimer();
}
