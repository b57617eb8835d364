// Bounds of the records for the nearest-object search: a tree of boxes, so a
// search measures only the records that can be the nearest, and the records of
// each kind in table order, so it can tell what a sweep in table order would
// have left behind. Pure: built from a table of records, read by the search.
#pragma once
#include <cstdint>
#include <vector>

#include "model/core/Records.h"

namespace geometry {

class NearestIndex {
 public:
  // Indexes records[0, count).
  void Build(const DrawingObject* records, int32_t count);
  // Brings the index up to records[0, count) after some of them changed. The
  // records whose shape changed since they were indexed leave the main trees
  // for two small trees of their own, which alone are built again; a changed
  // kind, count or table, or too many moved records, builds everything anew.
  void Update(const DrawingObject* records, int32_t count);
  // The same when only the records at the indices `changed` (perhaps some
  // more than once, or outside the count) may differ from what was indexed:
  // only those are compared, not every record.
  void Update(const DrawingObject* records, int32_t count, const std::vector<int32_t>& changed);
  // Follows the removal of record k from the records indexed: those after it
  // one place down, the count one less, the trees kept in their shape with
  // the removed record's entry left out (kGone). False, and nothing changed,
  // when k is no record indexed.
  bool Remove(int32_t k);
  static constexpr int32_t kGone = -1;
  // Whether the index was built for this table and count.
  bool BuiltFor(const DrawingObject* records, int32_t count) const {
    return built_ && records == records_ && count == count_;
  }

  // A box that holds every point a record's measured distance can be taken
  // to, so the distance is at least the box's distance less kSlack.
  struct Box {
    double x0, y0, x1, y1;
    double DistanceTo(double x, double y) const;
  };
  static constexpr double kSlack = 4.0;

  struct Node {
    Box box;
    int32_t first, count;  // children: nodes, or for a leaf, entries of items
    bool leaf;
  };
  // A tree over some of the records; empty when it holds none.
  struct Tree {
    std::vector<Node> nodes;  // the root last
    std::vector<int32_t> items;  // kGone: a record removed since it was built
    std::vector<Box> boxes;      // per item
    void Build(std::vector<int32_t> records, const std::vector<Box>& boxOf);
    // The same records with new boxes: every box and node box worked out
    // again in place, the shape of the tree kept.
    void Refit(const std::vector<Box>& boxOf);
  };

  const Tree& All() const { return all_; }
  const Tree& Points() const { return points_; }
  // The records that changed since the main trees were built: flagged by
  // record (the main trees' entries of them are out of date and passed over)
  // and held in trees of their own.
  const uint8_t* Moved() const { return moved_.data(); }
  const Tree& MovedAll() const { return movedAll_; }
  const Tree& MovedPoints() const { return movedPoints_; }
  // Records whose bounds could not be worked out: measured on every search.
  const std::vector<int32_t>& Unbounded() const { return unbounded_; }
  // Records that have a distance, in table order; and those of each kind
  // whose measuring leaves query points behind (lines, parabolas, arcs).
  const std::vector<int32_t>& Measured() const { return measured_; }
  const std::vector<int32_t>& Lines() const { return lines_; }
  const std::vector<int32_t>& Parabolas() const { return parabolas_; }
  const std::vector<int32_t>& Arcs() const { return arcs_; }

 private:
  bool built_ = false;
  const DrawingObject* records_ = nullptr;
  int32_t count_ = 0;
  Tree all_, points_, movedAll_, movedPoints_;
  std::vector<int32_t> unbounded_, measured_, lines_, parabolas_, arcs_;
  // What each record was indexed as: the fields its kind and box are worked
  // out from, its kind and box.
  struct Shape {
    int32_t fields[10];
  };
  std::vector<Shape> shapes_;
  std::vector<uint8_t> kinds_;
  std::vector<Box> boxOf_;
  std::vector<uint8_t> moved_;
  std::vector<int32_t> movedList_;
  size_t movedInTrees_ = 0;  // how many of movedList_ the moved trees hold
  int32_t gone_ = 0;         // entries of the main trees left out by Remove
  // Compares record i with what was indexed and takes a change of its box;
  // false when the change asks for the index to be built anew.
  bool remeasure(const DrawingObject* records, int32_t i, bool& changed);
  // The trees of the moved records brought up to date after `changed`.
  void afterRemeasure(const DrawingObject* records, int32_t count, bool changed);
};

// The box a record's distance is measured within; false when the record has
// no distance or no finite box.
bool RecordBox(const DrawingObject& r, NearestIndex::Box& box);

}  // namespace geometry
