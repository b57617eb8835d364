// Pens, brushes, fonts, pictures and the canvas. A canvas draws immediately
// into a persistent backing image (or onto a printer page); no antialiasing.
#pragma once
#include <QImage>
#include <QRect>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/types.h"

class QPainter;
class QPaintDevice;

namespace vcl {

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
  TPenMode Mode = TPenMode::pmCopy;
};

struct TBrush {
  TColor Color = clWhite;
};

struct TFont {
  std::string Name = "Sans Serif";
  int Size = 8;  // points
  bool Bold = false, Italic = false, Underline = false;
  TColor Color = clBlack;
};

// A bitmap held as an RGB32 image. An empty bitmap has no pixels.
class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(QImage image) : image_(std::move(image)) {}
  bool Empty() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Loads .bmp (and anything Qt reads) or .jpg/.JPG (libjpeg-turbo). A picture
  // that cannot be loaded leaves the bitmap empty and returns false.
  bool LoadFromFile(const std::string& path);
  void Clear() { image_ = QImage(); }
  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

 private:
  QImage image_;
};

class TPicture {
 public:
  TBitmap Bitmap;
  bool LoadFromFile(const std::string& path) { return Bitmap.LoadFromFile(path); }
  void Clear() { Bitmap.Clear(); }
  bool Empty() const { return Bitmap.Empty(); }
};

class TIcon {
 public:
  bool LoadFromFile(const std::string& path);
  bool Empty() const { return image_.isNull(); }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

// Decodes a baseline JPEG file with libjpeg-turbo. Returns a null image on failure.
QImage DecodeJpegFile(const std::string& path);

// Where the wide-pen span table stands in for the plain row computation:
// widths and steps up to these, start columns in this range. Tests check the
// narrow widths at every start column of the range against the plain rows,
// and every width through the margins of the plain computation below.
struct WideSpanDomain {
  static constexpr int kMaxWidth = 255, kMaxStep = 3;
  static constexpr int kMinStart = -256, kMaxStart = 4159, kMaxRow = 1 << 28;
  static bool Holds(int x0, int y0, int x1, int y1, int width);
};
// The first and last column a wide segment covers on one row, unclipped; false
// when the row holds none. Plain: computed for the segment where it stands;
// tabled: shifted from the table (inside the domain only).
bool PlainWideRow(int x0, int y0, int x1, int y1, int width, int row, int& first, int& last);
bool TabledWideRow(int x0, int y0, int x1, int y1, int width, int row, int& first, int& last);
// The plain row before its ends are rounded to columns, and the margin: the
// least distance of a value the row's pixels are decided on (an end before it
// is rounded to a whole column, two ends compared) from where the decision
// flips. A row whose margin exceeds the rounding errors of the plain
// computation anywhere in the domain gives the same columns at every start.
bool PlainWideRowMargin(int x0, int y0, int x1, int y1, int width, int row, double& margin);

class TCanvas {
 public:
  // Off: the plain drawing routines instead of their faster equivalents. The
  // pixels are the same; tests compare the two.
  static bool FastRaster;
  // The widest vector instructions wide pens work out and gather their rows
  // with, where the processor has them. The pixels are the same; tests
  // narrow it to compare the ways.
  enum class RowGather { Scalar, Avx2, Avx512 };
  static RowGather WideGather;

  TCanvas();
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  // Screen canvases draw into their own backing image.
  void SetSize(int width, int height, TColor fill = clBtnFace);
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }
  int Width() const;
  int Height() const;
  // Printer canvases draw onto a page through a painter the printer owns.
  void AttachPainter(QPainter* painter, int width, int height);
  void DetachPainter();
  bool IsPrinter() const { return painter_ != nullptr; }
  // Pixels per inch of what the canvas draws on: the page's resolution for a
  // printer canvas, the screen's logical resolution otherwise.
  int PixelsPerInch() const;

  void MoveTo(int x, int y) {
    if (x != penX_ || y != penY_) wideEnd_ = false;
    penX_ = x;
    penY_ = y;
  }
  // Draws from the pen position to (x, y), leaving out the end pixel for
  // width-1 pens; wide pens have round ends and include it. The same call
  // always sets the same pixels, so drawing again in the background erases.
  void LineTo(int x, int y);
  // A run of pen moves, as LineTo (`draw` set) or MoveTo one after the other
  // would make them, with the same pixels; the widget is told once.
  struct PenStep {
    int x, y;
    bool draw;
  };
  void Walk(const PenStep* steps, size_t count);
  // The same steps given as their columns and rows, and whether each draws.
  void Walk(const int* xs, const int* ys, const uint8_t* draws, size_t count);
  // Holds drawing on the image to the rectangle from (left, top) to (right,
  // bottom), both included: pixels outside it stay as they are, and all else
  // a call does (pen position, notifications) is as without it, so a part of
  // a picture can be drawn again by the same calls at a fraction of the cost.
  // An empty rectangle lets no pixel through. Printer pages are not held.
  void SetClip(int left, int top, int right, int bottom);
  void ClearClip();
  int PenPosX() const { return penX_; }
  int PenPosY() const { return penY_; }
  TColor Pixel(int x, int y) const;  // -1 outside
  // Whether every pixel LineTo from (x0, y0) to (x1, y1) would set already
  // holds the pen's colour, so drawing the line would change nothing. For
  // width-1 solid pens and lines along a row or a column; false otherwise.
  bool Holds(int x0, int y0, int x1, int y1) const;
  void SetPixel(int x, int y, TColor color);
  // Filled with the brush, outlined with the pen; right and bottom edges left out.
  void Ellipse(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  // Fills with the brush, leaving out the right and bottom edges.
  void FillRect(int left, int top, int right, int bottom);
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  void Draw(int x, int y, const TBitmap& bitmap);

  // Called after drawing so the owning widget shows the new pixels.
  std::function<void()> OnChanged;
  // Where the drawing that calls OnChanged may have set pixels: rectangles
  // within the image, none when it set none there. A long segment or a walk
  // gives a rectangle a stretch, so a slanted line does not stand for the
  // whole box around it. Worked out only while OnChanged is set.
  const std::vector<QRect>& ChangedRects() const { return changedRects_; }
  // Tells the widget as drawing does, for pixels written into the image by
  // other canvases that share it.
  void NotifyChanged() { changed(); }

  // Only the rows [top, bottom) of the image take drawing (all rows when not
  // set): canvases that share one image's pixels each draw their own band.
  void SetRowBand(int top, int bottom);
  void ClearRowBand();
  // The rows [top, bottom) of the image that take drawing.
  int FirstDrawingRow() const { return firstRow(); }
  int EndDrawingRow() const { return endRow(); }
  // The pixels drawing may set: the image's, in the band of rows, held to
  // the clip rectangle; left > right or top > bottom when none.
  void DrawingArea(int& left, int& top, int& right, int& bottom) const {
    const Bounds b = bounds();
    left = b.left, top = b.top, right = b.right, bottom = b.bottom;
  }

  // What drawing leaves behind besides pixels: the pen, the brush and the pen
  // position.
  struct DrawingState {
    TPen pen;
    TBrush brush;
    int penX = 0, penY = 0;
  };
  DrawingState State() const { return DrawingState{Pen, Brush, penX_, penY_}; }
  void SetState(const DrawingState& s);

  // The columns of a row of a layer from the first to the last drawn pixel;
  // first > last when none was drawn.
  struct Span {
    int first, last;
  };
  // Layers. Between BeginLayer and EndLayer the screen canvas draws into
  // `layer` instead of its image: the layer is cleared to transparent at the
  // image's size first, and every pixel drawn on it is opaque. LayOver copies
  // the pixels drawn on a layer onto the image; the others stay as they are.
  // Drawing a sequence of calls on a layer and laying it over the image gives
  // the pixels the same calls would give drawn on the image itself.
  // `drawn`: the spans of the pixels drawn on the layer before, when known;
  // only those are cleared.
  // `clearNow` false: the layer is cleared by ClearLayerNow, which is to be
  // called before anything is drawn on it (so the clearing can run beside
  // other work that does not draw), or row by row: PendingLayerClear, taken
  // on the canvas's thread, says what to clear (no pixels: nothing);
  // ClearLayerRows clears the rows [top, bottom) of it and touches nothing
  // else, so bands of rows drawn on threads of their own may each clear
  // theirs at once; LayerCleared ends the pending clear once every row is.
  void BeginLayer(QImage& layer, const std::vector<Span>* drawn = nullptr, bool clearNow = true);
  void ClearLayerNow();
  struct PendingClear {
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    const std::vector<Span>* drawn = nullptr;  // only these spans: drawn on before
  };
  PendingClear PendingLayerClear();
  static void ClearLayerRows(const PendingClear& clear, int top, int bottom);
  void LayerCleared() { clearPending_ = false; }
  void EndLayer(QImage& layer);
  static std::vector<Span> DrawnSpans(const QImage& layer);
  // The same for the rows [top, bottom) only, into `spans` (one a row of the layer).
  static void DrawnSpans(const QImage& layer, int top, int bottom, std::vector<Span>& spans);
  // With the layer's spans, only those are looked at. `notify`: tell the
  // widget, as the drawing on the layer did.
  void LayOver(const QImage& layer, const std::vector<Span>* spans, bool notify);
  // LayOver in two steps, for rows drawn on several threads. LayRows copies
  // the rows [top, bottom) of the layer onto the picture at `bits` (`stride`
  // bytes a row, the layer's size), touching nothing else, so threads may lay
  // rows apart at once; with `changed`, it adds the rectangles of the pixels
  // it changed. LaidOver then tells the widget of them, as LayOver would.
  static void LayRows(uchar* bits, qsizetype stride, const QImage& layer, const std::vector<Span>* spans, int top,
                      int bottom, std::vector<QRect>* changed);
  void LaidOver(const std::vector<QRect>& changed, bool notify);
  // How often drawing told the widget so far.
  uint64_t Notifications() const { return notifications_; }

 private:
  // The pixels drawing may set: the image's, held to the clip rectangle.
  struct Bounds {
    int left, top, right, bottom;  // inclusive; empty when left > right or top > bottom
    bool Empty() const { return left > right || top > bottom; }
    bool Misses(int l, int t, int r, int b) const { return r < left || l > right || b < top || t > bottom; }
  };
  Bounds bounds() const;
  void clipPainter(QPainter& p) const;
  // True when a shape in the box of these corners, widened by the pen, sets
  // no pixel inside the clip rectangle.
  bool shapeClippedAway(int x1, int y1, int x2, int y2) const;
  void changed();  // anywhere on the image
  // Within the columns left..right and the rows top..bottom, inclusive.
  void changed(int64_t left, int64_t top, int64_t right, int64_t bottom);
  // A segment from (x0, y0) to (x1, y1) drawn with the current pen.
  void changedSegment(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
  // A shape in the box of two corners, outlined with the current pen.
  void changedOutline(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
  // Adds a rectangle, held to the pixels drawing may set, to what OnChanged
  // is told; then `told` tells it.
  void tell(int64_t left, int64_t top, int64_t right, int64_t bottom);
  void tellSegment(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t reach);
  void told();
  void wideLineTo(int x0, int y0, int x, int y);
  void plot(int x, int y, uint32_t rgb);
  void thinLine(int x0, int y0, int x1, int y1);
  void wideLine(int x0, int y0, int x1, int y1);
  void wideWalk(const PenStep* steps, size_t count);
  void wideWalk(const int* xs, const int* ys, const uint8_t* draws, size_t count);
  template <class Steps>
  void wideWalkOf(size_t count, const Steps& steps);
  void thinWalk(const int* xs, const int* ys, const uint8_t* draws, size_t count);
  void widePainterLine(QPainter& p, int x0, int y0, int x1, int y1);
  QPainter* beginPainter(std::unique_ptr<QPainter>& own);

  QImage image_;
  QPainter* painter_ = nullptr;
  int pageWidth_ = 0, pageHeight_ = 0;
  int penX_ = 0, penY_ = 0;
  bool clipped_ = false;
  int clipLeft_ = 0, clipTop_ = 0, clipRight_ = -1, clipBottom_ = -1;
  // The round end a wide pen left at the pen position, while nothing else has
  // been drawn since: a segment of no length there would draw it again.
  bool wideEnd_ = false;
  uint64_t notifications_ = 0;
  std::vector<QRect> changedRects_;
  std::vector<QRect> laidRects_;  // LayOver's, kept for the next
  bool onLayer_ = false;  // between BeginLayer and EndLayer
  // A layer begun and not cleared yet, and the spans to clear (none: all).
  bool clearPending_ = false;
  std::vector<Span> pendingSpans_;
  static void clearLayer(QImage& layer, const std::vector<Span>* drawn);
  uint32_t wideEndRgb_ = 0;
  int wideEndWidth_ = 0;
  // A wide walk's columns per row of the bounds, gathered and not yet filled,
  // eight rows to a cache line; between walks every row holds none.
  struct alignas(64) WideRowGroup {
    Span rows[8];
  };
  std::vector<WideRowGroup> wideRows_;
  // The band of rows that takes drawing, and the rows of the image in it.
  int bandTop_ = 0, bandBottom_ = INT_MAX;
  bool banded_ = false;
  int firstRow() const { return bandTop_ > 0 ? bandTop_ : 0; }
  int endRow() const;
};

}  // namespace vcl
