// The stateless support objects and the global flags.
#include <algorithm>

#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"

NembrixAttributeClass AttributeObject;
ComputeClass ComputeObject;
DrawObjectClass DrawObject;
DrawPassFlagsType DrawPassFlags;
DrawRegionType DrawRegion;

void DrawRegionType::Start() {
  Active = true;
  Count = 0;
}

void DrawRegionType::Add(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t margin) {
  const int32_t box[4] = {std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin,
                          std::max(y1, y2) + margin};
  if (Count < kMaxRects) {
    std::copy(box, box + 4, Rects[Count++]);
    return;
  }
  int32_t* last = Rects[kMaxRects - 1];
  last[0] = std::min(last[0], box[0]);
  last[1] = std::min(last[1], box[1]);
  last[2] = std::max(last[2], box[2]);
  last[3] = std::max(last[3], box[3]);
}

bool DrawRegionType::Meets(double left, double top, double right, double bottom) const {
  if (!Active) return true;
  for (int i = 0; i < Count; ++i)
    if (left <= Rects[i][2] && right >= Rects[i][0] && top <= Rects[i][3] && bottom >= Rects[i][1]) return true;
  return false;
}
uint8_t FocusReturnRequest = 0;
