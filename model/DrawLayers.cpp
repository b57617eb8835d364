// The cached layers of the work area and the digests of what each is drawn
// from: records, links and flags of the drawing, the view, the window's
// layout and every setting the pens read.
#include "model/DrawLayers.h"

#include <climits>
#include <utility>

#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "model/DrawSupport.h"
#include "model/convcl.h"
#include "settings/DesignAttributes.h"

namespace draw {

int64_t ThreadedFrom = 2000;

void KeyHash::Bytes(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    mix(w);
  }
  uint64_t tail = size;
  std::memcpy(&tail, p + i, size - i);
  mix(tail);
}

namespace {

// Pen fields no drawing leaves: they tell whether a layer's drawing set them.
constexpr int kPenPositionUnset = INT_MIN;
constexpr int32_t kPenWidthUnset = INT32_MIN, kPenColourUnset = INT32_MIN + 1;

int32_t objectCount() {
  const int32_t n = Form_Nembrix->objnum;
  return n < 0 ? 0 : (n > Capacity ? Capacity : n);
}

// Every record field but the padding at the end.
constexpr size_t kRecordBytes = offsetof(DrawingObject, ThreadType) + sizeof(int32_t);

void hashView(KeyHash& h) {
  const TForm_Nembrix& f = *Form_Nembrix;
  const View v = CurrentView();
  const Limits lim = VisibleLimits();
  h.Value(v.zoom), h.Value(v.ox), h.Value(v.oy), h.Value(v.sx), h.Value(v.sy);
  h.Value(lim.right), h.Value(lim.bottom);
  h.Value(f.ClientWidth()), h.Value(f.ClientHeight()), h.Value(f.ScrollBar1->Height()), h.Value(f.ScrollBar2->Width());
  h.Value(Converter.PixelsPerUnit), h.Value(Converter.MetricUnits), h.Value(Converter.ImperialUnits);
  h.Value(Converter.CmPerUnit), h.Value(Converter.InchPerUnit);
  h.Value(f.CanvasDrawingColor), h.Value(f.CanvasBackgroundColor);
}

// The records of a table that pass a test, whole, and the count; recomputed
// only after the table changed or the test's flags did.
struct TableDigest {
  uint64_t changes = 0, flags = 0, digest = 0;
  int32_t count = -1;
  bool valid = false;
  template <class Test>
  uint64_t Of(const RecordTable& t, int32_t n, uint64_t flagsDigest, Test test) {
    if (valid && changes == t.Changes() && count == n && flags == flagsDigest) return digest;
    KeyHash h;
    for (int32_t i = 0; i < n; ++i)
      if (test(i)) h.Value(i), h.Bytes(&t[i], kRecordBytes);
    changes = t.Changes(), flags = flagsDigest, count = n, digest = h.Get(), valid = true;
    return digest;
  }
};

}  // namespace

uint64_t CachedLayer::fullKey(const vcl::TCanvas& c, uint64_t key) {
  KeyHash h;
  h.Value(key);
  h.Value(c.Width()), h.Value(c.Height());
  h.Value(c.Pen.Color), h.Value(c.Pen.Width), h.Value(c.Pen.Style), h.Value(c.Pen.Mode), h.Value(c.Brush.Color);
  return h.Get();
}

void CachedLayer::begin(vcl::TCanvas& c, uint64_t key) {
  TForm_Nembrix& f = *Form_Nembrix;
  key_ = key;
  valid_ = false;
  entry_ = c.State();
  entryNotifications_ = c.Notifications();
  entryPenWidth_ = f.DrawPenWidth, entryPenColour_ = f.SavedPenColor;
  c.BeginLayer(image_);
  c.MoveTo(kPenPositionUnset, kPenPositionUnset);
  f.DrawPenWidth = kPenWidthUnset;
  f.SavedPenColor = kPenColourUnset;
}

void CachedLayer::end(vcl::TCanvas& c) {
  TForm_Nembrix& f = *Form_Nembrix;
  c.EndLayer(image_);
  spans_ = vcl::TCanvas::DrawnSpans(image_);
  notified_ = c.Notifications() != entryNotifications_;
  state_ = c.State();
  movedPen_ = state_.penX != kPenPositionUnset || state_.penY != kPenPositionUnset;
  setPenWidth_ = f.DrawPenWidth != kPenWidthUnset;
  setPenColour_ = f.SavedPenColor != kPenColourUnset;
  penWidth_ = f.DrawPenWidth, penColour_ = f.SavedPenColor;
  // Back as they were: laying the layer over sets what the drawing changed.
  c.SetState(entry_);
  f.DrawPenWidth = entryPenWidth_, f.SavedPenColor = entryPenColour_;
  valid_ = true;
}

void CachedLayer::layOver(vcl::TCanvas& c) const {
  TForm_Nembrix& f = *Form_Nembrix;
  const vcl::TCanvas::DrawingState before = c.State();
  c.LayOver(image_, &spans_, notified_);
  vcl::TCanvas::DrawingState after = state_;
  if (!movedPen_) after.penX = before.penX, after.penY = before.penY;
  c.SetState(after);
  if (setPenWidth_) f.DrawPenWidth = penWidth_;
  if (setPenColour_) f.SavedPenColor = penColour_;
}

bool LayersUsable() {
  TForm_Nembrix& f = *Form_Nembrix;
  return vcl::TCanvas::FastRaster && f.ZoomFactor == f.LastMoveZoomFactor && !ScrolledSinceLastMove() &&
         !f.Canvas()->IsPrinter();
}

uint64_t UnselectedObjectsKey() {
  const TForm_Nembrix& f = *Form_Nembrix;
  const int32_t n = objectCount();
  KeyHash h;
  h.Value(n);
  h.Bytes(SelectedFlags, size_t(n));
  h.Bytes(InRoutFlags, size_t(n));
  h.Bytes(RoutNumbers, size_t(n) * sizeof RoutNumbers[0]);
  const uint64_t flags = h.Get();
  static TableDigest records;
  h.Value(records.Of(ObjectArray, n, flags, [](int32_t i) { return SelectedFlags[i] == 0; }));
  for (const DepthLevel& d : DepthLevels) h.Value(d.depth), h.Value(d.used);
  h.Value(CurrentDesignAttributes.MaterialThickness);
  hashView(h);
  // The pens: rout display, widths and the highlights of edits and selections.
  h.Value(f.ShowRout), h.Value(f.CanvasTraceWidthCoefficient), h.Value(f.tracecnt);
  h.Value(f.PropertiesObjectIndex), h.Value(f.PropertiesDrawMode), h.Value(f.winchk), h.Value(f.mirrorsegsel);
  h.Value(f.RotateObjectIndex), h.Value(f.copysegsel), h.Value(f.rotateseg), h.Value(f.breaksegsel);
  h.Value(f.BreakObjectIndex), h.Value(f.DuplicateOn), h.Value(f.mergesel);
  return h.Get();
}

uint64_t OverlaysKey(bool withArrows, bool withGrid, int32_t gridSpacing) {
  const TForm_Nembrix& f = *Form_Nembrix;
  KeyHash h;
  h.Value(withArrows), h.Value(withGrid);
  hashView(h);
  if (withGrid) {
    h.Value(gridSpacing), h.Value(f.WorkWidth), h.Value(f.WorkHeight), h.Value(f.PixelsPerCm);
  }
  if (withArrows) {
    const int32_t n = objectCount();
    h.Value(n), h.Value(f.tracecnt), h.Value(f.FirstRoutLocation), h.Value(f.ArrowLength);
    // The elements' directions come from the record types of the routed objects.
    for (int32_t i = 0; i < n; ++i)
      if (InRoutFlags[i]) h.Value(i), h.Value(RoutNumbers[i]), h.Value(std::as_const(ObjectArray)[i].Type);
    static TableDigest routs;
    const int32_t t = f.tracecnt < 0 ? 0 : (f.tracecnt > Capacity ? Capacity : f.tracecnt);
    h.Value(routs.Of(RoutArray, t, 0, [](int32_t) { return true; }));
  }
  return h.Get();
}

}  // namespace draw
