// The interface font. The window layouts were designed for a compact 8-point
// sans-serif (11 pixels to the em, a 13-pixel line); every control and screen
// canvas uses one font of those metrics that the setup script installs, so
// texts measure the same on every machine whatever the desktop's font is.
#pragma once
#include <QFont>
#include <string>

#include "vcl/graphics.h"

namespace vcl {

// Liberation Sans: metric-compatible with Arial, close to the designed font.
inline constexpr const char* InterfaceFontFamily = "Liberation Sans";
// The designed 8 points, in pixels at 96 pixels to the inch.
inline constexpr int InterfaceFontPixels = 11;

// Loads the interface font from its files and makes it the application's
// default font. Returns false when the font is not on the machine (the
// application then keeps whatever font it has).
bool UseInterfaceFont();
// True once the interface font was found and installed.
bool InterfaceFontInstalled();

// The Qt font of a layer font for the screen: the names the layouts use for
// the dialog font map to the interface family, and points become pixels at
// 96 pixels to the inch, so a size measures the same whatever the screen's
// resolution.
QFont ScreenFont(const TFont& font);

}  // namespace vcl
