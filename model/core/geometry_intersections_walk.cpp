// Crossings found by walking along one object in unit steps (1/3600 degree
// on an arc, one machine unit of x on a parabola) and watching the distance to
// the other dip below 10 units.
#include <algorithm>
#include <cmath>
#include <functional>

#include "model/core/geometry_distance.h"
#include "model/core/geometry_intersections.h"

namespace geometry {

namespace {

constexpr double HitDistance = 10.0;
constexpr double StepRadians = DegToRad / 3600.0;
// Safety margin, in machine units, on the bound that lets a walk skip steps.
constexpr double SkipMargin = 1.0;

// Follows the distance along the walk: a candidate starts when the distance
// falls below 10 and stays where it starts to rise again; the next one can
// start only after the distance went back above 10.
class DipDetector {
 public:
  explicit DipDetector(int candidates) : n_(candidates) {}

  void DoneAndHits(double d, double px, double py) {
    for (int k = 0; k < n_; ++k)
      if (hit_[k] && d >= prev_) done_[k] = true;
    for (int k = 0; k < n_; ++k) {
      if (!(d < min_) || done_[k] || !earlierRearmed(k)) continue;
      min_ = d;
      if (d < HitDistance) {
        cx_[k] = px, cy_[k] = py;
        hit_[k] = found_[k] = true;
        // The last candidate of a two-candidate detector keeps following.
        if (!(n_ == 2 && k == 1)) min_ = HitDistance;
      }
    }
  }
  void RearmAndPrev(double d) {
    for (int k = 0; k < n_ - 1; ++k)
      if (done_[k] && d > HitDistance) rearm_[k] = true;
    prev_ = d;
  }
  void Step(double d, double px, double py) {
    DoneAndHits(d, px, py);
    RearmAndPrev(d);
  }
  // A dip under way or not yet closed by a rise above 10: every step counts.
  bool Pending() const {
    for (int k = 0; k < n_; ++k) {
      if (hit_[k] && !done_[k]) return true;
      if (k < n_ - 1 && done_[k] && !rearm_[k]) return true;
    }
    return false;
  }
  // Whether a step at distance d can change anything: while a dip is
  // followed every step counts; while waiting for the rise only d > 10
  // does; otherwise only a new dip below 10.
  bool Matters(double d) const {
    bool waiting = false;
    for (int k = 0; k < n_; ++k) {
      if (hit_[k] && !done_[k]) return true;
      if (k < n_ - 1 && done_[k] && !rearm_[k]) waiting = true;
    }
    return waiting ? d > HitDistance : d < HitDistance;
  }
  bool Found(int k) const { return found_[k]; }
  double X(int k) const { return cx_[k]; }
  double Y(int k) const { return cy_[k]; }
  int Count() const { return n_; }

 private:
  bool earlierRearmed(int k) const {
    for (int j = 0; j < k; ++j)
      if (hit_[j] && !rearm_[j]) return false;
    return true;
  }
  int n_;
  double prev_ = 0.0, min_ = 1000000.0;
  bool hit_[4] = {}, done_[4] = {}, found_[4] = {}, rearm_[4] = {};
  double cx_[4] = {NoPoint, NoPoint, NoPoint, NoPoint}, cy_[4] = {NoPoint, NoPoint, NoPoint, NoPoint};
};

struct Candidate {
  bool found;
  double x, y;  // as stored by the walk (drawing, or a parabola's frame)
};

// The candidate nearest to the reference point, earlier ones winning ties;
// toDrawing maps a stored candidate into the drawing.
template <class ToDrawing>
IntersectionResult Choose(const Candidate* c, int count, double rx, double ry, bool bounded, bool frame,
                          ToDrawing toDrawing) {
  IntersectionResult out;
  out.PointWritten = true;
  out.ScratchWritten = frame;
  auto distance = [&](const Candidate& k) {
    double x, y;
    toDrawing(k.x, k.y, x, y);
    return std::hypot(x - rx, y - ry);
  };
  int choice = 0;
  double best = bounded ? 1000000.0 : distance(c[0]);
  if (c[0].found) best = distance(c[0]);
  for (int k = 1; k < count; ++k) {
    if (!c[k].found) continue;
    double d = distance(c[k]);
    if (d < best) choice = k, best = d;
  }
  // Only a candidate that was found is ever answered.
  if (!c[choice].found) return out;
  double x, y;
  toDrawing(c[choice].x, c[choice].y, x, y);
  out.PointX = Round(x), out.PointY = Round(y);
  if (frame) out.ScratchX = Round(c[choice].x), out.ScratchY = Round(c[choice].y);
  out.Result = 0.0;
  return out;
}

void Identity(double x, double y, double& ox, double& oy) { ox = x, oy = y; }

double Poly(const DrawingObject& p, double x) { return p.CoefA * x * x + p.CoefB * x + p.CoefC; }

// Walks an arc from StartAngle to EndAngle one 1/3600 degree at a time. In
// skipping mode, while no dip is under way, a run of steps is passed over when
// the lower bound of every distance at the current step (bound(P)) stays
// above 10 over the run: the bound changes by at most `lipschitz` per step.
void WalkArc(const DrawingObject& arc, WalkMode mode, double lipschitz, const std::function<bool()>& pending,
             const std::function<double(double, double)>& bound,
             const std::function<void(double, double)>& step) {
  int64_t t = arc.StartAngle, end = arc.EndAngle;
  double cx = arc.X3, cy = arc.Y3, r = arc.Radius;
  while (t <= end) {
    double angle = (t / 3600.0) * DegToRad;
    double px = cx + r * std::cos(angle), py = cy + r * std::sin(angle);
    if (mode == WalkMode::Skipping && !pending()) {
      double g = bound(px, py) - HitDistance - SkipMargin;
      if (g > 0) {
        double n = lipschitz > 0 ? std::floor(g / lipschitz) : double(end - t);
        t += static_cast<int64_t>(std::min(n, double(end - t))) + 1;
        continue;
      }
    }
    step(px, py);
    ++t;
  }
}

// Largest |f'(x)| of a parabola over [lo, hi].
double MaxSlope(const DrawingObject& p, double lo, double hi) {
  return std::max(std::fabs(2 * p.CoefA * lo + p.CoefB), std::fabs(2 * p.CoefA * hi + p.CoefB));
}

// Walks an arc against a parabola measured in its frame (the identity for a
// plain parabola); four candidates kept as frame points.
IntersectionResult ArcAgainstParabola(const DrawingObject& arc, const DrawingObject& spline, double rx, double ry,
                                      WalkMode mode) {
  ParabolaFrame frame(spline);
  DipDetector det(4);
  double fcx, fcy;
  frame.In(arc.X3, arc.Y3, fcx, fcy);
  double r = std::fabs(double(arc.Radius));
  double lipschitz = r * StepRadians * (1.0 + MaxSlope(spline, fcx - r, fcx + r));
  auto vertical = [&](double px, double py, double& fx, double& fy) {
    frame.In(px, py, fx, fy);
    return std::fabs(fy - Poly(spline, fx));
  };
  WalkArc(
      arc, mode, lipschitz, [&] { return det.Pending(); },
      [&](double px, double py) {
        double fx, fy;
        return vertical(px, py, fx, fy);
      },
      [&](double px, double py) {
        double fx, fy;
        double d = vertical(px, py, fx, fy);
        if (fx < spline.X1 || fx > spline.X2) return;
        det.Step(d, fx, fy);
      });
  Candidate c[4];
  for (int k = 0; k < 4; ++k) c[k] = {det.Found(k), det.X(k), det.Y(k)};
  return Choose(c, 4, rx, ry, true, frame.rotated,
                [&](double x, double y, double& ox, double& oy) { frame.Out(x, y, ox, oy); });
}

// Walks the second parabola along its frame x; `measure` takes the walk
// point (in the walked parabola's frame) to the frame the other parabola is
// measured in, and answers false when it is out of that parabola's range.
template <class Measure>
void WalkParabola(const DrawingObject& walked, DipDetector& det, Measure measure) {
  for (int64_t x = walked.X1; x <= walked.X2; ++x) {
    double y = Poly(walked, double(x));
    double d;
    if (measure(double(x), y, d)) det.Step(d, double(x), y);
  }
}

}  // namespace

IntersectionResult IntersectArcArc(const DrawingObject& a, const DrawingObject& b, double rx, double ry,
                                   WalkMode mode) {
  DipDetector sides[2] = {DipDetector(2), DipDetector(2)};
  double cx1 = a.X3, cy1 = a.Y3, r1 = a.Radius;
  // Both sides' distances are at least the distance from P to the first circle.
  double lipschitz = std::fabs(double(b.Radius)) * StepRadians;
  WalkArc(
      b, mode, lipschitz, [&] { return sides[0].Pending() || sides[1].Pending(); },
      [&](double px, double py) { return std::fabs(std::hypot(px - cx1, py - cy1) - r1); },
      [&](double px, double py) {
        double disc = r1 * r1 - (px - cx1) * (px - cx1);
        if (disc < 0) return;
        double root = std::sqrt(disc);
        double d[2];
        bool processed[2];
        for (int s = 0; s < 2; ++s) {
          double qy = s == 0 ? cy1 - root : cy1 + root;
          d[s] = std::fabs(py - qy);
          // The arc test is the dear part: leave it out where the step cannot count.
          if (mode == WalkMode::Skipping && !sides[s].Matters(d[s])) {
            processed[s] = false;
            continue;
          }
          processed[s] = PointWithinArcAngularRange(a, px, qy);
          if (processed[s]) sides[s].DoneAndHits(d[s], px, py);
        }
        for (int s = 0; s < 2; ++s)
          if (processed[s]) sides[s].RearmAndPrev(d[s]);
      });
  Candidate c[4];
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 2; ++k) c[s * 2 + k] = {sides[s].Found(k), sides[s].X(k), sides[s].Y(k)};
  return Choose(c, 4, rx, ry, true, false, Identity);
}

IntersectionResult IntersectArcSpline(const DrawingObject& arc, const DrawingObject& spline, double rx, double ry,
                                      WalkMode mode) {
  DrawingObject plain = spline;
  plain.Type = Spline;
  return ArcAgainstParabola(arc, plain, rx, ry, mode);
}

IntersectionResult IntersectArcRotatedSpline(const DrawingObject& arc, const DrawingObject& spline, double rx,
                                             double ry, WalkMode mode) {
  DrawingObject rotated = spline;
  rotated.Type = RotatedSpline;
  return ArcAgainstParabola(arc, rotated, rx, ry, mode);
}

IntersectionResult IntersectSplineSpline(const DrawingObject& a, const DrawingObject& b, double rx, double ry) {
  DipDetector det(2);
  WalkParabola(b, det, [&](double x, double y, double& d) {
    if (x < a.X1 || x > a.X2) return false;
    d = std::fabs(Poly(a, x) - y);
    return true;
  });
  Candidate c[2] = {{det.Found(0), det.X(0), det.Y(0)}, {det.Found(1), det.X(1), det.Y(1)}};
  return Choose(c, 2, rx, ry, false, false, Identity);
}

IntersectionResult IntersectRotatedSplineSpline(const DrawingObject& rotated, const DrawingObject& spline, double rx,
                                                double ry) {
  DrawingObject r = rotated;
  r.Type = RotatedSpline;
  ParabolaFrame frame(r);
  DipDetector det(4);
  double fx = 0, fy = 0;
  // Candidates are kept in the rotated parabola's frame.
  for (int64_t x = spline.X1; x <= spline.X2; ++x) {
    frame.In(double(x), Poly(spline, double(x)), fx, fy);
    if (fx < r.X1 || fx > r.X2) continue;
    det.Step(std::fabs(fy - Poly(r, fx)), fx, fy);
  }
  Candidate c[4];
  for (int k = 0; k < 4; ++k) c[k] = {det.Found(k), det.X(k), det.Y(k)};
  return Choose(c, 4, rx, ry, true, true, [&](double x, double y, double& ox, double& oy) { frame.Out(x, y, ox, oy); });
}

IntersectionResult IntersectRotatedSplineRotatedSpline(const DrawingObject& a, const DrawingObject& b, double rx,
                                                       double ry) {
  DrawingObject ra = a, rb = b;
  ra.Type = rb.Type = RotatedSpline;
  ParabolaFrame fa(ra), fb(rb);
  DipDetector det(4);
  // Candidates are kept in the walked (second) parabola's frame.
  WalkParabola(rb, det, [&](double x, double y, double& d) {
    double dx, dy, ax, ay;
    fb.Out(x, y, dx, dy);
    fa.In(dx, dy, ax, ay);
    if (ax < ra.X1 || ax > ra.X2) return false;
    d = std::fabs(ay - Poly(ra, ax));
    return true;
  });
  Candidate c[4];
  for (int k = 0; k < 4; ++k) c[k] = {det.Found(k), det.X(k), det.Y(k)};
  return Choose(c, 4, rx, ry, true, true, [&](double x, double y, double& ox, double& oy) { fb.Out(x, y, ox, oy); });
}

}  // namespace geometry
