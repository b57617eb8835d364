// The machining-time simulation: the walk in machining order and the router
// with its two tick clocks. Sums, lengths and speeds are single precision, as
// the router's own arithmetic is; a long job loses its smallest moves in the sums.
#include "settings/core/machining_time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "cam/core/rout_script.h"
#include "model/core/convcl.h"

namespace machining {

namespace {

// Machine units per cm and Z steps per cm as the router counts them.
constexpr float XYUnitsPerCm = 5669.2915f;
constexpr float ZStepsPerCm = 393.7f * 4;

// clang-format off
// Plastic, aluminium 6061-T6, plywood, other, aluminium 2024-T3. The maker gives
// no Z axis for "other": it takes the slowest Z of the table (aluminium 2024-T3),
// so an estimate never promises a faster plunge than any known material allows.
const AxisModel kAxisModels[5] = {
    {1.0f, 2.0f, 8.0f, 16.0f, 0.5f, 1.0f, 787},
    {0.1f, 0.2f, 8.0f, 16.0f, 0.1f, 0.5f, 787},
    {0.5f, 1.0f, 8.0f, 16.0f, 0.5f, 2.0f, 787},
    {1.5f, 6.0f, 3.0f, 12.0f, 0.1f, 0.2f, 1572},
    {0.2f, 0.1f, 8.0f, 16.0f, 0.1f, 0.2f, 787},
};
// clang-format on

enum class Kind : uint8_t { Line, Arc, Parabola };

// A cutting command of a chain: what the walk stores to cut again in the
// deeper passes, with its own depth.
struct Command {
  Kind kind;
  int32_t ownDepth;
  int64_t dx, dy;  // Line: displacement; Arc, Parabola: the element's net displacement
  float length;    // Arc, Parabola: the X-Y length, computed once
};

// The chain buffer: created once, lives for the run.
Command* ChainBuffer() {
  static const std::unique_ptr<Command[]> buffer(new Command[ChainCapacity]);
  return buffer.get();
}

int32_t DepthUnits(double cm) { return RoundHalfAway(cm * cam::ScriptUnitsPerCm); }

// The depth one pass goes down: the single-cut depth in machine units,
// truncated, plus one.
int32_t PassStep(double singleCutCm) {
  const double units = singleCutCm * 14400 * 0.39370078740157477;
  return units >= 0 ? int32_t(std::fmin(units, 2e9)) + 1 : 1;
}

// Arc length of y = a x² + b x + c through the three points, from x0 to x1;
// the chord where the curve is degenerate (two points share x, no curvature).
float ParabolaLength(float x0, float y0, float xm, float ym, float x1, float y1) {
  const float d = x0 * x0 * (xm - x1) - x0 * (xm * xm - x1 * x1) + xm * xm * x1 - x1 * x1 * xm;
  const float chord = std::hypot(x1 - x0, y1 - y0);
  if (d == 0.0f) return chord;
  const float a = ((xm - x1) * y0 - (x0 - x1) * ym + (x0 - xm) * y1) / d;
  const float b = ((x0 * x0 - x1 * x1) * ym - (xm * xm - x1 * x1) * y0 - (x0 * x0 - xm * xm) * y1) / d;
  if (a == 0.0f || !std::isfinite(a) || !std::isfinite(b)) return chord;
  auto s = [a, b](float x) {
    const float u = 2 * a * x + b;
    const float r = std::sqrt(1 + u * u);
    return (0.5f * u * r + 0.5f * std::log(u + r)) / (2 * a);
  };
  const float length = std::fabs(s(x1) - s(x0));
  return std::isfinite(length) ? length : chord;
}

class Router {
 public:
  Router(const AxisModel& m, std::vector<AxisMove>* moves) : moves_(moves), clearance_(m.ZClearance) {
    const float xy = XYUnitsPerCm * float(XYTickSeconds);
    const float z = ZStepsPerCm * float(ZTickSeconds);
    cutV_ = m.CutSpeed * xy;
    cutA_ = m.CutAcceleration * xy * float(XYTickSeconds);
    rapidV_ = m.RapidSpeed * xy;
    rapidA_ = m.RapidAcceleration * xy * float(XYTickSeconds);
    zV_ = m.ZSpeed * z;
    zA_ = m.ZAcceleration * z * float(ZTickSeconds);
  }

  void MoveTo(int64_t x, int64_t y) {
    x_ = x, y_ = y;
    if (!toolUp_) {
      ZMove(std::fabs(float(clearance_) + float(depth_)));
      toolUp_ = true;
    }
    StraightXY();
  }

  void Cut(const Command& c, int32_t depth) {
    depth_ = depth;
    if (toolUp_ || depth_ != lastDepth_) {
      ZMove(toolUp_ ? float(depth_) + float(clearance_) : std::fabs(float(lastDepth_) - float(depth_)));
      toolUp_ = false;
      lastDepth_ = depth_;
    }
    x_ += c.dx, y_ += c.dy;
    if (c.kind == Kind::Line) StraightXY();
    else XY(c.length);
  }

  double Seconds() const { return double(xyTicks_) * XYTickSeconds + double(zTicks_) * ZTickSeconds; }

 private:
  // MoveTo and Line: the longer axis, each axis counting at least 0.001.
  void StraightXY() {
    const float lx = std::fmax(std::fabs(float(x_) - float(px_)), 0.001f);
    const float ly = std::fmax(std::fabs(float(y_) - float(py_)), 0.001f);
    XY(std::fmax(lx, ly));
  }
  void XY(float length) {
    xyTicks_ += toolUp_ ? MoveTicks(length, rapidV_, rapidA_) : MoveTicks(length, cutV_, cutA_);
    if (moves_) moves_->push_back({false, toolUp_, length, x_, y_});
    px_ = x_, py_ = y_;
  }
  void ZMove(float length) {
    length = std::fmax(length, 0.001f);
    zTicks_ += MoveTicks(length, zV_, zA_);
    if (moves_) moves_->push_back({true, false, length, x_, y_});
  }

  std::vector<AxisMove>* moves_;
  int32_t clearance_;
  float cutV_, cutA_, rapidV_, rapidA_, zV_, zA_;
  int64_t x_ = 0, y_ = 0, px_ = 0, py_ = 0;
  bool toolUp_ = true;
  int32_t lastDepth_ = 0, depth_ = 0;
  float xyTicks_ = 0, zTicks_ = 0;
};

// The walk: chains of touching or nearly touching elements, each cut first at
// one step and then again, a step deeper each pass, down to its deepest element.
class Walk {
 public:
  Walk(const TimeInput& in, Router& router)
      : router_(router),
        step_(PassStep(in.DepthOfSingleCut)),
        hold_(in.HoldZDistance * 0.39370078740157477 * 14400),
        buffer_(ChainBuffer()) {}

  TimeResult Run(std::span<const DrawingObject> routs) {
    TimeResult result;
    cam::ScriptPoint previousEnd;
    for (size_t i = 0; i < routs.size(); ++i) {
      const DrawingObject& o = routs[i];
      const cam::ScriptPoint s = cam::RoutStart(o), e = cam::RoutEnd(o);
      const int32_t own = DepthUnits(o.Depth);
      if (i == 0) {
        Open(s);
      } else if (!(s == previousEnd)) {
        const double gap = std::hypot(double(s.x) - previousEnd.x, double(s.y) - previousEnd.y);
        if (gap <= hold_) {
          const Command bridge{Kind::Line, own, int64_t(s.x) - previousEnd.x, int64_t(s.y) - previousEnd.y, 0.0f};
          if (!Store(bridge)) return Refused(result);
          router_.Cut(bridge, std::min(own, target_));
        } else {
          DeeperPasses();
          Open(s);
          opener_ = int32_t(i);
        }
      }
      Command c{Kind::Line, own, 0, 0, 0.0f};
      if (Describe(o, s, e, c)) {
        if (!Store(c)) return Refused(result);
        router_.Cut(c, std::min(own, step_));
      }
      previousEnd = e;
    }
    if (!routs.empty()) DeeperPasses();
    router_.MoveTo(0, 0);
    result.Seconds = router_.Seconds();
    return result;
  }

 private:
  // The element's own command; false for a record kind that is not cut.
  static bool Describe(const DrawingObject& o, cam::ScriptPoint s, cam::ScriptPoint e, Command& c) {
    switch (o.Type) {
      case Point: return true;
      case Line:
        c.dx = int64_t(o.X2) - o.X1, c.dy = int64_t(o.Y2) - o.Y1;
        return true;
      case Circle:
        c.kind = Kind::Arc;
        c.dx = int64_t(o.X2) - o.X1, c.dy = int64_t(o.Y2) - o.Y1;
        c.length = std::fabs(float(o.EndAngle) - float(o.StartAngle)) * float(o.Radius) * 2 * 3.14159f / 1296000;
        return true;
      case Spline:
      case RotatedSpline:
        c.kind = Kind::Parabola;
        c.dx = o.Type == Spline ? int64_t(o.X2) - o.X1 : int64_t(e.x) - s.x;
        c.dy = o.Type == Spline ? int64_t(o.Y2) - o.Y1 : int64_t(e.y) - s.y;
        c.length = ParabolaLength(float(o.X1), float(o.Y1), float(o.X3), float(o.Y3), float(o.X2), float(o.Y2));
        return true;
      default: return false;
    }
  }

  void Open(cam::ScriptPoint s) {
    start_ = s;
    count_ = 0;
    netX_ = netY_ = 0;
    deepest_ = 0;
    target_ = step_;
    router_.MoveTo(s.x, s.y);
  }

  bool Store(const Command& c) {
    if (count_ >= ChainCapacity) return false;
    buffer_[count_++] = c;
    netX_ += c.dx, netY_ += c.dy;
    deepest_ = std::max(deepest_, c.ownDepth);
    return true;
  }

  TimeResult& Refused(TimeResult& result) {
    result.Error = TimeError::ChainTooLong;
    result.ChainStart = opener_;
    return result;
  }

  void DeeperPasses() {
    if (count_ == 0) return;
    for (int pass = 0; pass < cam::MaxReplayedPasses && deepest_ > target_; ++pass) {
      target_ = deepest_ - target_ > step_ ? target_ + step_ : deepest_;
      if (netX_ != 0 || netY_ != 0) router_.MoveTo(start_.x, start_.y);
      for (int32_t k = 0; k < count_; ++k) router_.Cut(buffer_[k], std::min(buffer_[k].ownDepth, target_));
    }
  }

  Router& router_;
  int32_t step_;
  double hold_;
  Command* buffer_;
  int32_t count_ = 0, opener_ = 0;
  cam::ScriptPoint start_;
  int64_t netX_ = 0, netY_ = 0;
  int32_t deepest_ = 0, target_ = 0;
};

}  // namespace

const AxisModel& AxisModelOf(int32_t materialType) {
  return kAxisModels[materialType >= 1 && materialType <= 5 ? materialType - 1 : 3];
}

float MoveTicks(float length, float v, float a) {
  if (!(length > 0.0f)) return 0.0f;
  const float peak = 5 * v * v / length > a ? std::sqrt(0.2f * a * length) : v;
  return length / peak * 0.2f * 6.0f;
}

TimeResult SimulateMachining(const TimeInput& input, std::vector<AxisMove>* moves) {
  Router router(AxisModelOf(input.MaterialType), moves);
  Walk walk(input, router);
  return walk.Run(input.Routs);
}

}  // namespace machining
