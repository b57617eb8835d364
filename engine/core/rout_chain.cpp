// The rout run with indexed searches: a box tree for the nearest object and a
// table of end points for the walks and the chain sweep. Each search gives the
// object a scan of the whole table in index order would give, so the order of
// routing, the directions and the tie-breaks are those of the plain scans.
#include "engine/core/rout_chain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/core/geometry_nearest.h"
#include "model/core/geometry_nearest_index.h"
#include "model/core/geometry_types.h"
#include "model/core/geometry_window.h"

namespace routing {

Point StartOf(const DrawingObject& o) {
  int32_t x1, y1, x2, y2;
  geometry::EndPoints(o, x1, y1, x2, y2);
  return {x1, y1};
}

Point EndOf(const DrawingObject& o) {
  int32_t x1, y1, x2, y2;
  geometry::EndPoints(o, x1, y1, x2, y2);
  return {x2, y2};
}

std::optional<Point> DistanceEndOf(const DrawingObject& o) {
  if (o.Type == ObjectType::Point) return std::nullopt;
  return EndOf(o);
}

DrawingObject RoutElement(const DrawingObject& o, bool reversed) {
  DrawingObject e = o;
  if (o.Type == ObjectType::Point) {
    e.X2 = e.X1, e.Y2 = e.Y1;
    return e;
  }
  if (!reversed) return e;
  std::swap(e.X1, e.X2);
  std::swap(e.Y1, e.Y2);
  if (o.Type == ObjectType::Circle) std::swap(e.StartAngle, e.EndAngle);
  return e;
}

bool Routable(const DrawingObject& o) {
  const bool kind = o.Type == ObjectType::Spline || o.Type == ObjectType::Line || o.Type == ObjectType::Circle ||
                    o.Type == ObjectType::RotatedSpline || o.Type == ObjectType::Point;
  return kind && !(o.Depth <= -1.0);
}

Point SearchPointAfter(const DrawingObject& element) { return EndOf(element); }

namespace rules {

double Distance(double x, double y, Point p) {
  const double dx = x - p.x, dy = y - p.y;
  return std::sqrt(dx * dx + dy * dy);
}

Step ChooseStart(std::span<const DrawingObject> objects, int32_t nearest, double sx, double sy, const WalkEnd& up,
                 const WalkEnd& down) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const DrawingObject& n = objects[nearest];
  const double dS = Distance(sx, sy, StartOf(n));
  const std::optional<Point> nEnd = DistanceEndOf(n);
  const double dE = nEnd ? Distance(sx, sy, *nEnd) : kNone;
  const Step own{nearest, dE < dS};

  // The free ends of the chain: where the walks stand, away from N.
  std::optional<Point> u, d;
  if (up.found) {
    const DrawingObject& o = objects[up.object];
    u = up.reversed ? DistanceEndOf(o) : std::optional<Point>(StartOf(o));
  }
  if (down.found) {
    const DrawingObject& o = objects[down.object];
    d = down.reversed ? std::optional<Point>(StartOf(o)) : DistanceEndOf(o);
  }
  const Step fromUp{up.object, up.reversed};
  const Step fromDown{down.object, !down.reversed};
  if (u && d) return Distance(sx, sy, *d) >= Distance(sx, sy, *u) ? fromUp : fromDown;
  if (u) {
    const double dU = Distance(sx, sy, *u);
    return dU < dS && dU < dE ? fromUp : own;
  }
  if (d) {
    const double dD = Distance(sx, sy, *d);
    return dD < dS && dD < dE ? fromDown : own;
  }
  return own;
}

}  // namespace rules

namespace {

using geometry::NearestIndex;

// The nearest of the objects measured so far: the smallest distance, the
// lowest index among equals, as a scan in index order keeps it.
struct Nearest {
  double distance = std::numeric_limits<double>::infinity();
  int32_t index = -1;
  void Offer(double d, int32_t i) {
    if (d < distance || (d == distance && index >= 0 && i < index)) distance = d, index = i;
  }
};

// A tree of boxes over some objects that knows how many of each subtree are
// still free, so the search passes over what has been routed.
class BoxTree {
 public:
  void Build(std::vector<int32_t> items, const std::vector<NearestIndex::Box>& boxOf, int32_t objectCount) {
    items_ = std::move(items);
    slotOf_.assign(size_t(objectCount), -1);
    nodes_.clear();
    boxes_.clear();
    for (int32_t i : items_) boxes_.push_back(boxOf[size_t(i)]);
    leafOf_.assign(items_.size(), -1);
    alive_.assign(items_.size(), 1);
    if (items_.empty()) return;
    std::vector<int32_t> order(items_.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = int32_t(k);
    build(order, 0, int32_t(order.size()), -1);
    // The slots in tree order.
    std::vector<int32_t> items2(items_.size());
    std::vector<NearestIndex::Box> boxes2(items_.size());
    for (size_t k = 0; k < order.size(); ++k) items2[k] = items_[size_t(order[k])], boxes2[k] = boxes_[size_t(order[k])];
    items_ = std::move(items2);
    boxes_ = std::move(boxes2);
    for (const Node& node : nodes_)
      if (node.leaf)
        for (int32_t k = node.first; k < node.first + node.count; ++k) leafOf_[size_t(k)] = int32_t(&node - nodes_.data());
    for (size_t k = 0; k < items_.size(); ++k) slotOf_[size_t(items_[k])] = int32_t(k);
  }

  void Remove(int32_t object) {
    if (object < 0 || size_t(object) >= slotOf_.size()) return;
    const int32_t k = slotOf_[size_t(object)];
    if (k < 0 || !alive_[size_t(k)]) return;
    alive_[size_t(k)] = 0;
    for (int32_t n = leafOf_[size_t(k)]; n >= 0; n = nodes_[size_t(n)].parent) --nodes_[size_t(n)].alive;
  }

  void Search(const DrawingObject* records, int32_t x, int32_t y, Nearest& best) const {
    if (!nodes_.empty()) visit(records, 0, x, y, best);
  }

 private:
  struct Node {
    NearestIndex::Box box;
    int32_t first = 0, count = 0;  // a leaf's slots
    int32_t left = -1, right = -1, parent = -1;  // an inner node's children
    int32_t alive = 0;
    bool leaf = false;
  };
  static constexpr int32_t kLeafSize = 8;

  int32_t build(std::vector<int32_t>& order, int32_t lo, int32_t hi, int32_t parent) {
    const int32_t id = int32_t(nodes_.size());
    nodes_.push_back(Node{});
    NearestIndex::Box b = boxes_[size_t(order[size_t(lo)])];
    for (int32_t k = lo + 1; k < hi; ++k) {
      const NearestIndex::Box& o = boxes_[size_t(order[size_t(k)])];
      b.x0 = std::min(b.x0, o.x0), b.y0 = std::min(b.y0, o.y0);
      b.x1 = std::max(b.x1, o.x1), b.y1 = std::max(b.y1, o.y1);
    }
    Node node;
    node.box = b;
    node.parent = parent;
    node.alive = hi - lo;
    if (hi - lo <= kLeafSize) {
      node.leaf = true;
      node.first = lo;
      node.count = hi - lo;
      nodes_[size_t(id)] = node;
      return id;
    }
    // Split at the median of the centres along the longer side.
    const bool alongX = (b.x1 - b.x0) >= (b.y1 - b.y0);
    const int32_t mid = lo + (hi - lo) / 2;
    auto centre = [&](int32_t slot) {
      const NearestIndex::Box& o = boxes_[size_t(slot)];
      return alongX ? o.x0 + o.x1 : o.y0 + o.y1;
    };
    std::nth_element(order.begin() + lo, order.begin() + mid, order.begin() + hi,
                     [&](int32_t a, int32_t c) { return centre(a) < centre(c); });
    nodes_[size_t(id)] = node;
    const int32_t left = build(order, lo, mid, id);
    const int32_t right = build(order, mid, hi, id);
    nodes_[size_t(id)].left = left;
    nodes_[size_t(id)].right = right;
    return id;
  }

  void visit(const DrawingObject* records, int32_t n, int32_t x, int32_t y, Nearest& best) const {
    const Node& node = nodes_[size_t(n)];
    if (node.alive == 0 || node.box.DistanceTo(x, y) - NearestIndex::kSlack > best.distance) return;
    if (node.leaf) {
      geometry::QueryPoints scratch;
      for (int32_t k = node.first; k < node.first + node.count; ++k) {
        if (!alive_[size_t(k)] || boxes_[size_t(k)].DistanceTo(x, y) - NearestIndex::kSlack > best.distance) continue;
        double d = 0.0;
        const int32_t i = items_[size_t(k)];
        if (geometry::MeasureObject(records[i], x, y, scratch, d)) best.Offer(d, i);
      }
      return;
    }
    const double dl = nodes_[size_t(node.left)].box.DistanceTo(x, y);
    const double dr = nodes_[size_t(node.right)].box.DistanceTo(x, y);
    if (dl <= dr) {
      visit(records, node.left, x, y, best);
      visit(records, node.right, x, y, best);
    } else {
      visit(records, node.right, x, y, best);
      visit(records, node.left, x, y, best);
    }
  }

  std::vector<Node> nodes_;
  std::vector<int32_t> items_;  // object of each slot
  std::vector<NearestIndex::Box> boxes_;
  std::vector<int32_t> leafOf_, slotOf_;
  std::vector<uint8_t> alive_;
};

// The free objects by end point: for a point, the objects with an end there
// in index order, with the routed ones skipped by a next-free link.
class EndIndex {
 public:
  void Build(const std::vector<Point>& starts, const std::vector<Point>& ends, std::span<const uint8_t> candidates) {
    struct Entry {
      Point p;
      int32_t object;
    };
    std::vector<Entry> entries;
    for (size_t i = 0; i < candidates.size(); ++i) {
      if (!candidates[i]) continue;
      entries.push_back({starts[i], int32_t(i)});
      if (!(ends[i] == starts[i])) entries.push_back({ends[i], int32_t(i)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      if (a.p.x != b.p.x) return a.p.x < b.p.x;
      if (a.p.y != b.p.y) return a.p.y < b.p.y;
      return a.object < b.object;
    });
    // Each point's list ends with a sentinel slot (object -1).
    keys_.clear(), listStart_.clear(), objects_.clear();
    for (size_t k = 0; k < entries.size(); ++k) {
      if (k == 0 || !(entries[k].p == entries[k - 1].p)) {
        if (k > 0) objects_.push_back(-1);
        keys_.push_back(entries[k].p);
        listStart_.push_back(int32_t(objects_.size()));
      }
      objects_.push_back(entries[k].object);
    }
    if (!entries.empty()) objects_.push_back(-1);
    listStart_.push_back(int32_t(objects_.size()));
    next_.resize(objects_.size());
    for (size_t k = 0; k < next_.size(); ++k) next_[k] = int32_t(k);
    slots_.assign(candidates.size() * 2, -1);
    for (size_t k = 0; k < objects_.size(); ++k) {
      const int32_t i = objects_[k];
      if (i < 0) continue;
      int32_t* s = &slots_[size_t(i) * 2];
      (s[0] < 0 ? s[0] : s[1]) = int32_t(k);
    }
  }

  void Remove(int32_t object) {
    for (int k = 0; k < 2; ++k) {
      const int32_t s = slots_[size_t(object) * 2 + size_t(k)];
      if (s >= 0) next_[size_t(s)] = s + 1;
    }
  }

  // The lowest free object at or after index `from`, not `other`, with an end
  // at p; -1 when none.
  int32_t First(Point p, int32_t from, int32_t other) {
    auto key = std::lower_bound(keys_.begin(), keys_.end(), p, [](const Point& a, const Point& b) {
      return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    if (key == keys_.end() || !(*key == p)) return -1;
    const size_t list = size_t(key - keys_.begin());
    const auto begin = objects_.begin() + listStart_[list];
    const auto end = objects_.begin() + listStart_[list + 1] - 1;  // before the sentinel
    int32_t k = int32_t(std::lower_bound(begin, end, from) - objects_.begin());
    for (;;) {
      k = find(k);
      const int32_t i = objects_[size_t(k)];
      if (i != other || i < 0) return i;
      ++k;
    }
  }

 private:
  int32_t find(int32_t k) {
    int32_t root = k;
    while (next_[size_t(root)] != root) root = next_[size_t(root)];
    while (next_[size_t(k)] != root) {
      const int32_t up = next_[size_t(k)];
      next_[size_t(k)] = root;
      k = up;
    }
    return root;
  }

  std::vector<Point> keys_;
  std::vector<int32_t> listStart_, objects_, next_, slots_;
};

class Run {
 public:
  explicit Run(const RunInput& in) : in_(in), count_(int32_t(in.objects.size())) {
    starts_.resize(size_t(count_));
    ends_.resize(size_t(count_));
    free_.assign(size_t(count_), 0);
    for (int32_t i = 0; i < count_; ++i) {
      starts_[size_t(i)] = StartOf(in.objects[size_t(i)]);
      ends_[size_t(i)] = EndOf(in.objects[size_t(i)]);
      free_[size_t(i)] = in.candidates[size_t(i)] ? 1 : 0;
    }
    ends_index_.Build(starts_, ends_, in.candidates);
    std::vector<NearestIndex::Box> boxOf(static_cast<size_t>(count_));
    std::vector<int32_t> all, points;
    for (int32_t i = 0; i < count_; ++i) {
      if (!free_[size_t(i)]) continue;
      if (!geometry::RecordBox(in.objects[size_t(i)], boxOf[size_t(i)])) {
        unbounded_.push_back(i);
        continue;
      }
      all.push_back(i);
      if (in.objects[size_t(i)].Type == ObjectType::Point) points.push_back(i);
    }
    all_.Build(std::move(all), boxOf, count_);
    points_.Build(std::move(points), boxOf, count_);
    seenAt_.assign(size_t(count_) * 2, 0);
    seenTurn_.assign(size_t(count_) * 2, 0);
  }

  std::vector<Step> Go() {
    double sx = in_.startX, sy = in_.startY;
    for (int32_t k = 0; k < count_; ++k) {
      if (k > 0) {
        const Point p = SearchPointAfter(lastElement_);
        sx = p.x, sy = p.y;
      }
      const int32_t n = nearest(geometry::Round(sx), geometry::Round(sy));
      if (n < 0) break;
      rules::WalkEnd up, down;
      if (k > 0 || in_.walkFirstCycle) {
        up = walk(n, true);
        down = walk(n, false);
      }
      append(rules::ChooseStart(in_.objects, n, sx, sy, up, down));
      sweep();
    }
    return std::move(steps_);
  }

 private:
  int32_t nearest(int32_t x, int32_t y) {
    Nearest best, point;
    geometry::QueryPoints scratch;
    for (int32_t i : unbounded_) {
      double d = 0.0;
      if (!free_[size_t(i)] || !geometry::MeasureObject(in_.objects[size_t(i)], x, y, scratch, d)) continue;
      best.Offer(d, i);
      if (in_.objects[size_t(i)].Type == ObjectType::Point) point.Offer(d, i);
    }
    all_.Search(in_.objects.data(), x, y, best);
    if (best.index < 0) return -1;
    points_.Search(in_.objects.data(), x, y, point);
    if (point.index >= 0 && std::fabs(best.distance - point.distance) < in_.pointTolerance) return point.index;
    return best.index;
  }

  // Where a walk compares: upstream the start of the current object (its end
  // when reversed), downstream its end (its start when reversed).
  Point tip(int32_t current, bool reversed, bool upstream) const {
    return upstream != reversed ? starts_[size_t(current)] : ends_[size_t(current)];
  }

  // A walk from n across the free objects touching end to end. It makes up to
  // count_ turns, each a pass in index order that may take several steps; the
  // turns repeat once the walk circles a loop, so the repeat is skipped.
  rules::WalkEnd walk(int32_t n, bool upstream) {
    rules::WalkEnd w{false, n, false};
    ++walkStamp_;
    bool skipped = false;
    for (int32_t turn = 0; turn < count_; ++turn) {
      const size_t state = size_t(w.object) * 2 + (w.reversed ? 1 : 0);
      if (!skipped) {
        if (seenAt_[state] == walkStamp_) {
          const int32_t period = turn - seenTurn_[state];
          turn += (count_ - turn) / period * period;
          skipped = true;
          if (turn >= count_) break;
        } else {
          seenAt_[state] = walkStamp_;
          seenTurn_[state] = turn;
        }
      }
      bool stepped = false;
      for (int32_t from = 0;;) {
        const Point h = tip(w.object, w.reversed, upstream);
        const int32_t j = ends_index_.First(h, from, w.object);
        if (j < 0) break;
        const bool atStart = starts_[size_t(j)] == h;
        w.reversed = upstream ? atStart : !atStart;
        w.object = j;
        w.found = stepped = true;
        if (j == n) return w;
        from = j + 1;
      }
      if (!stepped) break;
    }
    return w;
  }

  void append(Step s) {
    lastElement_ = RoutElement(in_.objects[size_t(s.object)], s.reversed);
    steps_.push_back(s);
    free_[size_t(s.object)] = 0;
    ends_index_.Remove(s.object);
    all_.Remove(s.object);
    points_.Remove(s.object);
  }

  // Extends the chain from the end of the last element: each turn a pass in
  // index order from the object after the one appended last, wrapping to 0.
  void sweep() {
    Point e = EndOf(lastElement_);
    bool appended = false;
    for (int32_t from = 0, turn = 0;;) {
      const int32_t i = ends_index_.First(e, from, -1);
      if (i >= 0) {
        append({i, !(starts_[size_t(i)] == e)});
        e = EndOf(lastElement_);
        from = i + 1;
        appended = true;
        continue;
      }
      if (!appended || ++turn >= count_) return;
      from = 0;
      appended = false;
    }
  }

  const RunInput& in_;
  const int32_t count_;
  std::vector<Point> starts_, ends_;
  std::vector<uint8_t> free_;
  EndIndex ends_index_;
  BoxTree all_, points_;
  std::vector<int32_t> unbounded_;
  std::vector<uint32_t> seenAt_;
  std::vector<int32_t> seenTurn_;
  uint32_t walkStamp_ = 0;
  DrawingObject lastElement_ = BlankRecord;
  std::vector<Step> steps_;
};

}  // namespace

std::vector<Step> RoutRun(const RunInput& in) {
  if (in.candidates.size() != in.objects.size() || in.objects.size() > size_t(Capacity)) return {};
  return Run(in).Go();
}

}  // namespace routing
