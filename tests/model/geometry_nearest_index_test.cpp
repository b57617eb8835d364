// The nearest-object search through the box tree against the plain sweep in
// table order: the same winner, distance, candidates, circle blocks, last
// distance and query points left behind, ties included, on random drawings.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/core/geometry_distance.h"
#include "model/core/geometry_nearest.h"
#include "model/core/geometry_nearest_index.h"

namespace nembrix::testing {
namespace {

using namespace geometry;

std::string Text(const CircleDistanceBlock& c) {
  std::ostringstream o;
  o.precision(17);
  o << c.ArcDistance << " " << c.ArcNearestX << "," << c.ArcNearestY << " " << c.ArcStartX << "," << c.ArcStartY << " "
    << c.ArcEndX << "," << c.ArcEndY;
  return o.str();
}

// Everything a search hands back, as text, so a difference shows in full.
std::string Text(const NearestResult& r, const QueryPoints& p) {
  std::ostringstream o;
  o.precision(17);
  o << "distance " << r.Distance << " last " << r.LastDistance << " found " << r.Found << " index " << r.Index
    << "\nnearest " << r.NearestPointX << "," << r.NearestPointY << " c1 " << r.Candidate1X << "," << r.Candidate1Y
    << " c3 " << r.Candidate3X << "," << r.Candidate3Y << "\ncircle " << Text(r.NearestCircle) << "\nsecond "
    << r.SecondCircleWritten << " " << Text(r.SecondCircle) << "\npoints line " << p.LineX << "," << p.LineY << " foot "
    << p.FootX << "," << p.FootY << " spline " << p.SplineX << "," << p.SplineY << " curve " << p.CurveX << ","
    << p.CurveY << " circle " << Text(p.Circle);
  return o.str();
}

// Objects on a coarse lattice, so equal distances are common: lines (axis
// lines and slanted ones, some of no length), arcs and circles (some with a
// negative radius), points, parabolas (some without a curve) and rotated
// parabolas, hidden records, and exact copies of earlier records.
std::vector<DrawingObject> RandomDrawing(std::mt19937& rng, int32_t count) {
  std::uniform_int_distribution<int32_t> lattice(-20, 20), kind(0, 9), angle(-720, 720), sweep(1, 400);
  auto at = [&] { return lattice(rng) * 500; };
  std::vector<DrawingObject> out;
  for (int32_t i = 0; i < count; ++i) {
    DrawingObject o = BlankRecord;
    const int k = kind(rng);
    if (k == 9 && !out.empty()) {
      out.push_back(out[std::uniform_int_distribution<size_t>(0, out.size() - 1)(rng)]);
      continue;
    }
    switch (k) {
      case 0:
      case 1:
        o.Type = Line, o.X1 = at(), o.Y1 = at();
        o.X2 = k == 0 ? o.X1 : at(), o.Y2 = at();
        break;
      case 2:
      case 3:
        o.Type = Circle, o.X3 = at(), o.Y3 = at(), o.Radius = at();
        o.StartAngle = angle(rng) * 900, o.EndAngle = o.StartAngle + sweep(rng) * 3600;
        break;
      case 4: o.Type = Point, o.X1 = o.X2 = at(), o.Y1 = o.Y2 = at(); break;
      case 5:
      case 6: {
        o.Type = k == 5 ? Spline : RotatedSpline;
        o.X1 = at(), o.Y1 = at(), o.X2 = at(), o.Y2 = at();
        o.X3 = (o.X1 + o.X2) / 2 + (lattice(rng) % 3) * 250, o.Y3 = at();
        if (o.Type == RotatedSpline) o.Radius = angle(rng) * 1800, o.StartAngle = at(), o.EndAngle = at();
        break;
      }
      case 7: o.Type = Hidden, o.X1 = at(), o.Y1 = at(); break;
      default: o.Type = Point, o.X1 = o.X2 = at() / 10, o.Y1 = o.Y2 = at() / 10;
    }
    out.push_back(o);
  }
  return out;
}

TEST(NearestIndexTest, TreeSearchGivesWhatTheSweepGives) {
  std::mt19937 rng(20261214);
  int compared = 0;
  for (int drawing = 0; drawing < 60; ++drawing) {
    const int32_t count = std::uniform_int_distribution<int32_t>(0, drawing < 50 ? 60 : 1500)(rng);
    const std::vector<DrawingObject> records = RandomDrawing(rng, count);
    std::vector<uint8_t> inRout(records.size() + 1), selected(records.size() + 1);
    for (size_t i = 0; i < records.size(); ++i) inRout[i] = rng() % 3 == 0, selected[i] = rng() % 4 == 0;
    NearestIndex index;
    index.Build(records.data(), count);
    std::uniform_int_distribution<int32_t> query(-11000, 11000);
    for (int q = 0; q < 40; ++q) {
      NearestSearch s;
      s.records = records.data();
      s.count = count;
      s.filter = {rng() % 3 == 0, rng() % 4 == 0, rng() % 4 == 0, inRout.data(), selected.data()};
      s.zoom = q % 5 == 0 ? 8.0 : 1.0;
      s.secondNearest = q % 2 == 1;
      s.currentIndex = 3;
      // Half the queries on the lattice: ties with every object kind.
      const int32_t x = q % 2 == 0 ? query(rng) / 500 * 500 : query(rng);
      const int32_t y = q % 2 == 0 ? query(rng) / 500 * 500 : query(rng);
      QueryPoints startPoints;
      startPoints.LineX = 17, startPoints.CurveY = -5, startPoints.Circle.ArcEndX = 9;
      QueryPoints plainPoints = startPoints, fastPoints = startPoints;
      const NearestResult plain = FindNearestObject(s, x, y, plainPoints);
      s.index = &index;
      const NearestResult fast = FindNearestObject(s, x, y, fastPoints);
      ASSERT_EQ(Text(fast, fastPoints), Text(plain, plainPoints))
          << "drawing " << drawing << " of " << count << ", query " << x << "," << y;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 60 * 40);
}

// Every search of a table through `index` against the plain sweep, at random
// and lattice query points with random filters.
// Every third query on a point of one of `near`, where a record just moved to.
void ExpectSameAsSweep(std::mt19937& rng, const std::vector<DrawingObject>& records, const NearestIndex& index,
                       const std::string& where, const std::vector<uint8_t>& near = {}) {
  std::vector<size_t> spots;
  for (size_t i = 0; i < near.size(); ++i)
    if (near[i]) spots.push_back(i);
  std::vector<uint8_t> inRout(records.size() + 1), selected(records.size() + 1);
  for (size_t i = 0; i < records.size(); ++i) inRout[i] = rng() % 3 == 0, selected[i] = rng() % 4 == 0;
  std::uniform_int_distribution<int32_t> query(-11000, 11000);
  for (int q = 0; q < 30; ++q) {
    NearestSearch s;
    s.records = records.data();
    s.count = int32_t(records.size());
    s.filter = {rng() % 3 == 0, rng() % 4 == 0, rng() % 4 == 0, inRout.data(), selected.data()};
    s.zoom = q % 5 == 0 ? 8.0 : 1.0;
    s.secondNearest = q % 2 == 1;
    int32_t x = q % 2 == 0 ? query(rng) / 500 * 500 : query(rng);
    int32_t y = q % 2 == 0 ? query(rng) / 500 * 500 : query(rng);
    if (q % 3 == 0 && !spots.empty()) {
      const DrawingObject& o = records[spots[rng() % spots.size()]];
      x = o.X1 + 7, y = o.Y1 - 3;
    }
    QueryPoints plainPoints, fastPoints;
    const NearestResult plain = FindNearestObject(s, x, y, plainPoints);
    s.index = &index;
    const NearestResult fast = FindNearestObject(s, x, y, fastPoints);
    ASSERT_EQ(Text(fast, fastPoints), Text(plain, plainPoints)) << where << ", query " << x << "," << y;
  }
}

// An index brought up to date after moves, as a preview drags its working
// copies: the same records move several times by lattice steps (onto ties
// with still ones), some change their shape in place, one round adds a record
// to those that changed; some rounds change a kind or the count, which builds
// it anew. Every search answers as the sweep does.
TEST(NearestIndexTest, IndexUpdatedAfterMovesGivesWhatTheSweepGives) {
  std::mt19937 rng(1214);
  int movedRounds = 0;
  for (int drawing = 0; drawing < 24; ++drawing) {
    std::vector<DrawingObject> records = RandomDrawing(rng, drawing < 20 ? 80 : 1200);
    std::vector<uint8_t> moving(records.size());
    for (auto& m : moving) m = rng() % 5 == 0;
    moving[0] = 1;
    NearestIndex index;
    index.Build(records.data(), int32_t(records.size()));
    std::uniform_int_distribution<int32_t> step(-6, 6);
    for (int round = 0; round < 6; ++round) {
      // Every other drawing, the moving records also drift far off together.
      const int32_t dx = step(rng) * 500 + (drawing % 2) * 40000, dy = step(rng) * 250;
      for (size_t i = 0; i < records.size(); ++i) {
        if (!moving[i]) continue;
        DrawingObject& o = records[i];
        o.X1 += dx, o.X2 += dx, o.X3 += dx, o.Y1 += dy, o.Y2 += dy, o.Y3 += dy;
        if (o.Type == RotatedSpline) o.StartAngle += dx, o.EndAngle += dy;
      }
      // A record that changes its size: one that moves too (the trees of
      // the moved ones keep their shape), or in one round one more record.
      size_t resized = rng() % records.size();
      while (round != 2 && !moving[resized]) resized = rng() % records.size();
      records[resized].Radius += 500;
      if (round == 3) records[rng() % records.size()].Type = Point;  // perhaps another kind
      if (round == 4) records.push_back(records.front()), moving.push_back(0);  // another count
      const std::string where = "drawing " + std::to_string(drawing) + " round " + std::to_string(round);
      index.Update(records.data(), int32_t(records.size()));
      ASSERT_TRUE(index.BuiltFor(records.data(), int32_t(records.size()))) << where;
      if (!index.MovedAll().items.empty()) ++movedRounds;
      ExpectSameAsSweep(rng, records, index, where, moving);
      if (HasFatalFailure()) return;
    }
  }
  // Most rounds searched through the trees of the moved records.
  EXPECT_GT(movedRounds, 24 * 6 / 2);
}

// An index that follows removals, as erasing objects one at a time does: the
// records after each removed one move down a place and keep their entries,
// between moves of some records, and every search answers as the sweep does
// (a renumbering off by one would measure a neighbour or a blank record).
TEST(NearestIndexTest, IndexFollowingRemovalsGivesWhatTheSweepGives) {
  std::mt19937 rng(5301);
  int followed = 0;
  for (int drawing = 0; drawing < 16; ++drawing) {
    std::vector<DrawingObject> records = RandomDrawing(rng, drawing < 12 ? 90 : 1500);
    NearestIndex index;
    index.Build(records.data(), int32_t(records.size()));
    for (int round = 0; round < 8 && records.size() > 2; ++round) {
      // One to three removals, perhaps of the first or the last record.
      const int removals = 1 + int(rng() % 3);
      for (int r = 0; r < removals; ++r) {
        const size_t k = round == 0 && r == 0 ? 0 : (round == 1 && r == 0 ? records.size() - 1 : rng() % records.size());
        records.erase(records.begin() + std::ptrdiff_t(k));
        if (index.Remove(int32_t(k))) ++followed;
      }
      if (round % 3 == 2) {
        // Some records move as well, and one of them may be removed next.
        for (int m = 0; m < 3; ++m) {
          DrawingObject& o = records[rng() % records.size()];
          o.X1 += 500, o.X2 += 500, o.X3 += 500;
        }
      }
      const std::string where = "drawing " + std::to_string(drawing) + " round " + std::to_string(round);
      index.Update(records.data(), int32_t(records.size()));
      ASSERT_TRUE(index.BuiltFor(records.data(), int32_t(records.size()))) << where;
      ExpectSameAsSweep(rng, records, index, where);
      if (HasFatalFailure()) return;
    }
  }
  // Nearly every removal was followed rather than built anew.
  EXPECT_GT(followed, 16 * 8);
}

// An index brought up to date from the records written since alone, as the
// object table names them: between removals, some records move or change
// their kind, and the indices handed over name those, some records handed out
// but left as they were, and indices outside the table. Every search answers
// as the sweep does; an index that missed a named record, or measured the
// wrong one after a removal, would answer for a record's old place.
TEST(NearestIndexTest, IndexUpdatedFromTheWrittenRecordsGivesWhatTheSweepGives) {
  std::mt19937 rng(808);
  for (int drawing = 0; drawing < 12; ++drawing) {
    std::vector<DrawingObject> records = RandomDrawing(rng, drawing < 8 ? 100 : 1400);
    NearestIndex index;
    index.Build(records.data(), int32_t(records.size()));
    for (int round = 0; round < 8 && records.size() > 4; ++round) {
      std::vector<int32_t> written;
      if (round % 2 == 1) {
        const size_t k = rng() % records.size();
        records.erase(records.begin() + std::ptrdiff_t(k));
        index.Remove(int32_t(k));
      }
      std::vector<uint8_t> moved(records.size());
      for (int m = 0; m < 4; ++m) {
        const size_t i = rng() % records.size();
        DrawingObject& o = records[i];
        o.X1 += 700, o.X2 += 700, o.X3 += 700, o.Y1 -= 300;
        if (m == 0 && round == 5) o.Type = Point;  // another kind: built anew
        written.push_back(int32_t(i)), moved[i] = 1;
      }
      written.push_back(int32_t(rng() % records.size()));  // handed out, unchanged
      written.push_back(int32_t(records.size()) + 3);
      written.push_back(-1);
      const std::string where = "drawing " + std::to_string(drawing) + " round " + std::to_string(round);
      index.Update(records.data(), int32_t(records.size()), written);
      ASSERT_TRUE(index.BuiltFor(records.data(), int32_t(records.size()))) << where;
      ExpectSameAsSweep(rng, records, index, where, moved);
      if (HasFatalFailure()) return;
    }
  }
}

// An index built for another table or count is not used: the sweep answers.
TEST(NearestIndexTest, IndexOfAnotherTableIsNotUsed) {
  std::mt19937 rng(7);
  std::vector<DrawingObject> records = RandomDrawing(rng, 200);
  NearestIndex index;
  index.Build(records.data(), 100);
  EXPECT_FALSE(index.BuiltFor(records.data(), 200));
  EXPECT_TRUE(index.BuiltFor(records.data(), 100));
  NearestSearch s;
  s.records = records.data();
  s.count = 200;
  s.index = &index;
  QueryPoints a, b;
  const NearestResult withStale = FindNearestObject(s, 123, 456, a);
  s.index = nullptr;
  EXPECT_EQ(Text(withStale, a), Text(FindNearestObject(s, 123, 456, b), b));
}

}  // namespace
}  // namespace nembrix::testing
