// The rout table seen from the click steps: appending, dropping elements,
// the "Please Wait ..." tip and the notice of objects left without rout.
#include "engine/rout_links.h"

#include <algorithm>
#include <utility>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "engine/core/rout_chain.h"
#include "model/ComputeClass.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace routlinks {

namespace {

int32_t clampedCount(int32_t n) { return std::clamp(n, 0, Capacity); }

// Scratch of the one-pass drop, kept for the run as every table is.
uint8_t ElementGone[Capacity];
int32_t GoneBefore[Capacity + 1];

bool soundElement(const TForm_Nembrix& f, int32_t i) {
  return i >= 0 && i < clampedCount(f.objnum) && InRoutFlags[i] == 1 && RoutNumbers[i] >= 0 &&
         RoutNumbers[i] < f.tracecnt;
}

}  // namespace

void Append(TForm_Nembrix& f, int32_t object, bool reversed) {
  if (object < 0 || object >= clampedCount(f.objnum) || f.tracecnt < 0 || f.tracecnt >= Capacity) return;
  RoutArray[f.tracecnt] = routing::RoutElement(std::as_const(ObjectArray)[object], reversed);
  RoutNumbers[object] = f.tracecnt;
  InRoutFlags[object] = 1;
  ++f.tracecnt;
}

void BlankPastCount(const TForm_Nembrix& f) {
  // Past the high-water mark every record reads blank already.
  for (int32_t r = std::max(f.tracecnt, 0); r < RoutArray.HighWater(); ++r)
    if (!(std::as_const(RoutArray)[r] == BlankRecord)) RoutArray[r] = BlankRecord;
}

void DropElement(TForm_Nembrix& f, int32_t object) {
  if (!soundElement(f, object)) return;
  const int32_t r = RoutNumbers[object];
  ComputeObject.DeleteRoutObjectFromArray(r, object, false);
  InRoutFlags[object] = 0;
  for (int32_t i = 0; i < clampedCount(f.objnum); ++i)
    if (RoutNumbers[i] > r) --RoutNumbers[i];
  RoutNumbers[object] = -1;
}

void DropElements(TForm_Nembrix& f, const uint8_t* drop) {
  const int32_t n = clampedCount(f.objnum), t = std::clamp(f.tracecnt, 0, Capacity);
  std::fill(ElementGone, ElementGone + t, 0);
  int32_t dropped = 0;
  for (int32_t i = 0; i < n; ++i)
    if (drop[i] && soundElement(f, i) && !ElementGone[RoutNumbers[i]]) ElementGone[RoutNumbers[i]] = 1, ++dropped;
  if (dropped == 0) return;
  GoneBefore[0] = 0;
  for (int32_t r = 0; r < t; ++r) GoneBefore[r + 1] = GoneBefore[r] + ElementGone[r];
  for (int32_t i = 0; i < n; ++i) {
    if (drop[i] && soundElement(f, i)) {
      InRoutFlags[i] = 0;
      RoutNumbers[i] = -1;
    } else if (RoutNumbers[i] >= 0) {
      RoutNumbers[i] -= GoneBefore[std::min(RoutNumbers[i], t)];
    }
  }
  // The elements that stay close up in order; the places left at the end take
  // what lay past the count, as one removal at a time would leave them.
  const RecordTable& routs = RoutArray;
  int32_t w = 0;
  for (int32_t r = 0; r < t; ++r)
    if (!ElementGone[r]) {
      if (w != r) RoutArray[w] = routs[r];
      ++w;
    }
  for (int32_t j = 0; j < dropped; ++j) RoutArray[w + j] = routs[t + j];
  f.tracecnt = t - dropped;
}

void ShowPleaseWait(TForm_Nembrix& f) {
  f.StaticText4->SetCaption(PleaseWaitTipText);
  f.StaticText4->Repaint();
}

void ReportUnrouted(const uint8_t* candidates, int32_t count) {
  int32_t left = 0;
  for (int32_t i = 0; i < clampedCount(count); ++i) left += candidates[i] && !InRoutFlags[i];
  if (left == 0) return;
  Beep();
  Tell(UnroutedObjectsText(left), PlainWarningCaptionTexts);
}

}  // namespace routlinks
