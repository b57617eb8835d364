// The cached layers of the work area and the digests of what each is drawn
// from: records, links and flags of the drawing, the view, the window's
// layout and every setting the pens read.
#include "model/DrawLayers.h"

#include <algorithm>
#include <climits>
#include <cmath>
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
  return vcl::TCanvas::FastRaster && f.ZoomFactor == f.LastMoveZoomFactor && !ScrolledSinceLastMove() &&
         !f.Canvas()->IsPrinter();
}

uint64_t UnselectedObjectsKey() {
  const TForm_Nembrix& f = *Form_Nembrix;
  KeyHash h;
  for (const DepthLevel& d : DepthLevels) h.Value(d.depth), h.Value(d.used);
  h.Value(CurrentDesignAttributes.MaterialThickness);
  hashView(h);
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

Reach ReachOf(const DrawingObject& o, bool inRout, int entryPenWidth, int w, int h, int& left, int& top, int& right,
              int& bottom) {
  const TForm_Nembrix& f = *Form_Nembrix;
  if (o.Type == ObjectType::Spline || o.Type == ObjectType::RotatedSpline) return Reach::Anywhere;
  if (o.Type != ObjectType::Point && o.Type != ObjectType::Line && o.Type != ObjectType::Circle) return Reach::Nothing;
  const View v = CurrentView();
  const double p = Converter.PixelsPerUnit;
  int pen = entryPenWidth > 1 ? entryPenWidth : 1;
  if (inRout && f.ShowRout) pen = std::max(pen, ScreenTraceWidths(o).zoomed);
  const double m = pen / 2.0 + 4.0;
  double x0, y0, x1, y1;
  if (o.Type == ObjectType::Circle) {
    const double cx = v.ExactX(o.X3 * p), cy = v.ExactY(o.Y3 * p), r = std::fabs(o.Radius * p * v.zoom);
    x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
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
  if (known) {
    for (int32_t i : written) records_[size_t(i)] = std::as_const(ObjectArray)[i];
    for (int32_t i = 0; i < both; ++i)
      if (selected_[size_t(i)]) records_[size_t(i)] = std::as_const(ObjectArray)[i];
    for (int32_t i = both; i < n; ++i) records_[size_t(i)] = std::as_const(ObjectArray)[i];
  } else {
    for (int32_t i = 0; i < n; ++i) records_[size_t(i)] = std::as_const(ObjectArray)[i];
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
  const bool known = ObjectArray.ChangedSince(
      mark_, [&](int32_t i) { written.push_back(i); },
      [&](int32_t k) {
        removals.push_back(k);
        // The indices written before are numbered as after the removal.
        size_t w = 0;
        for (int32_t i : written)
          if (i != k) written[w++] = i > k ? i - 1 : i;
        written.resize(w);
      });
  if (!known || removals.size() > kMostRemovals) return false;
  for (int32_t k : removals) {
    if (k < 0 || size_t(k) >= records_.size()) continue;
    const size_t at = size_t(k);
    if (at < selected_.size() && at < inRout_.size())
      gone.push_back(Gone{records_[at], !selected_[at], inRout_[at] != 0});
    records_.erase(records_.begin() + std::ptrdiff_t(at));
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
                                  std::vector<int32_t>& out) const {
  const int32_t both = std::min(n, was);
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

void ObjectsLayer::drawWithColoursAside(vcl::TCanvas& c, uint64_t key, const Drawing& drawing) {
  const uint64_t full = fullKey(c, key);
  bool redraw = !valid_ || full != key_;
  std::vector<Box> boxes;
  std::vector<int32_t> changed;
  if (!redraw) {
    // The objects whose picture on the layer changed: their old and new boxes.
    std::vector<int32_t> written;
    std::vector<Gone> gone;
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
      if (getenv("NB_DIAG") && changed.size() < 4) fprintf(stderr, "  changed %d sel %d/%d inRout %d/%d rn %d/%d rec %d\n", i, i < was ? selected_[size_t(i)] : -1, SelectedFlags[i], i < was ? inRout_[size_t(i)] : -1, InRoutFlags[i], i < was ? routNumbers_[size_t(i)] : -9, RoutNumbers[i], i < was ? std::memcmp(&records_[size_t(i)], &std::as_const(ObjectArray)[i], kRecordBytes) : -9);
      changed.push_back(i);
      if (before) add(records_[size_t(i)], inRout_[size_t(i)] != 0);
      if (now) add(std::as_const(ObjectArray)[i], InRoutFlags[i] != 0);
      // Many changes, or a large part of the picture: drawn whole.
      if (boxes.size() > 256 || area > int64_t(w) * h / 3) redraw = true;
    };
    for (const Gone& g : gone)
      if (g.shown && !redraw) add(g.record, g.inRout);
    std::vector<int32_t> candidates;
    if (followed) {
      mayHaveChanged(n, was, written, candidates);
      for (int32_t i : candidates)
        if (!redraw) consider(i);
    } else {
      for (int32_t i = 0, end = std::max(n, was); i < end && !redraw; ++i) consider(i);
    }
  }
  if (!redraw && changed.empty() && boxes.empty()) {
    // Only objects the layer does not show changed.
    update(changed);
    last_ = Update::Kept;
    layOver(c);
    return;
  }
  const std::vector<int32_t>& order = drawing.order();
  if (redraw || order.empty()) {
    // Cleared while the threads work out where the objects reach.
    begin(c, full, false);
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
    const bool inBands = drawing.all(order, reached_.data(), [&c] { c.ClearLayerNow(); }, [&](int band, int top, int bottom) {
      const QImage& layer = drawingOn.Image();
      vcl::TCanvas::DrawnSpans(layer, top, bottom, spans_);
      vcl::TCanvas::LayRows(under, stride, layer, &spans_, top, bottom, &laid_[band]);
    });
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
    update(changed);
    last_ = Update::Patched;
  }
  layOver(c);
}

void ObjectsLayer::update(const std::vector<int32_t>& changed) {
  // The records of the objects the layer shows are kept current; those of
  // selected objects are not compared and may be left as they were.
  const int32_t n = objectCount();
  records_.resize(size_t(n));
  for (int32_t i : changed)
    if (i < n) records_[size_t(i)] = std::as_const(ObjectArray)[i];
  selected_.assign(SelectedFlags, SelectedFlags + n);
  inRout_.assign(InRoutFlags, InRoutFlags + n);
  routNumbers_.assign(RoutNumbers, RoutNumbers + n);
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
                         const std::vector<Box>& boxes, const std::vector<int32_t>& changed) {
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
  const std::vector<Box> groups = groupsOf(boxes);
  // Besides, the state the whole drawing leaves, found on the scratch canvas
  // held to no pixel, while the boxes are drawn.
  LeftBehind left;
  auto leaves = [&] {
    scratch_.SetClip(0, 0, -1, -1);
    left = WhatDrawingLeaves(scratch_, entry, order, drawing.one);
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
  if (spans_.size() != size_t(h)) spans_ = vcl::TCanvas::DrawnSpans(image_);
  for (const Box& b : boxes)
    for (int y = b.top; y <= b.bottom; ++y) spans_[size_t(y)] = drawnSpan(image_, y);
}

}  // namespace draw
