// Rout automatically: one click discards the routs and chains every routable
// object into a new rout table, nearest chain first (order in engine/core/rout_chain).
#include <algorithm>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "engine/core/click_states.h"
#include "engine/core/rout_chain.h"
#include "engine/rout_links.h"
#include "engine/snap_point.h"
#include "model/DrawObjectClass.h"
#include "commands/trace_dumps.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

constexpr const char* kExportTip = "TIP : 'To save sequence of machining select -> Menu | Machine | Export'";
constexpr int kLongRunWarning = 560, kWarningCaption = 554, kOverwriteQuestion = 493, kOverwriteCaption = 404;

// Which objects the run may take; kept for the run as every table is.
uint8_t Candidates[Capacity];

}  // namespace

TForm_Nembrix::ClickFlow TForm_Nembrix::routProfilStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::routProfilStep");
  if (KeepOutOn) {
    Tell(AutoRoutKeepOutTexts, PlainWarningCaptionTexts);
    return ClickFlow::EndClick;
  }
  SavedRoutTipText = StaticText4->Caption();
  routlinks::ShowPleaseWait(*this);
  if (objnum > 10 && !LongRoutWarningShown) {
    Tell(kLongRunWarning, kWarningCaption);
    LongRoutWarningShown = 1;
  }
  const int32_t n = std::clamp(objnum, 0, Capacity);
  if (std::any_of(InRoutFlags, InRoutFlags + n, [](uint8_t in) { return in != 0; })) {
    const int answer = Tell(kOverwriteQuestion, kOverwriteCaption, MB_YESNO);
    if (answer == IDNO) {
      if (StateDumpOn) writeClickStateDump(click::Evaluate(*this), TrackEndFileName);
      StaticText4->SetCaption(SavedRoutTipText);
      return ClickFlow::EndClick;
    }
  }
  Beep();
  for (int32_t i = 0; i < n; ++i) {
    InRoutFlags[i] = 0;
    RoutNumbers[i] = -1;
  }
  tracecnt = 0;

  // Records past the table's high-water mark are blank and never routable.
  const int32_t held = std::min(n, ObjectArray.HighWater());
  for (int32_t i = 0; i < n; ++i) Candidates[i] = i < held && routing::Routable(std::as_const(ObjectArray)[i]);
  const snap::ExactPoint click = snap::ClickInUnits(*this, X, Y);
  routing::RunInput in;
  in.objects = std::span<const DrawingObject>(ObjectArray.Data(), size_t(held));
  in.candidates = std::span<const uint8_t>(Candidates, size_t(held));
  in.startX = click.x, in.startY = click.y;
  in.pointTolerance = ZoomFactor > 0.0 ? PointSnapTolerance / ZoomFactor : -1.0;
  // The click's full repaint shows the new routs; nothing is painted before it.
  for (const routing::Step& s : routing::RoutRun(in)) routlinks::Append(*this, s.object, s.reversed);
  routlinks::BlankPastCount(*this);
  routprof = 0;
  Canvas()->Pen.Width = 1;
  StaticText4->SetCaption(kExportTip);
  routlinks::ReportUnrouted(Candidates, held);
  DrawObject.Undo();
  return ClickFlow::Go;
}
