// What the offset engine reads of the main window's settings: the drill, the
// units, the depth rule and the intersection tolerances.
#pragma once
#include "cam/core/contour_offset.h"

class TForm_Nembrix;

namespace offset {

OffsetSettings SettingsOf(const TForm_Nembrix& f);

}  // namespace offset
