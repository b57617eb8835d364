// The feedback of a half-done command (rubber-band line, selection or zoom
// window, rubber-band circle) moved from the scroll offsets of the last mouse
// move to the current ones, its anchor kept on the same drawing position.
#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"

DrawingObject RubberBandCircle{};

namespace {

struct Pixel {
  int32_t x, y;
};

void segment(TCanvas& c, TColor colour, Pixel a, Pixel b) {
  c.Pen.Color = colour;
  c.MoveTo(a.x, a.y);
  c.LineTo(b.x, b.y);
}

bool windowInProgress(const TForm_Nembrix& f) {
  const bool armed = f.eraseseg || f.copyseg || f.mirrorseg || f.rotateseg || f.routprofsemiauto || f.scalesel ||
                     f.modify || f.eraserout || f.protrusion || f.offsetauto;
  return (armed && f.winchk && f.winoriset) || (f.zoomwin && f.winoriset);
}

// The colour of the rubber bands: the highlight colour in Keep Out mode.
TColor bandColour(const TForm_Nembrix& f) {
  return f.KeepOutOn ? draw::Mapped(clHighlight, 0) : draw::NormalRed();
}

// Sides of the window from its first corner k to the moving corner m: along x
// and along y through k, then along x and along y through m.
Pixel sideFrom(int side, Pixel k, Pixel m) {
  switch (side) {
    case 0:
    case 1: return k;
    case 2: return Pixel{k.x, m.y};
    default: return Pixel{m.x, k.y};
  }
}

Pixel sideTo(int side, Pixel k, Pixel m) {
  switch (side) {
    case 0: return Pixel{m.x, k.y};
    case 1: return Pixel{k.x, m.y};
    default: return m;
  }
}

}  // namespace

void TForm_Nembrix::linewindowcirclemousedrawfunc() {
  TForm_Nembrix& f = *this;
  TCanvas& c = *f.Canvas();
  const TColor background = draw::Background();
  // Anchors at the old and the new scroll offsets.
  auto atOld = [&](int32_t x, int32_t y) {
    return Pixel{x - (f.LastMoveScrollX - f.LastPointScrollX), y - (f.LastMoveScrollY - f.LastPointScrollY)};
  };
  auto atNew = [&](int32_t x, int32_t y) {
    return Pixel{x - (f.ScrollX - f.LastPointScrollX), y - (f.ScrollY - f.LastPointScrollY)};
  };
  const Pixel moving{f.FirstPointPixelX, f.FirstPointPixelY};

  if (f.oriset && f.drawline && !f.copyseg) {
    segment(c, background, atOld(f.LastPointPixelX, f.LastPointPixelY), moving);
    segment(c, bandColour(f), atNew(f.LastPointPixelX, f.LastPointPixelY), moving);
  }
  if (windowInProgress(f)) {
    const TColor red = draw::NormalRed();
    const Pixel oldCorner = atOld(f.WindowCornerPixelX, f.WindowCornerPixelY);
    const Pixel newCorner = atNew(f.WindowCornerPixelX, f.WindowCornerPixelY);
    // The four sides in order, each erased at the old offset and drawn at the
    // new one; the moving corner follows the cursor and does not shift.
    for (int side = 0; side < 4; ++side) {
      segment(c, background, sideFrom(side, oldCorner, moving), sideTo(side, oldCorner, moving));
      segment(c, red, sideFrom(side, newCorner, moving), sideTo(side, newCorner, moving));
    }
  }
  if (f.oriset && f.drawcircle && f.RubberBandRadius != 0.0) {
    c.Pen.Color = bandColour(f);
    DrawPassFlags = {1, 1};
    DrawObject.Circle(RubberBandCircle);
  }
}
