// Many objects drawn on several threads: the target's rows cut into bands,
// each band drawn in place by every object that may reach into it, in drawing
// order, so every pixel gets the writes one thread would give it.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "app/Nembrix1.h"
#include "render/DrawLayers.h"
#include "render/DrawSupport.h"
#include "render/WorkerThreads.h"

namespace draw {

namespace {

constexpr int kPenPositionUnset = INT_MIN;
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

// Brings the record of object i toward the cache, both lines it may cover.
constexpr size_t kRecordsAhead = 8;
void prefetchRecord(int32_t i) {
  const char* const record = reinterpret_cast<const char*>(&std::as_const(ObjectArray)[i]);
  __builtin_prefetch(record);
  __builtin_prefetch(record + sizeof(DrawingObject) - 1);
}

}  // namespace

void DrawOneAt(vcl::TCanvas& c, int entryPenWidth, bool first, const std::function<void(int32_t)>& one, int32_t i) {
  c.Pen.Width = first ? entryPenWidth : 1;
  one(i);
}

LeftBehind WhatDrawingLeaves(vcl::TCanvas& alone, const vcl::TCanvas::DrawingState& entry,
                             const std::vector<int32_t>& order, const std::function<void(int32_t)>& one,
                             bool holdsPoint) {
  const TForm_Nembrix& f = *Form_Nembrix;
  LeftBehind left;
  left.state = entry;
  DrawWorker worker{&alone, f.DrawPenWidth, f.SavedPenColor, false};
  DrawWorker* const outer = CurrentWorker;
  CurrentWorker = &worker;
  vcl::TCanvas::DrawingState start = entry;
  start.penX = start.penY = kPenPositionUnset;
  start.brush.Color = kUnsetBrush;
  bool brushKnown = !f.ShowRout || !holdsPoint;  // only a routed point fills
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

bool DrawOnThreads(const std::vector<int32_t>& order, const std::function<void(int32_t)>& one, Reached* reached,
                   const PrepareRows& prepare, const BandDone& done) {
  TForm_Nembrix& f = *Form_Nembrix;
  vcl::TCanvas& target = *f.Canvas();
  const unsigned cores = std::thread::hardware_concurrency();
  const int threads = int(std::min<size_t>({cores == 0 ? 1u : cores, 8u, order.size()}));
  if (threads <= 1 || int64_t(order.size()) < ThreadedFrom || target.IsPrinter() || target.Image().isNull()) {
    if (prepare) prepare(0, target.Image().height());
    for (int32_t i : order) one(i);
    return false;
  }
  const vcl::TCanvas::DrawingState entry = target.State();
  QImage& image = target.Image();
  const int width = image.width(), height = image.height();
  const size_t n = order.size();

  // A band a thread, its rows chosen once it is known where the objects
  // reach, so that each band holds about as much to draw (bands of equal rows
  // over a drawing that leaves the top and bottom of the window empty left
  // some threads with little to do). An object that reaches into two bands is
  // drawn in both, so more bands than threads cost more than they even out.
  const int bandCount = std::min({threads, kMostBands, std::max(height, 1)});
  int tops[kMostBands + 1];  // band b: rows [tops[b], tops[b + 1])

  // The order in chunks. First, whichever thread takes a chunk works out
  // where its objects reach and adds what drawing them costs to the rows they
  // reach into; the thread through with the last chunk cuts the rows into
  // bands. Then, chunk by chunk again, each band gets the positions, in order,
  // of the objects that reach into its rows. No band waits for all of them:
  // it goes through the chunks in order and waits only for one still being
  // listed.
  constexpr size_t kChunk = 1024;
  const size_t chunks = (n + kChunk - 1) / kChunk;
  // An object listed for a band: its position in the order and the rows it
  // reaches, so that a piece of the band passes over the objects outside its
  // rows reading the list alone, in order.
  struct Listed {
    uint32_t k;
    int32_t top, bottom;
  };
  static std::vector<std::vector<Listed>> lists;  // chunk c, band b: lists[c * bandCount + b]
  if (lists.size() < chunks * size_t(bandCount)) lists.resize(chunks * size_t(bandCount));
  static std::vector<Reached> reaches;  // by position in the order
  reaches.resize(n);
  // What drawing costs from each row on, as a thread found it: the cost of an
  // object spread evenly over its rows, added at its top and taken off below
  // its bottom.
  static std::vector<double> rowCosts[8];
  for (int t = 0; t < threads; ++t) rowCosts[t].assign(size_t(height) + 1, 0.0);
  const std::unique_ptr<std::atomic<uint32_t>[]> ready(new std::atomic<uint32_t>[chunks]());
  std::atomic<size_t> nextChunk{0}, chunksReached{0}, nextList{0};
  std::atomic<uint32_t> planned{0};
  double load[kMostBands] = {};  // what each band has to draw, as estimated
  std::atomic<size_t> bandObjects[kMostBands] = {};  // the objects listed for each band so far
  auto reachChunk = [&](size_t c, std::vector<double>& costs) {
    const size_t first = c * kChunk, end = std::min(n, first + kChunk);
    for (size_t k = first; k < end; ++k) {
      const int32_t i = order[k];
      Reached& r = reaches[k];
      int pen = 1;
      r.reach = ReachOf(std::as_const(ObjectArray)[i], InRoutFlags[i] != 0, entry.pen.Width, width, height, r.left,
                        r.top, r.right, r.bottom, &pen);
      if (r.reach == Reach::Nothing) continue;
      const int top = r.reach == Reach::Box ? r.top : 0, bottom = r.reach == Reach::Box ? r.bottom : height - 1;
      const int across = r.reach == Reach::Box ? r.right - r.left + 1 : width;
      // A call and the vertices of a turn, then the pen's pixels along the box.
      const double cost = 64.0 + double(across + bottom - top + 1) * (pen > 1 ? 1.0 + pen / 2.0 : 1.0);
      const double perRow = cost / double(bottom - top + 1);
      costs[size_t(top)] += perRow;
      costs[size_t(bottom) + 1] -= perRow;
    }
    // Copied by object once the chunk's are all written: read back at once,
    // a reach would wait for the stores of its fields one by one.
    if (reached)
      for (size_t k = first; k < end; ++k) reached[order[k]] = reaches[k];
  };
  // The bands are drawn as pieces: at first a piece a band. A thread done
  // with its pieces while another still draws asks that one to share: at the
  // next object it draws, the other keeps the upper rows of its piece and
  // hands on the lower ones as a new piece that starts at that object. Each
  // pixel still gets its objects in order: those before the object from the
  // first thread, the rest from the second. So the threads end together even
  // when some of them draw slower than others. Each piece lies on cache lines
  // of its own, and what other threads read of it on one apart from its
  // canvas, which its thread writes at every step.
  static constexpr uint32_t kNotAsked = 0, kAsked = 1, kShared = 2, kDeclined = 3;
  struct alignas(64) Piece {
    vcl::TCanvas canvas;
    DrawWorker worker;
    uint64_t notifications = 0;
    int band = 0, top = 0, bottom = 0;  // draws the band's objects in rows [top, bottom)
    size_t chunk = 0, at = 0;           // from this object of the band's lists on
    size_t before = 0;                  // the band's objects before that one
    bool taken = false, drawing = false, whole = false;  // whole: not to be shared
    alignas(64) std::atomic<size_t> drawn{0};  // the band's objects passed, as last told
    std::atomic<uint32_t> asked{0};     // kNotAsked, kAsked, kShared or kDeclined
    // Set to draw band b's objects in rows [from, to), from object `atObject`
    // of chunk `atChunk` of its lists on, `passed` of them passed before it;
    // not yet taken.
    void Start(int b, int from, int to, size_t atChunk, size_t atObject, size_t passed) {
      band = b, top = from, bottom = to;
      chunk = atChunk, at = atObject, before = passed;
      taken = drawing = whole = false;
      drawn.store(passed, std::memory_order_relaxed);
      asked.store(kNotAsked, std::memory_order_relaxed);
    }
  };
  static std::vector<std::unique_ptr<Piece>> pieces;
  while (pieces.size() < size_t(kMostBands)) pieces.push_back(std::make_unique<Piece>());
  int pieceCount = bandCount;
  // Rows cut where the cost so far reaches each band's share of the whole,
  // each band at least a row.
  auto planBands = [&] {
    std::vector<double>& cost = rowCosts[0];  // by row, once summed
    for (int t = 1; t < threads; ++t)
      for (size_t y = 0; y <= size_t(height); ++y) cost[y] += rowCosts[t][y];
    double running = 0.0, total = 0.0;
    for (size_t y = 0; y < size_t(height); ++y) {
      running += cost[y];
      cost[y] = std::max(running, 0.0);
      total += cost[y];
    }
    tops[0] = 0, tops[bandCount] = height;
    if (total > 0.0) {
      double upTo = 0.0;
      int b = 1;
      for (int y = 0; y < height && b < bandCount; ++y) {
        upTo += cost[size_t(y)];
        while (b < bandCount && upTo >= total * b / bandCount) tops[b++] = y + 1;
      }
      for (; b < bandCount; ++b) tops[b] = height;
    } else {
      for (int b = 1; b < bandCount; ++b) tops[b] = int(int64_t(height) * b / bandCount);
    }
    for (int b = 1; b < bandCount; ++b) tops[b] = std::max(tops[b], tops[b - 1] + 1);
    for (int b = bandCount - 1; b > 0; --b) tops[b] = std::min(tops[b], tops[b + 1] - 1);
    for (int b = 0; b < bandCount; ++b) {
      load[b] = 0.0;
      for (int y = tops[b]; y < tops[b + 1]; ++y) load[b] += cost[size_t(y)];
    }
    // A piece a band to begin with.
    for (int b = 0; b < bandCount; ++b) pieces[size_t(b)]->Start(b, tops[b], tops[b + 1], 0, 0, 0);
    planned.store(1, std::memory_order_release);
    planned.notify_all();
  };
  auto listChunk = [&](size_t c) {
    std::vector<Listed>* const list = &lists[c * size_t(bandCount)];
    for (int b = 0; b < bandCount; ++b) list[b].clear();
    for (size_t k = c * kChunk, end = std::min(n, k + kChunk); k < end; ++k) {
      const Reached& r = reaches[k];
      if (r.reach == Reach::Nothing) continue;
      int first = 0, last = bandCount - 1;
      if (r.reach == Reach::Box) {
        while (first < last && tops[first + 1] <= r.top) ++first;
        while (last > first && tops[last] > r.bottom) --last;
      }
      const Listed listed = r.reach == Reach::Box ? Listed{uint32_t(k), r.top, r.bottom}
                                                  : Listed{uint32_t(k), INT32_MIN, INT32_MAX};
      for (int b = first; b <= last; ++b) list[b].push_back(listed);
    }
    for (int b = 0; b < bandCount; ++b)
      if (!list[b].empty()) bandObjects[b].fetch_add(list[b].size(), std::memory_order_relaxed);
    ready[c].store(1, std::memory_order_release);
    ready[c].notify_all();
  };

  // What a piece has left to draw, as estimated: its band's share of the
  // cost, by the objects not yet passed and the rows it holds.
  auto left = [&](const Piece& piece) {
    const size_t objects = bandObjects[piece.band].load(std::memory_order_relaxed);
    const size_t passed = std::min(piece.drawn.load(std::memory_order_relaxed), objects);
    const int rows = std::max(tops[piece.band + 1] - tops[piece.band], 1);
    return load[piece.band] * double(objects - passed) / double(std::max<size_t>(objects, 1)) *
           double(piece.bottom - piece.top) / rows;
  };
  std::mutex taking;  // guards the pieces' count and their taken, drawing and whole flags
  auto takePiece = [&]() {
    std::lock_guard<std::mutex> lock(taking);
    int best = -1;
    for (int p = 0; p < pieceCount; ++p)
      if (!pieces[size_t(p)]->taken && (best < 0 || left(*pieces[size_t(p)]) > left(*pieces[size_t(best)]))) best = p;
    if (best >= 0) pieces[size_t(best)]->taken = pieces[size_t(best)]->drawing = true;
    return best;
  };
  // Asks the piece with the most left to share; false when none can.
  auto askToShare = [&]() {
    Piece* most = nullptr;
    {
      std::lock_guard<std::mutex> lock(taking);
      if (pieceCount == kMostBands) return false;
      double mostLeft = 0.0;
      for (int p = 0; p < pieceCount; ++p) {
        Piece& piece = *pieces[size_t(p)];
        if (!piece.drawing || piece.whole || piece.bottom - piece.top < 2) continue;
        const size_t objects = bandObjects[piece.band].load(std::memory_order_relaxed);
        if (objects - std::min(piece.drawn.load(std::memory_order_relaxed), objects) < size_t(SharedFrom)) continue;
        if (!most || left(piece) > mostLeft) most = &piece, mostLeft = left(piece);
      }
      if (!most) return false;
      uint32_t notAsked = kNotAsked;
      if (!most->asked.compare_exchange_strong(notAsked, kAsked, std::memory_order_acq_rel)) return true;
    }
    // The piece answers at its next object, or when it ends.
    while (most->asked.load(std::memory_order_acquire) == kAsked) most->asked.wait(kAsked, std::memory_order_acquire);
    uint32_t shared = kShared;
    most->asked.compare_exchange_strong(shared, kNotAsked, std::memory_order_acq_rel);
    return true;
  };
  // The piece gives its lower rows, from the row where what is left of its
  // rows' cost is cut in half, to a new piece that starts at the object
  // `at` of chunk `chunk`; false when it holds too few rows or pieces run out.
  auto share = [&](Piece& piece, size_t chunk, size_t at, size_t passed) {
    const std::vector<double>& cost = rowCosts[0];
    double all = 0.0;
    for (int y = piece.top; y < piece.bottom; ++y) all += cost[size_t(y)];
    int cut = piece.top + 1;
    for (double upTo = cost[size_t(piece.top)]; cut < piece.bottom - 1 && upTo < all / 2; ++cut) upTo += cost[size_t(cut)];
    std::lock_guard<std::mutex> lock(taking);
    if (pieceCount == kMostBands || cut <= piece.top || cut >= piece.bottom) {
      piece.whole = true;
      return false;
    }
    pieces[size_t(pieceCount)]->Start(piece.band, cut, piece.bottom, chunk, at, passed);
    ++pieceCount;
    piece.bottom = cut;
    piece.canvas.SetRowBand(piece.top, piece.bottom);
    return true;
  };
  auto drawPiece = [&](int p) {
    Piece& piece = *pieces[size_t(p)];
    shareRows(piece.canvas, image, piece.top, piece.bottom);
    piece.worker = DrawWorker{&piece.canvas, f.DrawPenWidth, f.SavedPenColor, false};
    piece.notifications = piece.canvas.Notifications();
    CurrentWorker = &piece.worker;
    // A band's first piece, before it draws, prepares the band's rows; a
    // piece shared from it later starts on rows prepared already.
    if (prepare && p < bandCount) prepare(tops[p], tops[p + 1]);
    size_t passed = piece.before;
    for (size_t c = piece.chunk; c < chunks; ++c) {
      while (ready[c].load(std::memory_order_acquire) == 0) ready[c].wait(0, std::memory_order_acquire);
      const std::vector<Listed>& list = lists[c * size_t(bandCount) + size_t(piece.band)];
      for (size_t j = c == piece.chunk ? piece.at : 0; j < list.size(); ++j, ++passed) {
        if (piece.asked.load(std::memory_order_relaxed) == kAsked ||
            (ShareEvery > 0 && passed > piece.before && (passed - piece.before) % size_t(ShareEvery) == 0 &&
             !piece.whole)) {
          const bool asked = piece.asked.load(std::memory_order_acquire) == kAsked;
          const bool shared = share(piece, c, j, passed);
          if (asked) {
            piece.asked.store(shared ? kShared : kDeclined, std::memory_order_release);
            piece.asked.notify_all();
          }
        }
        piece.drawn.store(passed, std::memory_order_relaxed);
        // An object whose box lies outside the piece's rows sets none of them.
        const Listed& listed = list[j];
        if (listed.bottom < piece.top || listed.top >= piece.bottom) continue;
        // A band's objects lie apart in the table: the record of one a few
        // ahead is asked for while this one is drawn.
        if (j + kRecordsAhead < list.size()) prefetchRecord(order[list[j + kRecordsAhead].k]);
        DrawOneAt(piece.canvas, entry.pen.Width, listed.k == 0, one, order[listed.k]);
      }
    }
    {
      std::lock_guard<std::mutex> lock(taking);
      piece.drawing = false;
    }
    // A thread that asked before the end is told no.
    if (piece.asked.exchange(kDeclined, std::memory_order_acq_rel) == kAsked) piece.asked.notify_all();
    CurrentWorker = nullptr;
    if (done) done(p, piece.top, piece.bottom);
  };

  // Besides pixels, what the last objects left, found on a canvas that takes
  // none, by the first thread through with the lists (the others share its
  // band's rows meanwhile).
  static vcl::TCanvas alone;
  shareRows(alone, image, 0, 0);
  LeftBehind leftBehind;
  std::atomic<bool> leftTaken{false};
  if (chunks == 0) planBands();
  RunOnWorkers(threads, [&](int t) {
    for (size_t c; (c = nextChunk.fetch_add(1, std::memory_order_relaxed)) < chunks;) {
      reachChunk(c, rowCosts[t]);
      if (chunksReached.fetch_add(1, std::memory_order_acq_rel) + 1 == chunks) planBands();
    }
    while (planned.load(std::memory_order_acquire) == 0) planned.wait(0, std::memory_order_acquire);
    for (size_t c; (c = nextList.fetch_add(1, std::memory_order_relaxed)) < chunks;) listChunk(c);
    if (!leftTaken.exchange(true, std::memory_order_relaxed)) leftBehind = WhatDrawingLeaves(alone, entry, order, one);
    for (;;) {
      if (const int p = takePiece(); p >= 0) drawPiece(p);
      else if (!askToShare()) break;
    }
  });

  bool drawn = false;
  for (int p = 0; p < pieceCount; ++p) {
    Piece& piece = *pieces[size_t(p)];
    drawn = drawn || piece.canvas.Notifications() != piece.notifications;
    release(piece.canvas);
  }
  if (drawn) target.NotifyChanged();

  release(alone);
  target.SetState(leftBehind.state);
  if (leftBehind.setPenColour) f.SavedPenColor = leftBehind.penColour;
  if (leftBehind.setPenWidth) f.DrawPenWidth = leftBehind.drawPenWidth;
  return true;
}

namespace {

bool meets(const Reached& r, const ObjectsLayer::Box& b) {
  return r.reach == Reach::Anywhere ||
         (r.reach == Reach::Box && r.left <= b.right && b.left <= r.right && r.top <= b.bottom && b.top <= r.bottom);
}

// The rectangles each object reaches into, for the objects that reach into
// any: positions[j] in `order` reaches into the rectangles
// groupsOf[firsts[j] .. firsts[j + 1]).
struct Reaching {
  std::vector<size_t> positions;
  std::vector<uint32_t> firsts, groupsOf;
  void Clear() {
    positions.clear(), groupsOf.clear();
    firsts.assign(1, 0);
  }
};

// Finds them through a grid of cells over the image, each listing the
// rectangles that overlap it, so an object is tested only against the
// rectangles near it, however many there are.
void findReaching(const std::vector<int32_t>& order, const Reached* reached,
                  const std::vector<ObjectsLayer::Box>& groups, int width, int height, Reaching& out) {
  constexpr int kCell = 32;
  out.Clear();
  if (groups.empty()) return;
  const int columns = std::max((width + kCell - 1) / kCell, 1), rows = std::max((height + kCell - 1) / kCell, 1);
  auto column = [&](int x) { return std::clamp(x / kCell, 0, columns - 1); };
  auto row = [&](int y) { return std::clamp(y / kCell, 0, rows - 1); };
  // The rectangles of each cell, packed: cell c holds cellGroups[cellFirst[c] .. cellFirst[c + 1]).
  std::vector<uint32_t> cellFirst(size_t(columns) * size_t(rows) + 1, 0), cellGroups, cursor;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      for (size_t c = 1; c < cellFirst.size(); ++c) cellFirst[c] += cellFirst[c - 1];
      cellGroups.resize(cellFirst.back());
      cursor.assign(cellFirst.begin(), cellFirst.end() - 1);
    }
    for (uint32_t g = 0; g < groups.size(); ++g) {
      const ObjectsLayer::Box& b = groups[g];
      if (b.left > b.right || b.top > b.bottom) continue;
      for (int cy = row(std::max(b.top, 0)); cy <= row(b.bottom); ++cy)
        for (int cx = column(std::max(b.left, 0)); cx <= column(b.right); ++cx) {
          const size_t cell = size_t(cy) * size_t(columns) + size_t(cx);
          if (pass == 0) ++cellFirst[cell + 1];
          else cellGroups[cursor[cell]++] = g;
        }
    }
  }
  // The rectangle around every group (from the least left and top to the
  // greatest right and bottom, so it meets every box a group meets): an
  // object whose box does not meet it reaches into none of them, which one
  // test tells for most objects of a large drawing when only a small part of
  // the picture is drawn again.
  ObjectsLayer::Box around{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const ObjectsLayer::Box& b : groups)
    around = {std::min(around.left, b.left), std::min(around.top, b.top), std::max(around.right, b.right),
              std::max(around.bottom, b.bottom)};
  std::vector<uint32_t> seen(groups.size(), UINT32_MAX);  // the last object that took each rectangle
  for (size_t k = 0; k < order.size(); ++k) {
    const Reached& r = reached[order[k]];
    if (r.reach == Reach::Nothing || (r.reach == Reach::Box && !meets(r, around))) continue;
    const size_t before = out.groupsOf.size();
    const int64_t cells = r.reach == Reach::Box ? int64_t(column(r.right) - column(r.left) + 1) *
                                                     (row(r.bottom) - row(r.top) + 1)
                                                 : INT64_MAX;
    if (cells > int64_t(groups.size())) {
      for (uint32_t g = 0; g < groups.size(); ++g)
        if (meets(r, groups[g])) out.groupsOf.push_back(g);
    } else {
      for (int cy = row(r.top); cy <= row(r.bottom); ++cy)
        for (int cx = column(r.left); cx <= column(r.right); ++cx) {
          const size_t cell = size_t(cy) * size_t(columns) + size_t(cx);
          for (uint32_t j = cellFirst[cell]; j < cellFirst[cell + 1]; ++j) {
            const uint32_t g = cellGroups[j];
            if (seen[g] == uint32_t(k) || !meets(r, groups[g])) continue;
            seen[g] = uint32_t(k);
            out.groupsOf.push_back(g);
          }
        }
    }
    if (out.groupsOf.size() == before) continue;
    out.positions.push_back(k);
    out.firsts.push_back(uint32_t(out.groupsOf.size()));
  }
}

// Draws the objects that reach into the rectangles of `groups` that lie in
// the rows [top, bottom) on c, from the state it has.
void drawIntoGroups(vcl::TCanvas& c, DrawWorker& worker, int entryPenWidth, const std::vector<int32_t>& order,
                    const Reaching& reaching, const std::vector<ObjectsLayer::Box>& groups,
                    const std::function<void(int32_t)>& one, int top, int bottom) {
  size_t held = groups.size();  // the rectangle the canvas is held to
  for (size_t j = 0; j < reaching.positions.size(); ++j) {
    const size_t k = reaching.positions[j];
    const int32_t i = order[k];
    const vcl::TCanvas::DrawingState before = c.State();
    const DrawWorker fields = worker;
    bool again = false;
    for (uint32_t m = reaching.firsts[j]; m < reaching.firsts[j + 1]; ++m) {
      const size_t g = reaching.groupsOf[m];
      const ObjectsLayer::Box& b = groups[g];
      if (b.bottom < top || b.top >= bottom) continue;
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
int64_t SharedFrom = 64;
int64_t ShareEvery = 0;

bool DrawIntoBoxes(vcl::TCanvas& canvas, const vcl::TCanvas::DrawingState& entry, int32_t drawPenWidth,
                   int32_t savedPenColor, const std::vector<int32_t>& order, const Reached* reached,
                   const std::vector<ObjectsLayer::Box>& groups, const std::function<void(int32_t)>& one,
                   const std::function<void()>& alongside) {
  using Box = ObjectsLayer::Box;
  QImage& image = canvas.Image();
  const int height = image.height();
  // The objects that reach into a rectangle, in order.
  static Reaching reaching;
  findReaching(order, reached, groups, image.width(), height, reaching);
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
  const int threads = int(
      std::min<size_t>({cores == 0 ? 1u : cores, 8u, reaching.positions.size() / perThread + 1, covered.size()}));
  const uint64_t entryNotifications = canvas.Notifications();
  if (threads <= 1 || int64_t(order.size()) < ThreadedFrom || int64_t(reaching.positions.size()) < BoxesThreadedFrom ||
      canvas.IsPrinter() || image.isNull()) {
    alongside();
    DrawWorker worker{&canvas, drawPenWidth, savedPenColor, false};
    DrawWorker* const outer = CurrentWorker;
    CurrentWorker = &worker;
    canvas.SetState(entry);
    drawIntoGroups(canvas, worker, entry.pen.Width, order, reaching, groups, one, 0, INT_MAX);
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
    drawIntoGroups(band.canvas, band.worker, entry.pen.Width, order, reaching, groups, one, band.top, band.bottom);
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
