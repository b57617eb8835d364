// The cached layers of the work area and the digests of what each is drawn
// from: records, links and flags of the drawing, the view, the window's
// layout and every setting the pens read.
#include "render/DrawLayers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "render/WorkerThreads.h"
#include "model/core/convcl.h"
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

// The scale and colours of the drawing, whatever the view.
void hashScaleAndColours(KeyHash& h) {
  const TForm_Nembrix& f = *Form_Nembrix;
  h.Value(Converter.PixelsPerUnit), h.Value(Converter.MetricUnits), h.Value(Converter.ImperialUnits);
  h.Value(Converter.CmPerUnit), h.Value(Converter.InchPerUnit);
  h.Value(f.CanvasDrawingColor), h.Value(f.CanvasBackgroundColor);
}

void hashView(KeyHash& h) {
  const TForm_Nembrix& f = *Form_Nembrix;
  const View v = CurrentView();
  const Limits lim = VisibleLimits();
  h.Value(v.zoom), h.Value(v.ox), h.Value(v.oy), h.Value(v.sx), h.Value(v.sy);
  h.Value(lim.right), h.Value(lim.bottom);
  h.Value(f.ClientWidth()), h.Value(f.ClientHeight()), h.Value(f.ScrollBar1->Height()), h.Value(f.ScrollBar2->Width());
  hashScaleAndColours(h);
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

void CachedLayer::begin(vcl::TCanvas& c, uint64_t key, bool clearNow) {
  TForm_Nembrix& f = *Form_Nembrix;
  key_ = key;
  valid_ = false;
  entry_ = c.State();
  entryNotifications_ = c.Notifications();
  entryPenWidth_ = f.DrawPenWidth, entryPenColour_ = f.SavedPenColor;
  c.BeginLayer(image_, &spans_, clearNow);
  c.MoveTo(kPenPositionUnset, kPenPositionUnset);
  f.DrawPenWidth = kPenWidthUnset;
  f.SavedPenColor = kPenColourUnset;
}

void CachedLayer::end(vcl::TCanvas& c, bool spansKnown) {
  TForm_Nembrix& f = *Form_Nembrix;
  c.EndLayer(image_);
  notified_ = c.Notifications() != entryNotifications_;
  // Every pixel drawn tells the widget, so a drawing that told nothing left
  // the cleared layer as it was: nothing to look for.
  if (!notified_) spans_.assign(size_t(std::max(image_.height(), 0)), vcl::TCanvas::Span{1, 0});
  else if (!spansKnown) spans_ = vcl::TCanvas::DrawnSpans(image_);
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

void CachedLayer::layOver(vcl::TCanvas& c, const std::vector<QRect>* laid) const {
  TForm_Nembrix& f = *Form_Nembrix;
  const vcl::TCanvas::DrawingState before = c.State();
  if (laid) c.LaidOver(*laid, notified_);
  else c.LayOver(image_, &spans_, notified_);
  vcl::TCanvas::DrawingState after = state_;
  if (!movedPen_) after.penX = before.penX, after.penY = before.penY;
  c.SetState(after);
  if (setPenWidth_) f.DrawPenWidth = penWidth_;
  if (setPenColour_) f.SavedPenColor = penColour_;
}

bool LayersUsable() {
  TForm_Nembrix& f = *Form_Nembrix;
  return vcl::TCanvas::FastRaster && !ScrolledSinceLastMove() && !f.Canvas()->IsPrinter();
}

uint64_t UnselectedObjectsKey() {
  const TForm_Nembrix& f = *Form_Nembrix;
  KeyHash h;
  for (const DepthLevel& d : DepthLevels) h.Value(d.depth), h.Value(d.used);
  h.Value(CurrentDesignAttributes.MaterialThickness);
  // The view and the window's layout make the layer's frame, which it keeps
  // itself; a parabola, whose drawing reads the layout too, reaches anywhere.
  hashScaleAndColours(h);
  // The pens: rout display, widths and the highlights of edits and selections.
  h.Value(f.ShowRout), h.Value(f.CanvasTraceWidthCoefficient);
  h.Value(f.PropertiesObjectIndex), h.Value(f.PropertiesDrawMode), h.Value(f.winchk), h.Value(f.mirrorsegsel);
  h.Value(f.RotateObjectIndex), h.Value(f.copysegsel), h.Value(f.rotateseg), h.Value(f.breaksegsel);
  h.Value(f.BreakObjectIndex), h.Value(f.DuplicateOn), h.Value(f.mergesel);
  // The highlights that name the last object or the last rout element.
  if (f.copysegsel || f.mirrorsegsel || f.rotateseg) h.Value(objectCount());
  if (f.PropertiesDrawMode) h.Value(f.tracecnt);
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

// ---------------------------------------------------------------- the objects' layer

namespace draw {

namespace {

// The least and greatest cosine and sine of the angles an arc's vertices lie
// at, from its start `s` to its end `e`, in degrees: those of its start and
// end, worked out as its vertices are (a table lookup for whole degrees), and
// of every quarter turn between them. An arc that ends at or before its start
// goes from its start point to its end point.
void arcExtent(double s, double e, double& cosLo, double& cosHi, double& sinLo, double& sinHi) {
  cosLo = sinLo = -1.0, cosHi = sinHi = 1.0;
  if (!(e - s < 360.0)) return;
  double cs, ss, ce, se;
  ArcCosSin(s, cs, ss);
  ArcCosSin(e, ce, se);
  cosLo = std::min(cs, ce), cosHi = std::max(cs, ce), sinLo = std::min(ss, se), sinHi = std::max(ss, se);
  if (!(e > s)) return;
  // Whether d + 360 q lies in [s, e] for some whole q: the first such angle
  // from s on lies as far on as d lies past s in its turn, taken round it.
  const double turn = s - 360.0 * std::floor(s / 360.0), sweep = e - s;
  auto turns = [turn, sweep](double d) { return (d >= turn ? d - turn : d - turn + 360.0) <= sweep; };
  if (turns(0.0)) cosHi = 1.0;
  if (turns(90.0)) sinHi = 1.0;
  if (turns(180.0)) cosLo = -1.0;
  if (turns(270.0)) sinLo = -1.0;
}

}  // namespace

Reach ReachOf(const DrawingObject& o, bool inRout, int entryPenWidth, int w, int h, int& left, int& top, int& right,
              int& bottom, int* penWidth) {
  const TForm_Nembrix& f = *Form_Nembrix;
  if (o.Type == ObjectType::Spline || o.Type == ObjectType::RotatedSpline) return Reach::Anywhere;
  if (o.Type != ObjectType::Point && o.Type != ObjectType::Line && o.Type != ObjectType::Circle) return Reach::Nothing;
  const View v = CurrentView();
  const double p = Converter.PixelsPerUnit;
  int pen = entryPenWidth > 1 ? entryPenWidth : 1;
  if (inRout && f.ShowRout) pen = std::max(pen, ScreenTraceWidths(o).zoomed);
  if (penWidth) *penWidth = pen;
  const double m = pen / 2.0 + 4.0;
  double x0, y0, x1, y1;
  if (o.Type == ObjectType::Circle) {
    // Only as far as the arc's own part of the circle: its vertices lie on
    // it, the segments between them within their box.
    const double cx = v.ExactX(o.X3 * p), cy = v.ExactY(o.Y3 * p), r = o.Radius * p * v.zoom;
    double cosLo, cosHi, sinLo, sinHi;
    arcExtent(o.StartAngle / 3600.0, o.EndAngle / 3600.0, cosLo, cosHi, sinLo, sinHi);
    x0 = cx + std::min(r * cosLo, r * cosHi), x1 = cx + std::max(r * cosLo, r * cosHi);
    y0 = cy + std::min(r * sinLo, r * sinHi), y1 = cy + std::max(r * sinLo, r * sinHi);
  } else {
    x0 = v.ExactX(o.X1 * p), y0 = v.ExactY(o.Y1 * p);
    x1 = x0, y1 = y0;
    if (o.Type == ObjectType::Line) {
      const double x2 = v.ExactX(o.X2 * p), y2 = v.ExactY(o.Y2 * p);
      x0 = std::min(x0, x2), x1 = std::max(x1, x2), y0 = std::min(y0, y2), y1 = std::max(y1, y2);
    }
  }
  x0 -= m, y0 -= m, x1 += m, y1 += m;
  if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) return Reach::Anywhere;
  if (x1 < 0 || y1 < 0 || x0 > w - 1 || y0 > h - 1) return Reach::Nothing;
  left = int(std::max(x0, 0.0)), top = int(std::max(y0, 0.0));
  right = int(std::min(x1, double(w - 1))), bottom = int(std::min(y1, double(h - 1)));
  return Reach::Box;
}

namespace {

// The drawn extent of one row of a layer, as TCanvas::DrawnSpans gives it.
vcl::TCanvas::Span drawnSpan(const QImage& layer, int y) {
  const int w = layer.width();
  const uint32_t* s = reinterpret_cast<const uint32_t*>(layer.constScanLine(y));
  int first = 0, last = w - 1;
  while (first < w && (s[first] >> 24) == 0) ++first;
  while (last > first && (s[last] >> 24) == 0) --last;
  return first < w ? vcl::TCanvas::Span{first, last} : vcl::TCanvas::Span{1, 0};
}

}  // namespace

void KeptRecords::Erase(size_t i) {
  if (i >= size()) return;
  const size_t place = at(i);
  removed_.insert(std::upper_bound(removed_.begin(), removed_.end(), place), place);
  if (removed_.size() > kMostNoted) settle();
}

void KeptRecords::settle() {
  if (removed_.empty()) return;
  // Each record kept moves down by the count of places noted before it.
  size_t to = removed_.front();
  for (size_t k = 0; k < removed_.size(); ++k) {
    const size_t from = removed_[k] + 1, end = k + 1 < removed_.size() ? removed_[k + 1] : records_.size();
    std::copy(records_.begin() + std::ptrdiff_t(from), records_.begin() + std::ptrdiff_t(end),
              records_.begin() + std::ptrdiff_t(to));
    to += end - from;
  }
  records_.resize(to);
  removed_.clear();
}

void ObjectsLayer::snapshot() {
  const int32_t n = objectCount(), was = int32_t(std::min(records_.size(), selected_.size()));
  const int32_t both = std::min(n, was);
  // The records kept are current for every object that was not selected, as
  // of the mark: only those written since, those that were selected and the
  // new ones are copied again, unless the table no longer knows what was written.
  std::vector<int32_t> written;
  const bool known = recordsKnown_ && ObjectArray.WrittenSince(mark_, [&](int32_t i) {
    if (i >= 0 && i < both) written.push_back(i);
  });
  records_.resize(size_t(n));
  // From `first` on, every record: a drawing just opened or drawn whole is
  // copied on several threads.
  auto copyFrom = [this, n](int32_t first) {
    InRanges(n - first, [this, first](int, int32_t from, int32_t to) {
      for (int32_t i = first + from; i < first + to; ++i) records_[size_t(i)] = std::as_const(ObjectArray)[i];
    });
  };
  if (known) {
    for (int32_t i : written) records_[size_t(i)] = std::as_const(ObjectArray)[i];
    for (int32_t i = 0; i < both; ++i)
      if (selected_[size_t(i)]) records_[size_t(i)] = std::as_const(ObjectArray)[i];
    copyFrom(both);
  } else {
    copyFrom(0);
  }
  recordsKnown_ = true;
  selected_.assign(SelectedFlags, SelectedFlags + n);
  inRout_.assign(InRoutFlags, InRoutFlags + n);
  routNumbers_.assign(RoutNumbers, RoutNumbers + n);
  changes_ = ObjectArray.Changes();
  mark_ = ObjectArray.Mark();
}

bool ObjectsLayer::followChanges(std::vector<int32_t>& written, std::vector<Gone>& gone) {
  // More removals than this, and the kept arrays are not moved for each:
  // every index is compared instead.
  constexpr size_t kMostRemovals = 8;
  std::vector<int32_t> removals;
  const bool known = ObjectArray.WrittenNowSince(mark_, written, [&](int32_t k) { removals.push_back(k); });
  if (!known || removals.size() > kMostRemovals) return false;
  for (int32_t k : removals) {
    if (k < 0 || size_t(k) >= records_.size()) continue;
    const size_t at = size_t(k);
    if (at < selected_.size() && at < inRout_.size())
      gone.push_back(Gone{records_[at], !selected_[at], inRout_[at] != 0,
                          at < reached_.size() ? reached_[at] : Reached{Reach::Anywhere}});
    records_.Erase(at);
    if (at < selected_.size()) selected_.erase(selected_.begin() + std::ptrdiff_t(at));
    if (at < inRout_.size()) inRout_.erase(inRout_.begin() + std::ptrdiff_t(at));
    if (at < routNumbers_.size()) routNumbers_.erase(routNumbers_.begin() + std::ptrdiff_t(at));
    if (at < reached_.size()) reached_.erase(reached_.begin() + std::ptrdiff_t(at));
  }
  return true;
}

namespace {
// Of an object's rout number the pens read only whether it is the first
// element, and for the object whose properties are shown, the number itself.
bool sameRoutShade(int32_t i, int32_t kept, int32_t now) {
  return kept == now || ((kept == 0) == (now == 0) && i != Form_Nembrix->PropertiesObjectIndex);
}
}  // namespace

void ObjectsLayer::mayHaveChanged(int32_t n, int32_t was, const std::vector<int32_t>& written,
                                  std::vector<int32_t>& out, bool& flagsKept) const {
  const int32_t both = std::min(n, was);
  flagsKept = n == was && selected_.size() == size_t(n) && inRout_.size() == size_t(n) &&
              routNumbers_.size() == size_t(n);
  for (int32_t i : written)
    if (i >= 0 && i < both) out.push_back(i);
  // The flags compared a block at a time; only a block that differs is looked
  // through index by index.
  constexpr int32_t kBlock = 512;
  for (int32_t from = 0; from < both; from += kBlock) {
    const int32_t to = std::min(both, from + kBlock);
    const size_t len = size_t(to - from);
    if (std::memcmp(&selected_[size_t(from)], SelectedFlags + from, len) == 0 &&
        std::memcmp(&inRout_[size_t(from)], InRoutFlags + from, len) == 0 &&
        std::memcmp(&routNumbers_[size_t(from)], RoutNumbers + from, len * sizeof(int32_t)) == 0)
      continue;
    flagsKept = false;
    for (int32_t i = from; i < to; ++i)
      if (selected_[size_t(i)] != SelectedFlags[i] || inRout_[size_t(i)] != InRoutFlags[i] ||
          !sameRoutShade(i, routNumbers_[size_t(i)], RoutNumbers[i]))
        out.push_back(i);
  }
  for (int32_t i = both, end = std::max(n, was); i < end; ++i) out.push_back(i);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Every object's drawing sets the pen's colour before it draws, and the
// brush's before it fills, so the colours the canvas comes with change no
// pixel of the layer: they are put aside for one no drawing uses while the
// layer is drawn or laid over, so they are no part of its key, and given back
// where no object set them.
void ObjectsLayer::Draw(vcl::TCanvas& c, uint64_t key, const Drawing& drawing) {
  const vcl::TColor pen = c.Pen.Color, brush = c.Brush.Color;
  c.Pen.Color = c.Brush.Color = kNoColour;
  drawWithColoursAside(c, key, drawing);
  if (c.Pen.Color == kNoColour) c.Pen.Color = pen;
  if (c.Brush.Color == kNoColour) c.Brush.Color = brush;
}

bool ObjectsLayer::Frame::operator==(const Frame& o) const {
  return view.zoom == o.view.zoom && view.ox == o.view.ox && view.oy == o.view.oy && view.sx == o.view.sx &&
         view.sy == o.view.sy && limits.right == o.limits.right && limits.bottom == o.limits.bottom &&
         width == o.width && height == o.height;
}

ObjectsLayer::Frame ObjectsLayer::frameOf(const vcl::TCanvas& c) {
  return Frame{CurrentView(), VisibleLimits(), c.Width(), c.Height()};
}

void ObjectsLayer::drawWithColoursAside(vcl::TCanvas& c, uint64_t key, const Drawing& drawing) {
  // What the drawing reads of the canvas: its pen (the picture's size belongs
  // to the frame).
  KeyHash pens;
  pens.Value(key), pens.Value(c.Pen.Width), pens.Value(c.Pen.Style), pens.Value(c.Pen.Mode);
  const uint64_t full = pens.Get();
  const Frame now = frameOf(c);
  bool redraw = !valid_ || full != key_;
  const bool moved = !redraw && !(now == frame_);
  std::vector<Box> boxes;
  std::vector<int32_t> changed;
  std::vector<Gone> gone;
  bool flagsKept = false;  // the flags kept found the same as now, every one
  if (!redraw) {
    // The objects whose picture on the layer changed: their old and new boxes,
    // worked out here in the same frame, and by reframe in another.
    std::vector<int32_t> written;
    const bool followed = followChanges(written, gone);
    const int32_t n = objectCount(), was = int32_t(records_.size());
    const bool sameRecords = changes_ == ObjectArray.Changes();
    const int w = image_.width(), h = image_.height();
    const int entryWidth = c.Pen.Width;
    int64_t area = 0;
    auto add = [&](const DrawingObject& o, bool inRout) {
      Box b{};
      switch (ReachOf(o, inRout, entryWidth, w, h, b.left, b.top, b.right, b.bottom)) {
        case Reach::Nothing: return;
        case Reach::Anywhere: redraw = true; return;
        case Reach::Box:
          area += int64_t(b.right - b.left + 1) * (b.bottom - b.top + 1);
          boxes.push_back(b);
      }
    };
    auto consider = [&](int32_t i) {
      const bool before = i < was && !selected_[size_t(i)], now = i < n && !SelectedFlags[i];
      if (!before && !now) return;
      if (before && now && inRout_[size_t(i)] == InRoutFlags[i] && sameRoutShade(i, routNumbers_[size_t(i)], RoutNumbers[i]) &&
          (sameRecords || std::memcmp(&records_[size_t(i)], &std::as_const(ObjectArray)[i], kRecordBytes) == 0))
        return;
      changed.push_back(i);
      if (moved) return;
      if (before) add(records_[size_t(i)], inRout_[size_t(i)] != 0);
      if (now) add(std::as_const(ObjectArray)[i], InRoutFlags[i] != 0);
      // Many changes, or a large part of the picture: drawn whole.
      if (boxes.size() > 256 || area > int64_t(w) * h / 3) redraw = true;
    };
    if (!moved)
      for (const Gone& g : gone)
        if (g.shown && !redraw) add(g.record, g.inRout);
    std::vector<int32_t> candidates;
    if (followed) {
      mayHaveChanged(n, was, written, candidates, flagsKept);
      for (int32_t i : candidates)
        if (!redraw) consider(i);
    } else {
      for (int32_t i = 0, end = std::max(n, was); i < end && !redraw; ++i) consider(i);
    }
  }
  // The order is worked out once a repaint: working it out clears the objects'
  // pending marks.
  const std::vector<int32_t>* ordered = nullptr;
  auto orderNow = [&]() -> const std::vector<int32_t>& {
    if (!ordered) ordered = &drawing.order();
    return *ordered;
  };
  if (!redraw && moved) {
    if (reframe(c, now, drawing, orderNow(), changed, gone)) {
      update(changed);
      last_ = Update::Patched;
      layOver(c);
      return;
    }
    redraw = true;
  }
  if (!redraw && changed.empty() && boxes.empty()) {
    // Only objects the layer does not show changed.
    update(changed, flagsKept);
    last_ = Update::Kept;
    layOver(c);
    return;
  }
  const std::vector<int32_t>& order = orderNow();
  if (redraw || order.empty()) {
    // Cleared while the threads work out where the objects reach.
    begin(c, full, false);
    frame_ = now;
    reached_.resize(size_t(objectCount()));
    // Drawn in bands, each band finds its drawn spans and lays its rows over
    // the picture on its own thread as soon as it is drawn. While the canvas
    // draws on the layer, the layer's own image holds the picture.
    const int height = image_.height();
    uchar* const under = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    spans_.assign(size_t(std::max(height, 0)), vcl::TCanvas::Span{1, 0});
    for (std::vector<QRect>& rects : laid_) rects.clear();
    const vcl::TCanvas& drawingOn = c;
    // Each band clears its own rows, on its thread, just before it draws on them.
    const vcl::TCanvas::PendingClear clear = c.PendingLayerClear();
    const bool inBands = drawing.all(
        order, reached_.data(), [&clear](int top, int bottom) { vcl::TCanvas::ClearLayerRows(clear, top, bottom); },
        [&](int band, int top, int bottom) {
          const QImage& layer = drawingOn.Image();
          vcl::TCanvas::DrawnSpans(layer, top, bottom, spans_);
          vcl::TCanvas::LayRows(under, stride, layer, &spans_, top, bottom, &laid_[band]);
        });
    c.LayerCleared();
    reachedKnown_ = inBands;
    end(c, inBands);
    snapshot();
    last_ = Update::Redrawn;
    if (inBands) {
      std::vector<QRect> laid;
      for (const std::vector<QRect>& rects : laid_) laid.insert(laid.end(), rects.begin(), rects.end());
      return layOver(c, &laid);
    }
  } else {
    patch(c, drawing, order, boxes, changed);
    update(changed, flagsKept);
    last_ = Update::Patched;
  }
  layOver(c);
}

void ObjectsLayer::update(const std::vector<int32_t>& changed, bool flagsKept) {
  // The records of the objects the layer shows are kept current; those of
  // selected objects are not compared and may be left as they were.
  const int32_t n = objectCount();
  records_.resize(size_t(n));
  for (int32_t i : changed)
    if (i < n) records_[size_t(i)] = std::as_const(ObjectArray)[i];
  if (!flagsKept || selected_.size() != size_t(n)) {
    selected_.assign(SelectedFlags, SelectedFlags + n);
    inRout_.assign(InRoutFlags, InRoutFlags + n);
    routNumbers_.assign(RoutNumbers, RoutNumbers + n);
  }
  changes_ = ObjectArray.Changes();
  mark_ = ObjectArray.Mark();
}

namespace {
// The boxes gathered into groups whose rectangles do not overlap: boxes that
// overlap or lie close together share one, so an object reaching into several
// of them is drawn once.
std::vector<ObjectsLayer::Box> groupsOf(const std::vector<ObjectsLayer::Box>& boxes) {
  using Box = ObjectsLayer::Box;
  auto area = [](const Box& b) { return int64_t(b.right - b.left + 1) * (b.bottom - b.top + 1); };
  std::vector<Box> groups(boxes.begin(), boxes.end());
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < groups.size() && !merged; ++i)
      for (size_t j = i + 1; j < groups.size() && !merged; ++j) {
        const Box& a = groups[i];
        const Box& b = groups[j];
        const Box u{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
        const bool overlap = a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
        // Close: the rectangle around both is not much more than the two.
        if (overlap || area(u) <= 2 * (area(a) + area(b))) {
          groups[i] = u;
          groups.erase(groups.begin() + std::ptrdiff_t(j));
          merged = true;
        }
      }
  }
  return groups;
}
}  // namespace

void ObjectsLayer::patch(vcl::TCanvas& c, const Drawing& drawing, const std::vector<int32_t>& order,
                         const std::vector<Box>& boxes, const std::vector<int32_t>& changed, bool boxesAreGroups) {
  TForm_Nembrix& f = *Form_Nembrix;
  const int w = image_.width(), h = image_.height();
  const vcl::TCanvas::DrawingState entry = c.State();
  // Where the objects reach now: those that did not change reach where they
  // did when they were drawn.
  const int32_t count = objectCount();
  reached_.resize(size_t(count));
  auto reachNow = [&](int32_t i) {
    Reached& r = reached_[size_t(i)];
    r.reach = ReachOf(std::as_const(ObjectArray)[i], InRoutFlags[i] != 0, entry.pen.Width, w, h, r.left, r.top,
                      r.right, r.bottom);
  };
  if (reachedKnown_) {
    for (int32_t i : changed)
      if (i < count) reachNow(i);
  } else {
    for (int32_t i : order) reachNow(i);
    reachedKnown_ = true;
  }
  scratch_.SetSize(w, h);
  DrawWorker worker{&scratch_, f.DrawPenWidth, f.SavedPenColor, false};
  DrawWorker* const outer = CurrentWorker;
  CurrentWorker = &worker;

  // The boxes drawn again on the scratch canvas, from transparent, by every
  // object that may reach into them, each group held to its rectangle so the
  // parts of the objects outside cost next to nothing.
  QImage& s = scratch_.Image();
  for (const Box& b : boxes)
    for (int y = b.top; y <= b.bottom; ++y)
      std::memset(s.scanLine(y) + size_t(b.left) * 4, 0, size_t(b.right - b.left + 1) * 4);
  const std::vector<Box> groups = boxesAreGroups ? boxes : groupsOf(boxes);
  // Besides, the state the whole drawing leaves, found on the scratch canvas
  // held to no pixel, while the boxes are drawn.
  LeftBehind left;
  auto leaves = [&] {
    scratch_.SetClip(0, 0, -1, -1);
    left = WhatDrawingLeaves(scratch_, entry, order, drawing.one, !drawing.holdsPoint || drawing.holdsPoint());
  };
  if (DrawIntoBoxes(scratch_, entry, worker.drawPenWidth, worker.savedPenColor, order, reached_.data(), groups,
                    drawing.one, leaves))
    notified_ = true;
  scratch_.ClearClip();
  CurrentWorker = outer;
  state_ = left.state;
  movedPen_ = left.movedPen;
  setPenColour_ = left.setPenColour, penColour_ = left.penColour;
  setPenWidth_ = left.setPenWidth, penWidth_ = left.drawPenWidth;

  // Into the layer, and the drawn extent of the rows they cover.
  for (const Box& b : boxes)
    for (int y = b.top; y <= b.bottom; ++y)
      std::memcpy(image_.scanLine(y) + size_t(b.left) * 4, s.constScanLine(y) + size_t(b.left) * 4,
                  size_t(b.right - b.left + 1) * 4);
  if (spans_.size() != size_t(h)) {
    spans_ = vcl::TCanvas::DrawnSpans(image_);
    return;
  }
  std::vector<uint8_t> rows(size_t(h), 0);
  for (const Box& b : boxes) std::fill(rows.begin() + b.top, rows.begin() + b.bottom + 1, uint8_t(1));
  for (int y = 0; y < h; ++y)
    if (rows[size_t(y)]) spans_[size_t(y)] = drawnSpan(image_, y);
}

namespace {

// The tiles of the picture to draw again, as rectangles that do not overlap:
// on each row of tiles the runs of marked ones, a run joined with the one
// below it while they span the same columns.
class DirtyTiles {
 public:
  static constexpr int kTile = 32;
  DirtyTiles(int width, int height)
      : width_(width), height_(height), columns_((width + kTile - 1) / kTile), rows_((height + kTile - 1) / kTile),
        marked_(size_t(std::max(columns_, 0)) * size_t(std::max(rows_, 0)), 0) {}
  void Mark(int left, int top, int right, int bottom) {
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, width_ - 1), bottom = std::min(bottom, height_ - 1);
    if (left > right || top > bottom) return;
    for (int ty = top / kTile; ty <= bottom / kTile; ++ty)
      for (int tx = left / kTile; tx <= right / kTile; ++tx) {
        uint8_t& m = marked_[size_t(ty) * size_t(columns_) + size_t(tx)];
        count_ += m == 0;
        m = 1;
      }
  }
  int64_t Count() const { return count_; }
  int64_t Tiles() const { return int64_t(marked_.size()); }
  std::vector<ObjectsLayer::Box> Rectangles() const {
    std::vector<ObjectsLayer::Box> out;
    std::vector<size_t> open;  // the rectangles of the row of tiles above, by their runs
    for (int ty = 0; ty < rows_; ++ty) {
      std::vector<size_t> next;
      const int top = ty * kTile, bottom = std::min(top + kTile, height_) - 1;
      for (int tx = 0; tx < columns_;) {
        if (!marked_[size_t(ty) * size_t(columns_) + size_t(tx)]) {
          ++tx;
          continue;
        }
        int end = tx;
        while (end + 1 < columns_ && marked_[size_t(ty) * size_t(columns_) + size_t(end + 1)]) ++end;
        const int left = tx * kTile, right = std::min((end + 1) * kTile, width_) - 1;
        size_t joined = out.size();
        for (size_t k : open)
          if (out[k].left == left && out[k].right == right && out[k].bottom == top - 1) joined = k;
        if (joined < out.size()) out[joined].bottom = bottom;
        else out.push_back(ObjectsLayer::Box{left, top, right, bottom}), joined = out.size() - 1;
        next.push_back(joined);
        tx = end + 1;
      }
      open = std::move(next);
    }
    return out;
  }

 private:
  int width_, height_, columns_, rows_;
  std::vector<uint8_t> marked_;
  int64_t count_ = 0;
};

// Whether a box lies inside the drawing area of a frame with room to spare:
// nothing of the object was held back by the area's edges or the picture's.
bool inside(const Reached& r, const Limits& limits, int width, int height) {
  const int right = std::min(limits.right, width) - 2, bottom = std::min(limits.bottom, height) - 2;
  return r.reach == Reach::Box && r.left >= 1 && r.top >= 1 && r.right <= right && r.bottom <= bottom;
}

// Whether an object is drawn by the same calls in two frames of the same
// scroll whose zoom or origin differ: its drawing rounds to the same pixels,
// with the same pen (`wide`: drawn with its rout's pen).
bool sameOnScreen(const DrawingObject& o, bool wide, const View& was, const View& now, const Limits& wasLimits,
                  const Limits& nowLimits) {
  if (wide && ScreenTraceWidths(o, was.zoom).zoomed != ScreenTraceWidths(o, now.zoom).zoomed) return false;
  const BaseRecord b = BasePixelsOf(o);
  switch (o.Type) {
    case ObjectType::Point: {
      const int32_t x = was.X(b.X1), y = was.Y(b.Y1);
      return x == now.X(b.X1) && y == now.Y(b.Y1) && wasLimits.Visible(x, y) == nowLimits.Visible(x, y);
    }
    case ObjectType::Line: {
      const ClippedLine a = ClipLine(was.ExactX(b.X1), was.ExactY(b.Y1), was.ExactX(b.X2), was.ExactY(b.Y2), wasLimits);
      const ClippedLine z = ClipLine(now.ExactX(b.X1), now.ExactY(b.Y1), now.ExactX(b.X2), now.ExactY(b.Y2), nowLimits);
      return a.visible == z.visible && (!a.visible || (a.x1 == z.x1 && a.y1 == z.y1 && a.x2 == z.x2 && a.y2 == z.y2));
    }
    case ObjectType::Circle: return SameArcVertices(b, was, now);
    default: return false;
  }
}

}  // namespace

bool ObjectsLayer::movesEverything(const Frame& was, const Frame& now) {
  const View v0 = was.view, v1 = now.view;
  const bool rescaled = v0.zoom != v1.zoom || v0.ox != v1.ox || v0.oy != v1.oy;
  if (!rescaled) return false;
  if (v0.sx != v1.sx || v0.sy != v1.sy) return true;
  // A point at window position x moves by k x + c, k = z1 / z0 - 1, and an
  // object rounds alike only where its points move by less than half a
  // pixel. Where that holds over less than half of the picture (a real zoom
  // or pan), most objects are to be drawn again: drawn whole.
  const double k = v1.zoom / v0.zoom - 1.0;
  auto stillLength = [&](double o0, double o1, int32_t scroll, int size) {
    const double c = (o0 - o1) * v1.zoom + scroll * k;
    if (k == 0.0) return std::fabs(c) < 0.5 ? double(size) : 0.0;
    const double a = (-0.5 - c) / k, b = (0.5 - c) / k;
    return std::max(0.0, std::min(std::max(a, b), double(size)) - std::max(std::min(a, b), 0.0));
  };
  const double still = stillLength(v0.ox, v1.ox, v0.sx, now.width) * stillLength(v0.oy, v1.oy, v0.sy, now.height);
  return !std::isfinite(k) || !(still * 2 >= double(now.width) * now.height);
}

bool ObjectsLayer::reframe(vcl::TCanvas& c, const Frame& now, const Drawing& drawing, const std::vector<int32_t>& order,
                           const std::vector<int32_t>& changed, const std::vector<Gone>& gone) {
  const TForm_Nembrix& f = *Form_Nembrix;
  const Frame was = frame_;
  const View v0 = was.view, v1 = now.view;
  if (!reachedKnown_ || changed.size() + gone.size() > 4096) return false;
  // Zoomed or panned, most objects round to other pixels; at the same scroll,
  // those that round to the same ones keep their picture.
  const bool rescaled = v0.zoom != v1.zoom || v0.ox != v1.ox || v0.oy != v1.oy;
  if (movesEverything(was, now)) return false;
  const int w = now.width, h = now.height;
  // Scrolled, every value rounded moves by the whole pixels of the scroll.
  const int64_t sx = int64_t(v0.sx) - v1.sx, sy = int64_t(v0.sy) - v1.sy;
  if (!(std::llabs(sx) < w && std::llabs(sy) < h)) return false;
  const int tx = int(sx), ty = int(sy);
  const bool shifted = tx != 0 || ty != 0;
  // Unscrolled, only the edges of the area and of the picture that moved may
  // cut an object otherwise.
  auto clearOfMovedEdges = [&](const Reached& b) {
    auto clear = [](int far, int before, int after) { return before == after || far < std::min(before, after) - 2; };
    return b.reach == Reach::Box && clear(b.right, was.limits.right, now.limits.right) &&
           clear(b.bottom, was.limits.bottom, now.limits.bottom) && clear(b.right, was.width, w) &&
           clear(b.bottom, was.height, h);
  };

  const int32_t n = objectCount(), kept = int32_t(std::min({records_.size(), selected_.size(), reached_.size()}));
  std::vector<uint8_t> shownNow(size_t(n), 0), changedNow(size_t(n), 0);
  for (int32_t i : order) shownNow[size_t(i)] = 1;
  for (int32_t i : changed)
    if (i < n) changedNow[size_t(i)] = 1;

  // Each object on the threads: where it reaches now, whether its picture is
  // the old one shifted, and if not, the rectangles to draw again.
  const int entryWidth = c.Pen.Width;
  const bool showRout = f.ShowRout != 0;
  std::vector<Reached> next(static_cast<size_t>(n));
  struct Part {
    std::vector<Box> boxes;
    bool anywhere = false;
  };
  const unsigned cores = std::thread::hardware_concurrency();
  const int threads = int(std::clamp<int64_t>(n / 4096, 1, std::min<unsigned>(cores == 0 ? 1 : cores, 8)));
  std::vector<Part> parts(static_cast<size_t>(threads));
  RunOnWorkers(threads, [&](int t) {
    Part& part = parts[size_t(t)];
    for (int32_t i = int32_t(int64_t(n) * t / threads), end = int32_t(int64_t(n) * (t + 1) / threads); i < end; ++i) {
      const DrawingObject& o = std::as_const(ObjectArray)[i];
      const bool inRout = InRoutFlags[i] != 0;
      Reached& r = next[size_t(i)];
      if (shownNow[size_t(i)]) r.reach = ReachOf(o, inRout, entryWidth, w, h, r.left, r.top, r.right, r.bottom);
      const bool shownBefore = i < kept && !selected_[size_t(i)];
      const Reached before = shownBefore ? reached_[size_t(i)] : Reached{};
      bool same = shownBefore && shownNow[size_t(i)] && !changedNow[size_t(i)];
      if (same && !shifted) same = clearOfMovedEdges(before) && clearOfMovedEdges(r);
      if (same && rescaled) same = sameOnScreen(o, inRout && showRout, v0, v1, was.limits, now.limits);
      // Scrolled: inside the drawing area in both frames, and drawn with a
      // thin pen (a wide pen or a filled point may round its rows elsewhere
      // in another place).
      if (same && shifted)
        same = inside(before, was.limits, was.width, was.height) && inside(r, now.limits, w, h) &&
               !(inRout && showRout) && o.Type != ObjectType::Point;
      if (same) continue;
      if (shownBefore) {
        if (before.reach == Reach::Anywhere) part.anywhere = true;
        if (before.reach == Reach::Box)
          part.boxes.push_back(Box{before.left + tx, before.top + ty, before.right + tx, before.bottom + ty});
      }
      if (r.reach == Reach::Anywhere) part.anywhere = true;
      if (r.reach == Reach::Box) part.boxes.push_back(Box{r.left, r.top, r.right, r.bottom});
    }
  });
  // The objects gone, and those past the count now.
  Part rest;
  for (const Gone& g : gone)
    if (g.shown) {
      if (g.reached.reach == Reach::Anywhere) rest.anywhere = true;
      if (g.reached.reach == Reach::Box)
        rest.boxes.push_back(Box{g.reached.left + tx, g.reached.top + ty, g.reached.right + tx, g.reached.bottom + ty});
    }
  for (int32_t i = n; i < kept; ++i)
    if (!selected_[size_t(i)]) {
      const Reached& r = reached_[size_t(i)];
      if (r.reach == Reach::Anywhere) rest.anywhere = true;
      if (r.reach == Reach::Box) rest.boxes.push_back(Box{r.left + tx, r.top + ty, r.right + tx, r.bottom + ty});
    }
  DirtyTiles tiles(w, h);
  parts.push_back(std::move(rest));
  for (const Part& part : parts) {
    if (part.anywhere) return false;
    for (const Box& b : part.boxes) tiles.Mark(b.left, b.top, b.right, b.bottom);
  }
  // What the old picture does not cover in the new one.
  if (tx > 0) tiles.Mark(0, 0, tx - 1, h - 1);
  if (ty > 0) tiles.Mark(0, 0, w - 1, ty - 1);
  if (was.width + tx < w) tiles.Mark(was.width + tx, 0, w - 1, h - 1);
  if (was.height + ty < h) tiles.Mark(0, was.height + ty, w - 1, h - 1);
  // Most of the picture to draw again: drawn whole instead.
  if (tiles.Count() * 5 > tiles.Tiles() * 2) return false;

  // The picture moved by the shift into one of the new size.
  if (shifted || w != was.width || h != was.height) {
    QImage moved(w, h, QImage::Format_RGB32);
    const QImage& old = image_;
    for (int y = 0; y < h; ++y) {
      uint32_t* to = reinterpret_cast<uint32_t*>(moved.scanLine(y));
      std::memset(to, 0, size_t(w) * 4);
      const int from = y - ty;
      if (from < 0 || from >= old.height()) continue;
      const int first = std::max(0, tx), last = std::min(w, old.width() + tx);
      if (first < last)
        std::memcpy(to + first, reinterpret_cast<const uint32_t*>(old.constScanLine(from)) + (first - tx),
                    size_t(last - first) * 4);
    }
    image_ = QImage();
    image_ = std::move(moved);
    spans_.clear();
    notified_ = true;
  }
  reached_ = std::move(next);
  frame_ = now;
  patch(c, drawing, order, tiles.Rectangles(), {}, true);
  return true;
}

}  // namespace draw
