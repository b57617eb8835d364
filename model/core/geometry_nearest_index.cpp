// The box tree of the nearest-object search: record boxes that hold whatever
// a distance is measured to, packed into leaves by sorting on x, then y.
#include "model/core/geometry_nearest_index.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "model/core/geometry_distance.h"
#include "model/core/geometry_types.h"

namespace geometry {

namespace {

constexpr int32_t kFanOut = 8;

// The kind of a record as the index sorts it: which list it is on, and
// whether it has a box.
enum Kind : uint8_t { kNoDistance = 0, kLine = 1, kParabola = 2, kArc = 3, kPoint = 4, kBounded = 8 };

uint8_t kindOf(const DrawingObject& r, bool bounded) {
  uint8_t k = kNoDistance;
  switch (r.Type) {
    case Line: k = kLine; break;
    case Spline:
    case RotatedSpline: k = kParabola; break;
    case Circle: k = kArc; break;
    case Point: k = kPoint; break;
    default: return kNoDistance;
  }
  return uint8_t(k | (bounded ? kBounded : 0));
}

// The leading fields of a record: its points, radius, angles and type, all a
// box is worked out from.
constexpr size_t kShapeBytes = offsetof(DrawingObject, Type) + sizeof(int32_t);

bool finite(const NearestIndex::Box& b) {
  return std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1);
}

NearestIndex::Box around(const NearestIndex::Box& a, const NearestIndex::Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// A parabola is measured in its own frame, to points of y = f(x) over its x
// range or to its ends; the box holds both, widened by what evaluating f
// far from the origin can be off, and turned back into the drawing.
bool parabolaBox(const DrawingObject& r, NearestIndex::Box& box) {
  const ParabolaCoefficients p = FitParabola(r.X1, r.Y1, r.X3, r.Y3, r.X2, r.Y2);
  const double x1 = std::min(r.X1, r.X2), x2 = std::max(r.X1, r.X2);
  auto f = [&](double x) { return p.A * x * x + p.B * x + p.C; };
  double lo = std::min({double(r.Y1), double(r.Y2), f(x1), f(x2)});
  double hi = std::max({double(r.Y1), double(r.Y2), f(x1), f(x2)});
  if (std::fabs(p.A) > 0.0) {
    const double vx = -p.B / (2.0 * p.A);
    if (vx > x1 && vx < x2) lo = std::min(lo, f(vx)), hi = std::max(hi, f(vx));
  }
  const double far = std::max(std::fabs(x1), std::fabs(x2));
  const double pad = 1e-9 * (std::fabs(p.A) * far * far + std::fabs(p.B) * far + std::fabs(p.C) + std::fabs(lo) +
                             std::fabs(hi) + far) +
                     1.0;
  const ParabolaFrame frame(r);
  const double cx[2] = {x1 - pad, x2 + pad}, cy[2] = {lo - pad, hi + pad};
  for (int i = 0; i < 4; ++i) {
    double x = 0, y = 0;
    frame.Out(cx[i & 1], cy[i >> 1], x, y);
    const NearestIndex::Box corner{x, y, x, y};
    box = i == 0 ? corner : around(box, corner);
  }
  if (frame.rotated) {
    const double turn = 1e-9 * (std::fabs(box.x0) + std::fabs(box.x1) + std::fabs(box.y0) + std::fabs(box.y1)) + 1.0;
    box = {box.x0 - turn, box.y0 - turn, box.x1 + turn, box.y1 + turn};
  }
  return finite(box);
}

}  // namespace

double NearestIndex::Box::DistanceTo(double x, double y) const {
  const double dx = std::max({x0 - x, 0.0, x - x1}), dy = std::max({y0 - y, 0.0, y - y1});
  return std::sqrt(dx * dx + dy * dy);
}

bool RecordBox(const DrawingObject& r, NearestIndex::Box& box) {
  switch (r.Type) {
    case Point: box = {double(r.X1), double(r.Y1), double(r.X1), double(r.Y1)}; return true;
    case Line:
      box = {double(std::min(r.X1, r.X2)), double(std::min(r.Y1, r.Y2)), double(std::max(r.X1, r.X2)),
             double(std::max(r.Y1, r.Y2))};
      return true;
    case Circle: {
      // The arc, its ends and its centre all lie on or inside its circle.
      const double rad = std::fabs(double(r.Radius));
      box = {r.X3 - rad, r.Y3 - rad, r.X3 + rad, r.Y3 + rad};
      return true;
    }
    case Spline:
    case RotatedSpline: return parabolaBox(r, box);
    default: return false;
  }
}

void NearestIndex::Tree::Build(std::vector<int32_t> records, const std::vector<Box>& boxOf) {
  nodes.clear();
  items.clear();
  boxes.clear();
  if (records.empty()) return;
  // Leaves: slabs of nearby x, each cut into runs of nearby y.
  auto centreX = [&](int32_t i) { return boxOf[i].x0 + boxOf[i].x1; };
  auto centreY = [&](int32_t i) { return boxOf[i].y0 + boxOf[i].y1; };
  std::sort(records.begin(), records.end(), [&](int32_t a, int32_t b) { return centreX(a) < centreX(b); });
  const size_t leaves = (records.size() + kFanOut - 1) / kFanOut;
  const size_t slabs = size_t(std::ceil(std::sqrt(double(leaves))));
  const size_t perSlab = ((leaves + slabs - 1) / slabs) * kFanOut;
  for (size_t from = 0; from < records.size(); from += perSlab) {
    const auto end = records.begin() + std::min(records.size(), from + perSlab);
    std::sort(records.begin() + from, end, [&](int32_t a, int32_t b) { return centreY(a) < centreY(b); });
  }
  items = std::move(records);
  boxes.reserve(items.size());
  for (int32_t i : items) boxes.push_back(boxOf[i]);
  size_t level = nodes.size();
  for (size_t from = 0; from < items.size(); from += kFanOut) {
    Node n{boxes[from], int32_t(from), int32_t(std::min(items.size() - from, size_t(kFanOut))), true};
    for (int32_t k = 1; k < n.count; ++k) n.box = around(n.box, boxes[from + k]);
    nodes.push_back(n);
  }
  // Parents of runs of neighbouring nodes, up to one root.
  while (nodes.size() - level > 1) {
    const size_t first = level, end = nodes.size();
    level = end;
    for (size_t from = first; from < end; from += kFanOut) {
      Node n{nodes[from].box, int32_t(from), int32_t(std::min(end - from, size_t(kFanOut))), false};
      for (int32_t k = 1; k < n.count; ++k) n.box = around(n.box, nodes[from + k].box);
      nodes.push_back(n);
    }
  }
}

void NearestIndex::Tree::Refit(const std::vector<Box>& boxOf) {
  for (size_t k = 0; k < items.size(); ++k) boxes[k] = boxOf[size_t(items[k])];
  // Children come before their parents, the root last.
  for (Node& n : nodes) {
    n.box = n.leaf ? boxes[size_t(n.first)] : nodes[size_t(n.first)].box;
    for (int32_t k = 1; k < n.count; ++k)
      n.box = around(n.box, n.leaf ? boxes[size_t(n.first + k)] : nodes[size_t(n.first + k)].box);
  }
}

void NearestIndex::Build(const DrawingObject* records, int32_t count) {
  static_assert(sizeof(Shape) == kShapeBytes);
  records_ = records;
  count_ = std::max(count, 0);
  built_ = true;
  gone_ = 0;
  unbounded_.clear(), measured_.clear(), lines_.clear(), parabolas_.clear(), arcs_.clear();
  const size_t n = size_t(count_);
  boxOf_.assign(n, Box{});
  shapes_.resize(n);
  kinds_.assign(n, kNoDistance);
  moved_.assign(n, 0);
  movedList_.clear();
  movedInTrees_ = 0;
  movedAll_.Build({}, boxOf_);
  movedPoints_.Build({}, boxOf_);
  std::vector<int32_t> bounded, points;
  for (int32_t i = 0; i < count_; ++i) {
    const DrawingObject& r = records[i];
    std::memcpy(&shapes_[size_t(i)], &r, kShapeBytes);
    switch (r.Type) {
      case Line: lines_.push_back(i); break;
      case Spline:
      case RotatedSpline: parabolas_.push_back(i); break;
      case Circle: arcs_.push_back(i); break;
      case Point: break;
      default: continue;  // no distance
    }
    measured_.push_back(i);
    const bool hasBox = RecordBox(r, boxOf_[size_t(i)]);
    kinds_[size_t(i)] = kindOf(r, hasBox);
    if (!hasBox) {
      unbounded_.push_back(i);
      continue;
    }
    bounded.push_back(i);
    if (r.Type == Point) points.push_back(i);
  }
  all_.Build(std::move(bounded), boxOf_);
  points_.Build(std::move(points), boxOf_);
}

bool NearestIndex::remeasure(const DrawingObject* records, int32_t i, bool& changed) {
  Shape& shape = shapes_[size_t(i)];
  if (std::memcmp(&shape, &records[i], kShapeBytes) == 0) return true;
  Box box{};
  const bool hasBox = kindOf(records[i], true) != kNoDistance && RecordBox(records[i], box);
  // Another list or in or out of the trees: the lists are made anew.
  if (kindOf(records[i], hasBox) != kinds_[size_t(i)]) return false;
  std::memcpy(&shape, &records[i], kShapeBytes);
  if (!hasBox) return true;  // measured on every search as before
  boxOf_[size_t(i)] = box;
  changed = true;
  if (!moved_[size_t(i)]) moved_[size_t(i)] = 1, movedList_.push_back(i);
  return true;
}

void NearestIndex::Update(const DrawingObject* records, int32_t count) {
  if (!built_ || records != records_ || std::max(count, 0) != count_) return Build(records, count);
  bool changed = false;
  for (int32_t i = 0; i < count_; ++i)
    if (!remeasure(records, i, changed)) return Build(records, count);
  afterRemeasure(records, count, changed);
}

void NearestIndex::Update(const DrawingObject* records, int32_t count, const std::vector<int32_t>& changed) {
  if (!built_ || records != records_ || std::max(count, 0) != count_) return Build(records, count);
  bool moved = false;
  for (int32_t i : changed)
    if (i >= 0 && i < count_ && !remeasure(records, i, moved)) return Build(records, count);
  afterRemeasure(records, count, moved);
}

void NearestIndex::afterRemeasure(const DrawingObject* records, int32_t count, bool changed) {
  if (!changed) return;
  // Past half the drawing the main trees hold more out-of-date entries than
  // good ones.
  if (movedList_.size() > size_t(count_) / 2) return Build(records, count);
  if (movedInTrees_ == movedList_.size()) {
    // The same records moved again, mostly together: the trees keep their shape.
    movedAll_.Refit(boxOf_);
    movedPoints_.Refit(boxOf_);
    return;
  }
  movedInTrees_ = movedList_.size();
  std::vector<int32_t> points;
  for (int32_t i : movedList_)
    if (records[i].Type == Point) points.push_back(i);
  movedAll_.Build(movedList_, boxOf_);
  movedPoints_.Build(std::move(points), boxOf_);
}

bool NearestIndex::Remove(int32_t k) {
  // Past half the drawing the main trees hold more left-out entries than good ones.
  if (!built_ || k < 0 || k >= count_ || gone_ >= count_ / 2) return false;
  ++gone_;
  auto renumber = [k](std::vector<int32_t>& list) {
    size_t w = 0;
    for (int32_t i : list)
      if (i != k) list[w++] = i > k ? i - 1 : i;
    list.resize(w);
  };
  // The lists in table order: those before k stay as they are, k leaves, and
  // those after it are one less.
  auto renumberRising = [k](std::vector<int32_t>& list) {
    auto at = std::lower_bound(list.begin(), list.end(), k);
    if (at != list.end() && *at == k) at = list.erase(at);
    for (; at != list.end(); ++at) --*at;
  };
  renumberRising(unbounded_), renumberRising(measured_), renumberRising(lines_), renumberRising(parabolas_),
      renumberRising(arcs_);
  const auto at = std::find(movedList_.begin(), movedList_.end(), k);
  const bool wasMoved = at != movedList_.end();
  if (wasMoved && size_t(at - movedList_.begin()) < movedInTrees_) --movedInTrees_;
  renumber(movedList_);
  auto renumberItems = [k](Tree& t) {
    for (int32_t& i : t.items) i = i == k ? kGone : (i > k ? i - 1 : i);
  };
  renumberItems(all_), renumberItems(points_);
  auto erase = [k](auto& v) { v.erase(v.begin() + std::ptrdiff_t(k)); };
  erase(shapes_), erase(kinds_), erase(boxOf_), erase(moved_);
  --count_;
  if (!wasMoved) {
    renumberItems(movedAll_), renumberItems(movedPoints_);
    return true;
  }
  // The trees of the moved records are small: made again without it.
  movedInTrees_ = movedList_.size();
  std::vector<int32_t> points;
  for (int32_t i : movedList_)
    if (kinds_[size_t(i)] == (kPoint | kBounded)) points.push_back(i);
  movedAll_.Build(movedList_, boxOf_);
  movedPoints_.Build(std::move(points), boxOf_);
  return true;
}

}  // namespace geometry
