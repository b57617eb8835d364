// Fitting a line of letters into a box (see fitted_text.h).
#include "engine/core/fitted_text.h"

#include <algorithm>
#include <cmath>

#include "model/core/geometry_types.h"

namespace fittedtext {

namespace {

constexpr double kPi = 3.14159265359;

bool kept(const DrawingObject& o) { return o.Type == ObjectType::Line || o.Type == ObjectType::Circle; }

struct Extent {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  void take(double x, double y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  bool empty() const { return !(left <= right && top <= bottom); }
};

}  // namespace

std::vector<DrawingObject> FitIntoBox(const std::vector<Letter>& letters, const Box& box) {
  // The letters side by side at 100 %, as offsets along x.
  std::vector<DrawingObject> laid;
  std::vector<double> offsets;
  Extent e;
  double x = 0.0;
  for (const Letter& letter : letters) {
    for (const DrawingObject& o : letter.Objects) {
      if (!kept(o)) continue;
      laid.push_back(o);
      offsets.push_back(x);
      if (o.Type == ObjectType::Line) {
        e.take(x + o.X1, o.Y1);
        e.take(x + o.X2, o.Y2);
      } else {
        e.take(x + double(o.X3) - o.Radius, double(o.Y3) - o.Radius);
        e.take(x + double(o.X3) + o.Radius, double(o.Y3) + o.Radius);
      }
    }
    x += letter.Advance;
  }
  const double width = e.right - e.left, height = e.bottom - e.top;
  if (laid.empty() || e.empty() || !(box.Width > 0.0) || !(box.Height > 0.0)) return {};
  // A text that is all width (a minus sign) or all height (a one) fits by the other side.
  double scale = INFINITY;
  if (width > 0.0) scale = std::min(scale, box.Width / width);
  if (height > 0.0) scale = std::min(scale, box.Height / height);
  if (!std::isfinite(scale) || !(scale > 0.0)) return {};

  const double midX = (e.left + e.right) / 2.0, midY = (e.top + e.bottom) / 2.0;
  const double rad = box.ThetaDeg * kPi / 180.0, c = std::cos(rad), s = std::sin(rad);
  auto place = [&](double px, double py, int32_t& ox, int32_t& oy) {
    const double dx = (px - midX) * scale, dy = (py - midY) * scale;
    ox = geometry::Round(dx * c - dy * s + box.MiddleX);
    oy = geometry::Round(dx * s + dy * c + box.MiddleY);
  };
  std::vector<DrawingObject> out;
  out.reserve(laid.size());
  for (size_t i = 0; i < laid.size(); ++i) {
    DrawingObject o = laid[i];
    const double off = offsets[i];
    place(off + o.X1, o.Y1, o.X1, o.Y1);
    place(off + o.X2, o.Y2, o.X2, o.Y2);
    if (o.Type == ObjectType::Circle) {
      place(off + o.X3, o.Y3, o.X3, o.Y3);
      o.Radius = geometry::Round(o.Radius * scale);
      // An arc runs from its start angle up to its end angle: both turn with the text.
      const double turn = box.ThetaDeg * 3600.0;
      o.StartAngle = geometry::Round(o.StartAngle + turn);
      o.EndAngle = geometry::Round(o.EndAngle + turn);
    }
    out.push_back(o);
  }
  return out;
}

}  // namespace fittedtext
