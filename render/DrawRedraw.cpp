// Every object of the drawing, once per call, on the screen (erase sweep,
// then passes from unrouted through shallow to deep routs, selected last) and
// on the printer.
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "app/Nembrix1.h"
#include "render/DrawLayers.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "render/WorkerThreads.h"
#include "settings/DesignAttributes.h"

namespace {

using PerObject = void (DrawObjectClass::*)(int32_t);

// The per-object function of a record's type, or none.
PerObject screenFunctionOf(int32_t type) {
  switch (type) {
    case ObjectType::Point: return &DrawObjectClass::Pointfunc;
    case ObjectType::Line: return &DrawObjectClass::Linefunc;
    case ObjectType::Circle: return &DrawObjectClass::Circlefunc;
    case ObjectType::Spline:
    case ObjectType::RotatedSpline: return &DrawObjectClass::Splinefunc;
    default: return nullptr;
  }
}

PerObject printerFunctionOf(int32_t type) {
  switch (type) {
    case ObjectType::Point: return &DrawObjectClass::PointToPrinterfunc;
    case ObjectType::Line: return &DrawObjectClass::LineToPrinterfunc;
    case ObjectType::Circle: return &DrawObjectClass::CircleToPrinterfunc;
    case ObjectType::Spline:
    case ObjectType::RotatedSpline: return &DrawObjectClass::SplineToPrinterfunc;
    default: return nullptr;
  }
}

int32_t objectCount() {
  const int32_t n = Form_Nembrix->objnum;
  return n < 0 ? 0 : (n > Capacity ? Capacity : n);
}

// One pass: draws each pending object that meets the condition and clears
// its pending flag.
template <class Condition>
void pass(DrawObjectClass& d, uint8_t* pending, PerObject (*functionOf)(int32_t), Condition condition) {
  const int32_t n = objectCount();
  for (int32_t i = 0; i < n; ++i) {
    if (pending[i] != 1 || !condition(i)) continue;
    if (PerObject fn = functionOf(std::as_const(ObjectArray)[i].Type)) (d.*fn)(i);
    pending[i] = 0;
  }
}

bool throughCut(int32_t i) { return std::as_const(ObjectArray)[i].Depth + 0.000001 >= CurrentDesignAttributes.MaterialThickness; }

// The passes of the objects that are not selected: unrouted, routs by depth
// level, through cuts, and routs no level holds (at -10 cm or less).
void unselectedPasses(DrawObjectClass& d) {
  pass(d, DrawPending, screenFunctionOf, [](int32_t i) { return !InRoutFlags[i] && !SelectedFlags[i]; });
  for (int k = 0; k < 5; ++k) {
    if (!DepthLevels[k].used) continue;
    const double level = DepthLevels[k].depth;
    pass(d, DrawPending, screenFunctionOf, [level](int32_t i) {
      return InRoutFlags[i] && std::as_const(ObjectArray)[i].Depth - level < 0.05 && !SelectedFlags[i];
    });
  }
  pass(d, DrawPending, screenFunctionOf,
       [](int32_t i) { return InRoutFlags[i] && throughCut(i) && !SelectedFlags[i]; });
  pass(d, DrawPending, screenFunctionOf, [](int32_t i) { return !SelectedFlags[i]; });
}

void selectedPass(DrawObjectClass& d) {
  pass(d, DrawPending, screenFunctionOf, [](int32_t i) { return SelectedFlags[i] != 0; });
}

// The passes of the objects that are not selected: unrouted, the used depth
// levels, through cuts, the rest; an object goes to the first whose
// condition it meets.
struct Passes {
  int levels = 0;
  double depths[5] = {};
  double thickness = 0.0;
  int Count() const { return levels + 3; }
  static Passes Now() {
    Passes p;
    for (const DepthLevel& d : DepthLevels)
      if (d.used) p.depths[p.levels++] = d.depth;
    p.thickness = CurrentDesignAttributes.MaterialThickness;
    return p;
  }
  bool operator==(const Passes& o) const {
    return levels == o.levels && std::equal(depths, depths + levels, o.depths) && thickness == o.thickness;
  }
  // The pass of a pending object that is not selected; Count() for none (its
  // kind is not drawn).
  uint8_t Of(int32_t i) const {
    const DrawingObject& o = std::as_const(ObjectArray)[i];
    if (!screenFunctionOf(o.Type)) return uint8_t(Count());
    if (!InRoutFlags[i]) return 0;
    for (int k = 0; k < levels; ++k)
      if (o.Depth - depths[k] < 0.05) return uint8_t(1 + k);
    return uint8_t(throughCut(i) ? Count() - 2 : Count() - 1);
  }
};

// What the order below was worked out from, and the order, kept for the next
// repaint; with the count of its points, the one kind that fills, so a patch
// of the layer knows without a walk through the order whether any is left.
struct {
  bool valid = false;
  uint64_t mark = 0;
  Passes passes;
  std::vector<uint8_t> passOf, selected, inRout;
  std::vector<uint8_t> point;  // by object: a point of the order
  std::vector<int32_t> order;
  int32_t points = 0;  // the points of the order
} lastOrder;

// The objects the unselected passes draw, in their order; clears the
// pending flags as the passes do. One walk over the table sorts the objects
// into the passes (each in the order of the table) instead of one walk a
// pass; the order found is kept and given again while every flag is pending,
// the selection, rout flags, levels and count are as they were and no record
// written since went to another pass. A removal (an erase) is followed in
// what is kept while no record was written before it: the objects after it
// move down a place in the table and keep their passes, so the order is the
// one kept without the removed object, the later ones numbered one less.
const std::vector<int32_t>& unselectedOrder() {
  auto& last = lastOrder;
  constexpr size_t kMostRemovals = 8;
  const int32_t n = objectCount();
  auto isPoint = [](int32_t i) { return std::as_const(ObjectArray)[i].Type == ObjectType::Point; };
  const Passes passes = Passes::Now();
  const int count = passes.Count();
  const bool allPending = std::all_of(DrawPending, DrawPending + n, [](uint8_t p) { return p == 1; });
  bool same = last.valid && allPending && passes == last.passes;
  std::vector<int32_t> written;
  size_t removals = 0;
  same = same && ObjectArray.ChangedSince(
                     last.mark, [&](int32_t i) { written.push_back(i); },
                     [&](int32_t k) {
                       same = same && written.empty() && ++removals <= kMostRemovals && k >= 0 &&
                              size_t(k) < last.passOf.size() && last.passOf.size() == last.selected.size() &&
                              last.passOf.size() == last.inRout.size() && last.passOf.size() == last.point.size();
                       if (!same) return;
                       const auto at = std::ptrdiff_t(k);
                       last.points -= last.point[size_t(k)];
                       last.point.erase(last.point.begin() + at);
                       last.passOf.erase(last.passOf.begin() + at);
                       last.selected.erase(last.selected.begin() + at);
                       last.inRout.erase(last.inRout.begin() + at);
                       size_t w = 0;
                       for (int32_t i : last.order)
                         if (i != k) last.order[w++] = i > k ? i - 1 : i;
                       last.order.resize(w);
                     });
  same = same && last.passOf.size() == size_t(n) &&
         std::equal(SelectedFlags, SelectedFlags + n, last.selected.begin()) &&
         std::equal(InRoutFlags, InRoutFlags + n, last.inRout.begin());
  // A record written since went to another pass. The writes all came after
  // the last removal: numbered as the table is now.
  for (int32_t i : written)
    if (same && i >= 0 && i < n && !SelectedFlags[i])
      same = passes.Of(i) == last.passOf[size_t(i)] &&
             (last.passOf[size_t(i)] == count || isPoint(i) == last.point[size_t(i)]);
  last.mark = ObjectArray.Mark();
  if (same) {
    for (int32_t i = 0; i < n; ++i) DrawPending[i] = SelectedFlags[i] != 0;
    return last.order;
  }
  last.valid = allPending;
  last.passes = passes;
  last.selected.assign(SelectedFlags, SelectedFlags + n);
  last.inRout.assign(InRoutFlags, InRoutFlags + n);
  std::vector<uint8_t>& passOf = last.passOf;
  passOf.resize(size_t(n));
  last.point.assign(size_t(n), 0);
  last.points = 0;
  // Each range of the table sorted on a thread of its own for a large
  // drawing: a pass holds its objects of the first range, then of the next.
  const int ranges = draw::RangeCount(n);
  std::vector<std::array<int32_t, 8>> counts(size_t(ranges), std::array<int32_t, 8>{});
  std::vector<int32_t> points(size_t(ranges), 0);
  draw::InRanges(n, [&](int r, int32_t from, int32_t to) {
    // Counted here and written once: the ranges' counts share a cache line.
    std::array<int32_t, 8> rangeCounts{};
    int32_t rangePoints = 0;
    for (int32_t i = from; i < to; ++i) {
      uint8_t p = uint8_t(count);  // none
      if (DrawPending[i] == 1 && !SelectedFlags[i]) {
        p = passes.Of(i);
        DrawPending[i] = 0;
      }
      passOf[size_t(i)] = p;
      if (p < count) ++rangeCounts[p], rangePoints += last.point[size_t(i)] = isPoint(i);
    }
    counts[size_t(r)] = rangeCounts;
    points[size_t(r)] = rangePoints;
  });
  // Where each range's objects of each pass go.
  int32_t placed = 0;
  for (int p = 0; p < count; ++p)
    for (std::array<int32_t, 8>& rangeCounts : counts) placed += std::exchange(rangeCounts[size_t(p)], placed);
  for (int32_t rangePoints : points) last.points += rangePoints;
  last.order.resize(size_t(placed));
  draw::InRanges(n, [&](int r, int32_t from, int32_t to) {
    std::array<int32_t, 8> start = counts[size_t(r)];
    for (int32_t i = from; i < to; ++i) {
      const uint8_t p = passOf[size_t(i)];
      if (p < count) last.order[size_t(start[p]++)] = i;
    }
  });
  return last.order;
}

// Whether the order unselectedOrder gave last holds a point.
bool unselectedOrderHoldsPoint() { return lastOrder.points > 0; }

void drawObject(DrawObjectClass& d, int32_t i) { (d.*screenFunctionOf(std::as_const(ObjectArray)[i].Type))(i); }

}  // namespace

namespace {

// The selected objects, drawn over the others, on threads.
void selectedPassOnThreads(DrawObjectClass& d) {
  std::vector<int32_t> order;
  const int32_t n = objectCount();
  for (int32_t i = 0; i < n; ++i) {
    if (DrawPending[i] != 1 || !SelectedFlags[i]) continue;
    if (screenFunctionOf(std::as_const(ObjectArray)[i].Type)) order.push_back(i);
    DrawPending[i] = 0;
  }
  draw::DrawOnThreads(order, [&d](int32_t i) { drawObject(d, i); });
}

void overlays(DrawObjectClass& d, bool withArrows, bool withGrid, int32_t gridSpacing) {
  if (withArrows) d.DrawRoutingArrow(1);
  if (withGrid) d.Grid(gridSpacing, 1);
}

// The layers of the work area, kept from one redraw to the next. Two
// pictures of the objects are kept, of the last view and of the one before,
// so a view left by a real zoom or pan and gone back to (Zoom Out after
// x 2.0) finds its picture: after such a change the other one is drawn.
draw::ObjectsLayer UnselectedLayers[2];
int lastLayer = 0;
draw::CachedLayer OverlayLayer;

draw::ObjectsLayer& unselectedLayerFor(const TCanvas& c) {
  const draw::ObjectsLayer& last = UnselectedLayers[lastLayer];
  const draw::ObjectsLayer& before = UnselectedLayers[1 - lastLayer];
  if (!last.InFrame(c) && (before.InFrame(c) || !last.MayKeepPart(c))) lastLayer = 1 - lastLayer;
  return UnselectedLayers[lastLayer];
}

// Whether removing the object at `k` of objects whose depths are `depths`
// leaves the depth levels as they were: an object before it has a depth of
// the same bits. Then the levels, which take each depth value once, the
// first of equal ones in table order, see the same values first in the same
// order, and the same count of them.
bool removalKeepsLevels(const std::vector<double>& depths, int32_t k) {
  if (k < 0 || size_t(k) >= depths.size()) return false;
  const double gone = depths[size_t(k)];
  for (int32_t j = 0; j < k; ++j)
    if (std::memcmp(&depths[size_t(j)], &gone, sizeof gone) == 0) return true;
  return false;
}

// RebuildDepthLevels, passed over when the depths it reads and the levels it
// wrote last time are as they were: the depths are kept, and after an edit
// only those of the records written since are compared. Removals (an erase)
// are followed in the depths kept, while no record was written before them,
// as long as each leaves the levels as they were.
void rebuildDepthLevelsOnChange(DrawObjectClass& d) {
  static struct {
    bool valid = false;
    uint64_t changes = 0, mark = 0;
    int32_t count = 0;
    double thickness = 0.0;
    DepthLevel levels[5];
    std::vector<double> depths;
  } last;
  constexpr size_t kMostRemovals = 8;
  const double thickness = CurrentDesignAttributes.MaterialThickness;
  const int32_t count = Form_Nembrix->objnum, n = objectCount();
  auto same = [](const DepthLevel& a, const DepthLevel& b) { return a.depth == b.depth && a.used == b.used; };
  // The same bits: 0 and -0 are told apart, as the levels keep the first of them.
  auto sameDepth = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  bool unchanged =
      last.valid && last.thickness == thickness && std::equal(DepthLevels, DepthLevels + 5, last.levels, same);
  int32_t removals = 0;
  if (unchanged && last.changes != ObjectArray.Changes()) {
    std::vector<int32_t> written;
    unchanged = ObjectArray.ChangedSince(
                    last.mark, [&](int32_t i) { written.push_back(i); },
                    [&](int32_t k) {
                      unchanged = unchanged && written.empty() && size_t(++removals) <= kMostRemovals &&
                                  removalKeepsLevels(last.depths, k);
                      if (unchanged) last.depths.erase(last.depths.begin() + std::ptrdiff_t(k));
                    }) &&
                unchanged;
    // The writes all came after the last removal: numbered as the table is now.
    for (int32_t i : written)
      if (unchanged && i >= 0 && i < n)
        unchanged = size_t(i) < last.depths.size() &&
                    sameDepth(std::as_const(ObjectArray)[i].Depth, last.depths[size_t(i)]);
  }
  unchanged = unchanged && last.count - removals == count && last.depths.size() == size_t(n);
  last.changes = ObjectArray.Changes(), last.mark = ObjectArray.Mark();
  last.count = count;
  if (unchanged) return;
  d.RebuildDepthLevels();
  last.valid = true;
  last.thickness = thickness;
  std::copy(DepthLevels, DepthLevels + 5, last.levels);
  last.depths.resize(size_t(n));
  draw::InRanges(n, [](int, int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) last.depths[size_t(i)] = std::as_const(ObjectArray)[i].Depth;
  });
}

}  // namespace

draw::ObjectsLayer::Update draw::LastObjectsLayerUpdate() { return UnselectedLayers[lastLayer].LastUpdate(); }

void draw::ForgetWorkAreaPictures() {
  for (draw::ObjectsLayer& layer : UnselectedLayers) layer.Release();
  OverlayLayer.Release();
  lastLayer = 0;
}

void DrawObjectClass::AllObjects() {
  RebuildDepthLevels();
  const int32_t n = objectCount();
  // The erase sweep removes images at the previous view, which only differs
  // after a scroll.
  if (draw::ScrolledSinceLastMove()) {
    const DrawPass erasing(DrawPass::EraseOnly);
    for (int32_t i = 0; i < n; ++i) {
      Pointfunc(i);
      Linefunc(i);
      Circlefunc(i);
      Splinefunc(i);
    }
  }
  const DrawPass drawing(DrawPass::DrawOnly);
  std::memset(DrawPending, 1, sizeof DrawPending);
  unselectedPasses(*this);
  // Selected objects last, over everything else.
  selectedPass(*this);
}

void DrawObjectClass::AllObjectsUnderOverlays(bool withArrows, bool withGrid, int32_t gridSpacing) {
  {
    const DrawPass erasing(DrawPass::EraseOnly);
    overlays(*this, withArrows, withGrid, gridSpacing);
  }
  if (!draw::LayersUsable()) {
    AllObjects();
    const DrawPass drawing(DrawPass::DrawOnly);
    overlays(*this, withArrows, withGrid, gridSpacing);
    return;
  }
  // At the view of the last move nothing is erased: the objects that are not
  // selected and the overlays come from layers that are drawn again only when
  // what they show changed. The selected objects, which a preview moves, are
  // drawn between the two.
  TCanvas& c = *Form_Nembrix->Canvas();
  rebuildDepthLevelsOnChange(*this);
  const DrawPass drawing(DrawPass::DrawOnly);
  std::memset(DrawPending, 1, sizeof DrawPending);
  unselectedLayerFor(c).Draw(
      c, draw::UnselectedObjectsKey(),
      draw::ObjectsLayer::Drawing{unselectedOrder,
                                  [this](const std::vector<int32_t>& order, draw::Reached* reached,
                                         const draw::PrepareRows& prepare, const draw::BandDone& done) {
                                    return draw::DrawOnThreads(
                                        order, [this](int32_t i) { drawObject(*this, i); }, reached, prepare, done);
                                  },
                                  [this](int32_t i) { drawObject(*this, i); }, unselectedOrderHoldsPoint});
  selectedPassOnThreads(*this);
  // Without arrows or grid the overlays draw nothing: no picture is kept for them.
  if (withArrows || withGrid)
    OverlayLayer.Draw(c, draw::OverlaysKey(withArrows, withGrid, gridSpacing),
                      [&] { overlays(*this, withArrows, withGrid, gridSpacing); });
  else
    OverlayLayer.Release();
  // As the passes leave them: every object up to the count drawn.
  std::memset(DrawPending, 0, size_t(objectCount()));
}

void DrawObjectClass::AllObjectsToPrinter() {
  std::memset(PrintPending, 1, sizeof PrintPending);
  pass(*this, PrintPending, printerFunctionOf, [](int32_t i) { return !InRoutFlags[i] && !SelectedFlags[i]; });
  pass(*this, PrintPending, printerFunctionOf,
       [](int32_t i) { return InRoutFlags[i] && !throughCut(i) && !SelectedFlags[i]; });
  pass(*this, PrintPending, printerFunctionOf,
       [](int32_t i) { return InRoutFlags[i] && throughCut(i) && !SelectedFlags[i]; });
  pass(*this, PrintPending, printerFunctionOf, [](int32_t i) { return SelectedFlags[i] != 0; });
}
