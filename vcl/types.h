// Basic types of the window layer: colours, cursors, shift states and key codes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace vcl {

// 0x00BBGGRR, as the program stores colours; the system colours are negative
// codes mapped to one fixed palette so pictures are the same everywhere.
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clScrollBar = int32_t(0x80000000);
constexpr TColor clAppWorkSpace = int32_t(0x8000000C);
constexpr TColor clHighlight = int32_t(0x8000000D);
constexpr TColor clBtnFace = int32_t(0x8000000F);
constexpr TColor clBtnShadow = int32_t(0x80000010);
constexpr TColor clInactiveCaption = int32_t(0x80000003);
constexpr TColor clWindow = int32_t(0x80000005);
constexpr TColor clWindowFrame = int32_t(0x80000006);
constexpr TColor clInfoBk = int32_t(0x80000018);

// The fixed RGB value of a colour (system colours resolved), as 0x00BBGGRR.
TColor ColorToRGB(TColor color);
// 0xAARRGGBB form for Qt.
uint32_t ColorToQRgb(TColor color);
TColor QRgbToColor(uint32_t rgb);

enum class TCursor { crDefault, crArrow, crCross, crDrag };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct TShiftState {
  bool shift = false, alt = false, ctrl = false, left = false, right = false, middle = false;
};

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum class TPenMode { pmCopy };
enum class TBevelShape { bsBox, bsFrame };
enum class TBevelStyle { bsLowered, bsRaised };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// Virtual-key numbers the program tests.
namespace vk {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119,
              F9 = 120, F10 = 121, F11 = 122, F12 = 123;
}  // namespace vk

// Message box buttons and answers.
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4;
constexpr int MB_ICONNONE = 0x0, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

}  // namespace vcl
