// Rout semi-automatically: one object per click, appended at the end of the
// rout, or the unrouted objects of a window chained after the routs inside it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "engine/core/rout_chain.h"
#include "engine/rout_links.h"
#include "engine/selection_window.h"
#include "engine/snap_point.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

constexpr int kTipNextObject = 82, kTipFirstWindowCorner = 73, kWindowAdvice = 553, kWindowAdviceCaption = 554;

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }

// Which objects the window run may take; kept for the run as every table is.
uint8_t WindowCandidates[Capacity];

// Entered reversed when the click lies nearer the object's end than its
// start; a full circle, whose ends coincide, by the side of the click: above
// its start point on the screen (smaller y) it runs the other way.
bool enteredReversed(const DrawingObject& o, snap::ExactPoint c) {
  if (o.Type == ObjectType::Circle && o.X1 == o.X2 && o.Y1 == o.Y2) return c.y < o.Y1;
  const double dS = routing::rules::Distance(c.x, c.y, routing::StartOf(o));
  const std::optional<routing::Point> end = routing::DistanceEndOf(o);
  const double dE = end ? routing::rules::Distance(c.x, c.y, *end) : std::numeric_limits<double>::infinity();
  return dE < dS;
}

}  // namespace

TForm_Nembrix::ClickFlow TForm_Nembrix::routProfilSemiAutoStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::routProfilSemiAutoStep");
  const int32_t o = NearestObjectIndex;
  if (o < 0 || o >= std::min(objnum, Capacity) || InRoutFlags[o]) return ClickFlow::Go;
  const DrawingObject object = std::as_const(ObjectArray)[o];
  if (object.Depth <= -1.0) return ClickFlow::Go;
  if (!roomForRecords(0, 1)) return ClickFlow::Go;
  routlinks::Append(*this, o, enteredReversed(object, snap::ClickInUnits(*this, X, Y)));
  Canvas()->Pen.Width = RoutPenWidth;
  DrawObject.ByType(object);
  Canvas()->Pen.Width = 1;
  StaticText4->SetCaption(text(kTipNextObject));
  Beep();
  routlinks::BlankPastCount(*this);
  PropertiesDrawMode = 1;
  if (Edit1->Visible()) MseDwnClkEventObjPropfunc(X, Y);
  DrawObject.Undo();
  return ClickFlow::Go;
}

// Chains the unrouted objects inside the window, from where the routs inside
// it end (or from the machine origin), and appends them after every rout.
TForm_Nembrix::ClickFlow TForm_Nembrix::routSemiAutoWindowStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::routSemiAutoWindowStep");
  routlinks::ShowPleaseWait(*this);
  if (objnum > 10 && !RoutWindowAdviceShown) {
    for (int i = 0; i < 3; ++i) Beep();
    Tell(kWindowAdvice, kWindowAdviceCaption);
    RoutWindowAdviceShown = 1;
  }
  Beep();
  const int32_t n = std::clamp(objnum, 0, Capacity);
  std::fill(SelectedFlags, SelectedFlags + n, 0);
  winoriset = 0;
  selection::WipeRubberRectangle(*this);
  const geometry::Window w = selection::WindowRectangle(*this);

  const RecordTable& objects = ObjectArray;
  int32_t lastInside = -1;  // the highest rout number inside the window
  for (int32_t i = 0; i < n; ++i) {
    const DrawingObject& o = objects[i];
    if (!geometry::InWindow(o, w) || !(o.Depth > -1.0)) continue;
    SelectedFlags[i] = 1;
    if (InRoutFlags[i] && RoutNumbers[i] < tracecnt) lastInside = std::max(lastInside, RoutNumbers[i]);
  }
  routing::Point from{0, 0};
  if (lastInside >= 0) from = routing::SearchPointAfter(std::as_const(RoutArray)[lastInside]);

  Canvas()->Pen.Color = pencolorfunc(this, clRed, 0);
  routprof = 1;
  const int32_t held = std::min(n, ObjectArray.HighWater());
  for (int32_t i = 0; i < held; ++i)
    WindowCandidates[i] = SelectedFlags[i] && !InRoutFlags[i] && routing::Routable(objects[i]);
  routing::RunInput in;
  in.objects = std::span<const DrawingObject>(ObjectArray.Data(), size_t(held));
  in.candidates = std::span<const uint8_t>(WindowCandidates, size_t(held));
  in.startX = from.x, in.startY = from.y;
  in.walkFirstCycle = true;
  in.pointTolerance = ZoomFactor > 0.0 ? PointSnapTolerance / ZoomFactor : -1.0;
  // The click's full repaint shows the new routs.
  for (const routing::Step& s : routing::RoutRun(in)) routlinks::Append(*this, s.object, s.reversed);
  routlinks::BlankPastCount(*this);

  Canvas()->Pen.Width = 1;
  std::fill(SelectedFlags, SelectedFlags + n, 0);
  StaticText4->SetCaption(text(kTipFirstWindowCorner));
  routlinks::ReportUnrouted(WindowCandidates, held);
  DrawObject.Undo();
  return ClickFlow::Go;
}
