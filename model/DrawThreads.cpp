// Many objects drawn on several threads: the target's rows cut into one band
// a thread, each band drawn in place by every object that may reach into it,
// in drawing order, so every pixel gets the writes one thread would give it.
#include <algorithm>
#include <barrier>
#include <climits>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "app/Nembrix1.h"
#include "model/DrawLayers.h"
#include "model/DrawSupport.h"
#include "model/WorkerThreads.h"

namespace draw {

namespace {

constexpr int kPenPositionUnset = INT_MIN;
constexpr int64_t kRowWork = 16;  // the work of a row with nothing on it
constexpr vcl::TColor kUnsetBrush = vcl::TColor(0x7E5A5A5A);  // no colour the program uses

// A canvas drawing into the pixels of `image` (which it does not own) within
// the rows [top, bottom).
void shareRows(vcl::TCanvas& c, QImage& image, int top, int bottom) {
  c.Image() = QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_RGB32);
  c.SetRowBand(top, bottom);
}

void release(vcl::TCanvas& c) {
  c.Image() = QImage();
  c.ClearRowBand();
}

}  // namespace

void DrawOneAt(vcl::TCanvas& c, int entryPenWidth, bool first, const std::function<void(int32_t)>& one, int32_t i) {
  c.Pen.Width = first ? entryPenWidth : 1;
  one(i);
}

LeftBehind WhatDrawingLeaves(vcl::TCanvas& alone, const vcl::TCanvas::DrawingState& entry,
                             const std::vector<int32_t>& order, const std::function<void(int32_t)>& one) {
  const TForm_Nembrix& f = *Form_Nembrix;
  LeftBehind left;
  left.state = entry;
  DrawWorker worker{&alone, f.DrawPenWidth, f.SavedPenColor, false};
  DrawWorker* const outer = CurrentWorker;
  CurrentWorker = &worker;
  vcl::TCanvas::DrawingState start = entry;
  start.penX = start.penY = kPenPositionUnset;
  start.brush.Color = kUnsetBrush;
  bool brushKnown = !f.ShowRout;  // only a routed point fills
  for (size_t k = order.size(); k-- > 0;) {
    const int32_t i = order[k];
    const bool last = k + 1 == order.size();
    const bool point = std::as_const(ObjectArray)[i].Type == ObjectType::Point;
    // Points fill but never move the pen nor save its colour; the other kinds
    // never fill.
    if (!last && (point ? brushKnown : left.movedPen && left.setPenColour)) continue;
    alone.SetState(start);
    worker.setSavedPenColor = false;
    DrawOneAt(alone, entry.pen.Width, k == 0, one, i);
    const vcl::TCanvas::DrawingState s = alone.State();
    if (last) left.state.pen = s.pen, left.setPenWidth = true, left.drawPenWidth = worker.drawPenWidth;
    if (!left.setPenColour && worker.setSavedPenColor) left.setPenColour = true, left.penColour = worker.savedPenColor;
    if (!left.movedPen && (s.penX != kPenPositionUnset || s.penY != kPenPositionUnset))
      left.movedPen = true, left.state.penX = s.penX, left.state.penY = s.penY;
    if (!brushKnown && s.brush.Color != kUnsetBrush) brushKnown = true, left.state.brush = s.brush;
    if (left.movedPen && left.setPenColour && brushKnown) break;
  }
  CurrentWorker = outer;
  return left;
}

bool DrawOnThreads(const std::vector<int32_t>& order, const std::function<void(int32_t)>& one, Reached* reached) {
  TForm_Nembrix& f = *Form_Nembrix;
  vcl::TCanvas& target = *f.Canvas();
  const unsigned cores = std::thread::hardware_concurrency();
  const int threads = int(std::min<size_t>({cores == 0 ? 1u : cores, 8u, order.size()}));
  if (threads <= 1 || int64_t(order.size()) < ThreadedFrom || target.IsPrinter() || target.Image().isNull()) {
    for (int32_t i : order) one(i);
    return false;
  }
  const vcl::TCanvas::DrawingState entry = target.State();
  QImage& image = target.Image();
  const int width = image.width(), height = image.height();
  const size_t n = order.size();

  // The rows each object may reach (none: top > bottom), and per thread the
  // work of the objects spread over their rows, to cut the bands by: kept as
  // the change from one row to the next.
  struct Rows {
    int top, bottom;
  };
  struct Band {
    vcl::TCanvas canvas;
    DrawWorker worker;
    std::vector<int64_t> work;
    int top = 0, bottom = 0;
    uint64_t notifications = 0;
  };
  static std::vector<Rows> rows;
  static std::vector<std::unique_ptr<Band>> bands;
  rows.resize(n);
  while (bands.size() < size_t(threads)) bands.push_back(std::make_unique<Band>());

  // Cuts the rows into bands of about equal work; runs once, between the two
  // halves of every thread's part.
  auto cut = [&]() noexcept {
    std::vector<int64_t>& work = bands[0]->work;  // the work of each row, all threads'
    int64_t total = 0, perRow = 0;
    for (int y = 0; y < height; ++y) {
      for (int t = 0; t < threads; ++t) perRow += bands[size_t(t)]->work[size_t(y)];
      work[size_t(y)] = perRow;
      total += perRow;
    }
    int64_t sum = 0;
    int y = 0;
    for (int t = 0; t < threads; ++t) {
      Band& b = *bands[size_t(t)];
      b.top = y;
      const int64_t goal = t + 1 == threads ? INT64_MAX : total / threads * (t + 1);
      while (y < height && sum < goal) sum += work[size_t(y++)];
      b.bottom = t + 1 == threads ? height : y;
    }
  };
  std::barrier sync(threads, cut);

  // Besides pixels, what the last objects left, found on a canvas that takes
  // none, on one more thread.
  static vcl::TCanvas alone;
  shareRows(alone, image, 0, 0);
  LeftBehind left;
  auto run = [&](int t) {
    if (t == threads) {
      left = WhatDrawingLeaves(alone, entry, order, one);
      return;
    }
    Band& band = *bands[size_t(t)];
    // A row's worth of work in every row, so a drawing without boxes is cut evenly.
    band.work.assign(size_t(height) + 1, 0);
    if (t == 0) band.work[0] = kRowWork;
    for (size_t k = n * size_t(t) / size_t(threads), end = n * size_t(t + 1) / size_t(threads); k < end; ++k) {
      const int32_t i = order[k];
      int left = 0, top = 0, right = 0, bottom = 0, pen = 1;
      const Reach reach = ReachOf(std::as_const(ObjectArray)[i], InRoutFlags[i] != 0, entry.pen.Width, width, height,
                                  left, top, right, bottom, &pen);
      if (reached) reached[i] = Reached{reach, left, top, right, bottom};
      switch (reach) {
        case Reach::Nothing: rows[k] = Rows{INT_MAX, INT_MIN}; break;
        case Reach::Anywhere: rows[k] = Rows{INT_MIN, INT_MAX}; break;
        case Reach::Box: {
          rows[k] = Rows{top, bottom};
          // About the pixels of the outline, and for a wide pen the rows of
          // each step of it too.
          const int64_t work = (16 + int64_t(bottom - top) + (right - left)) * (8 + pen) * kRowWork / 8;
          const int64_t each = work / (bottom - top + 1) + 1;
          band.work[size_t(top)] += each;
          band.work[size_t(bottom) + 1] -= each;
        }
      }
    }
    sync.arrive_and_wait();

    shareRows(band.canvas, image, band.top, band.bottom);
    band.worker = DrawWorker{&band.canvas, f.DrawPenWidth, f.SavedPenColor, false};
    band.notifications = band.canvas.Notifications();
    CurrentWorker = &band.worker;
    if (band.top < band.bottom)
      for (size_t k = 0; k < n; ++k)
        if (rows[k].top < band.bottom && rows[k].bottom >= band.top)
          DrawOneAt(band.canvas, entry.pen.Width, k == 0, one, order[k]);
    CurrentWorker = nullptr;
  };
  RunOnWorkers(threads + 1, run);

  bool drawn = false;
  for (int t = 0; t < threads; ++t) {
    Band& b = *bands[size_t(t)];
    drawn = drawn || b.canvas.Notifications() != b.notifications;
    release(b.canvas);
  }
  if (drawn) target.NotifyChanged();

  release(alone);
  target.SetState(left.state);
  if (left.setPenColour) f.SavedPenColor = left.penColour;
  if (left.setPenWidth) f.DrawPenWidth = left.drawPenWidth;
  return true;
}

namespace {

bool meets(const Reached& r, const ObjectsLayer::Box& b) {
  return r.reach == Reach::Anywhere ||
         (r.reach == Reach::Box && r.left <= b.right && b.left <= r.right && r.top <= b.bottom && b.top <= r.bottom);
}

// Draws the objects at `positions` of `order` into the rectangles of `groups`
// that lie in the rows [top, bottom) on c, from the state it has.
void drawIntoGroups(vcl::TCanvas& c, DrawWorker& worker, int entryPenWidth, const std::vector<int32_t>& order,
                    const std::vector<size_t>& positions, const Reached* reached,
                    const std::vector<ObjectsLayer::Box>& groups, const std::function<void(int32_t)>& one, int top,
                    int bottom) {
  size_t held = groups.size();  // the rectangle the canvas is held to
  for (size_t k : positions) {
    const int32_t i = order[k];
    const Reached& r = reached[i];
    const vcl::TCanvas::DrawingState before = c.State();
    const DrawWorker fields = worker;
    bool again = false;
    for (size_t g = 0; g < groups.size(); ++g) {
      const ObjectsLayer::Box& b = groups[g];
      if (b.bottom < top || b.top >= bottom || !meets(r, b)) continue;
      // An object reaching into several rectangles is drawn into each from
      // the same state.
      if (again) c.SetState(before), worker = fields;
      if (held != g) c.SetClip(b.left, b.top, b.right, b.bottom), held = g;
      DrawOneAt(c, entryPenWidth, k == 0, one, i);
      again = true;
    }
  }
  c.ClearClip();
}

}  // namespace

int64_t BoxesThreadedFrom = 96;

bool DrawIntoBoxes(vcl::TCanvas& canvas, const vcl::TCanvas::DrawingState& entry, int32_t drawPenWidth,
                   int32_t savedPenColor, const std::vector<int32_t>& order, const Reached* reached,
                   const std::vector<ObjectsLayer::Box>& groups, const std::function<void(int32_t)>& one,
                   const std::function<void()>& alongside) {
  using Box = ObjectsLayer::Box;
  QImage& image = canvas.Image();
  const int height = image.height();
  // The objects that reach into a rectangle, in order.
  static std::vector<size_t> reaching;
  reaching.clear();
  for (size_t k = 0; k < order.size(); ++k) {
    const Reached& r = reached[order[k]];
    if (r.reach == Reach::Nothing) continue;
    for (const Box& b : groups)
      if (meets(r, b)) {
        reaching.push_back(k);
        break;
      }
  }
  // The rows the rectangles cover, each once.
  std::vector<int> covered;
  {
    std::vector<uint8_t> row(size_t(std::max(height, 0)), 0);
    for (const Box& b : groups)
      for (int y = std::max(b.top, 0); y <= b.bottom && y < height; ++y) row[size_t(y)] = 1;
    for (int y = 0; y < height; ++y)
      if (row[size_t(y)]) covered.push_back(y);
  }
  const unsigned cores = std::thread::hardware_concurrency();
  // About 32 objects a thread at least: fewer are not worth waking one for.
  const size_t perThread = size_t(std::max<int64_t>(BoxesThreadedFrom / 3, 1));
  const int threads =
      int(std::min<size_t>({cores == 0 ? 1u : cores, 8u, reaching.size() / perThread + 1, covered.size()}));
  const uint64_t entryNotifications = canvas.Notifications();
  if (threads <= 1 || int64_t(order.size()) < ThreadedFrom || int64_t(reaching.size()) < BoxesThreadedFrom ||
      canvas.IsPrinter() || image.isNull()) {
    alongside();
    DrawWorker worker{&canvas, drawPenWidth, savedPenColor, false};
    DrawWorker* const outer = CurrentWorker;
    CurrentWorker = &worker;
    canvas.SetState(entry);
    drawIntoGroups(canvas, worker, entry.pen.Width, order, reaching, reached, groups, one, 0, INT_MAX);
    CurrentWorker = outer;
    return canvas.Notifications() != entryNotifications;
  }

  struct Band {
    vcl::TCanvas canvas;
    DrawWorker worker;
    int top = 0, bottom = 0;
    uint64_t notifications = 0;
  };
  static std::vector<std::unique_ptr<Band>> bands;
  while (bands.size() < size_t(threads)) bands.push_back(std::make_unique<Band>());
  // Bands of about as many covered rows each.
  for (int t = 0; t < threads; ++t) {
    Band& b = *bands[size_t(t)];
    b.top = t == 0 ? 0 : covered[covered.size() * size_t(t) / size_t(threads)];
    b.bottom = t + 1 == threads ? height : covered[covered.size() * size_t(t + 1) / size_t(threads)];
  }
  RunOnWorkers(threads + 1, [&](int t) {
    if (t == threads) return alongside();
    Band& band = *bands[size_t(t)];
    shareRows(band.canvas, image, band.top, band.bottom);
    band.worker = DrawWorker{&band.canvas, drawPenWidth, savedPenColor, false};
    band.notifications = band.canvas.Notifications();
    band.canvas.SetState(entry);
    DrawWorker* const outer = CurrentWorker;
    CurrentWorker = &band.worker;
    drawIntoGroups(band.canvas, band.worker, entry.pen.Width, order, reaching, reached, groups, one, band.top,
                   band.bottom);
    CurrentWorker = outer;
  });
  bool notified = false;
  for (int t = 0; t < threads; ++t) {
    Band& b = *bands[size_t(t)];
    notified = notified || b.canvas.Notifications() != b.notifications;
    release(b.canvas);
  }
  return notified;
}

}  // namespace draw
