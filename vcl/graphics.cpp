#include "vcl/graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cstdio>
#include <jpeglib.h>
#include <sys/mman.h>
#include <cctype>
#include <csetjmp>
#include <cmath>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <utility>
#include <vector>

#include "vcl/fonts.h"

namespace vcl {

// ---------------------------------------------------------------- colours

TColor ColorToRGB(TColor color) {
  if (color >= 0) return color & 0xFFFFFF;
  switch (color) {
    case clScrollBar: return 0xC8C8C8;
    case clAppWorkSpace: return 0xABABAB;
    case clHighlight: return 0xD77800;  // RGB 0,120,215
    case clBtnFace: return 0xF0F0F0;
    case clBtnShadow: return 0xA0A0A0;
    case clInactiveCaption: return 0xDBCDBF;
    case clWindow: return 0xFFFFFF;
    case clWindowFrame: return 0x646464;
    case clInfoBk: return 0xE1FFFF;
    default: return 0x000000;
  }
}

uint32_t ColorToQRgb(TColor color) {
  TColor c = ColorToRGB(color);
  uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

TColor QRgbToColor(uint32_t rgb) {
  uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  return TColor(r | (g << 8) | (b << 16));
}

// ---------------------------------------------------------------- pictures

namespace {
struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};
void jpegErrorExit(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  longjmp(err->jump, 1);
}
bool hasJpegSuffix(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::string tail = path.size() >= 5 ? path.substr(path.size() - 5) : ext;
  for (auto& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (auto& c : tail) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".jpg" || tail == ".jpeg";
}
}  // namespace

QImage DecodeJpegFile(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegErrorExit;
  // Declared before setjmp so a longjmp back here leaves them well-defined.
  QImage* volatile result = new QImage();
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    delete result;
    return {};
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGRX;  // matches QImage::Format_RGB32 in memory on little endian
  jpeg_start_decompress(&info);
  *result = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
  if (result->isNull()) {  // too large to hold: an empty picture
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    delete result;
    return {};
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(result->scanLine(int(info.output_scanline)));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  QImage out = *result;
  delete result;
  return out;
}

bool TBitmap::LoadFromFile(const std::string& path) {
  QImage img = hasJpegSuffix(path) ? DecodeJpegFile(path) : QImage(QString::fromStdString(path));
  if (img.isNull()) {
    image_ = QImage();
    return false;
  }
  image_ = img.convertToFormat(QImage::Format_RGB32);
  return true;
}

bool TIcon::LoadFromFile(const std::string& path) {
  image_ = QImage(QString::fromStdString(path));
  return !image_.isNull();
}

// ---------------------------------------------------------------- canvas

bool TCanvas::FastRaster = true;

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::SetSize(int width, int height, TColor fill) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  if (!image_.isNull() && image_.width() == width && image_.height() == height) return;
  QImage next(width, height, QImage::Format_RGB32);
  next.fill(ColorToQRgb(fill));
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
  wideEnd_ = false;
}

void TCanvas::SetRowBand(int top, int bottom) {
  bandTop_ = top, bandBottom_ = bottom, banded_ = true;
  wideEnd_ = false;
}

void TCanvas::ClearRowBand() {
  bandTop_ = 0, bandBottom_ = INT_MAX, banded_ = false;
  wideEnd_ = false;
}

int TCanvas::endRow() const { return bandBottom_ < image_.height() ? bandBottom_ : image_.height(); }

void TCanvas::SetState(const DrawingState& s) {
  Pen = s.pen;
  Brush = s.brush;
  MoveTo(s.penX, s.penY);
}

namespace {
// A picture of `size` with every byte 0, taken zeroed from the system: its
// pages hold memory only once something is drawn on them (the layer of an
// empty drawing costs none), and they go back to the system with it.
// Sanitized builds take it from the heap, where a write past its end is caught.
QImage ZeroedPicture(QSize size) {
  const qsizetype stride = qsizetype(size.width()) * 4;
  const size_t bytes = size_t(stride) * size_t(size.height());
#if defined(__SANITIZE_ADDRESS__)
  void* pixels = MAP_FAILED;
#else
  void* pixels = bytes ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) : MAP_FAILED;
#endif
  if (pixels == MAP_FAILED) {
    QImage picture(size, QImage::Format_RGB32);
    if (!picture.isNull()) std::memset(picture.bits(), 0, size_t(picture.sizeInBytes()));
    return picture;
  }
  // Where it is drawn on, its memory comes in huge pages if the system has
  // them: one fault for 2 MB instead of 512.
  madvise(pixels, bytes, MADV_HUGEPAGE);
  struct Mapping {
    void* pixels;
    size_t bytes;
  };
  auto release = [](void* info) {
    const auto* m = static_cast<Mapping*>(info);
    munmap(m->pixels, m->bytes);
    delete m;
  };
  return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), stride, QImage::Format_RGB32, release,
                new Mapping{pixels, bytes});
}
}  // namespace

void TCanvas::BeginLayer(QImage& layer, const std::vector<Span>* drawn, bool clearNow) {
  bool cleared = false;
  if (layer.size() != image_.size() || layer.format() != QImage::Format_RGB32) {
    layer = QImage();
    layer = ZeroedPicture(image_.size());
    drawn = nullptr;
    cleared = true;
  }
  const bool bySpans = drawn && drawn->size() == size_t(layer.height());
  if (cleared) {
    clearPending_ = false;
  } else if (clearNow) {
    clearLayer(layer, bySpans ? drawn : nullptr);
  } else {
    clearPending_ = true;
    pendingSpans_.clear();
    if (bySpans) pendingSpans_ = *drawn;
  }
  std::swap(image_, layer);
  wideEnd_ = false;
  onLayer_ = true;
}

void TCanvas::ClearLayerNow() {
  if (!clearPending_) return;
  clearPending_ = false;
  clearLayer(image_, pendingSpans_.empty() ? nullptr : &pendingSpans_);
}

TCanvas::PendingClear TCanvas::PendingLayerClear() {
  if (!clearPending_ || image_.isNull()) return {};
  return PendingClear{image_.bits(), image_.bytesPerLine(), image_.width(),
                      pendingSpans_.empty() ? nullptr : &pendingSpans_};
}

// Alpha 0 marks a pixel nothing was drawn on: drawing on an RGB32 image
// always leaves alpha 255 (and so does QImage::fill, hence the raw bytes).
void TCanvas::ClearLayerRows(const PendingClear& clear, int top, int bottom) {
  if (!clear.bits) return;
  for (int y = top; y < bottom; ++y) {
    uchar* const row = clear.bits + qsizetype(y) * clear.stride;
    if (!clear.drawn) {
      std::memset(row, 0, size_t(clear.width) * 4);
      continue;
    }
    const Span s = (*clear.drawn)[size_t(y)];
    const int first = std::max(s.first, 0), last = std::min(s.last, clear.width - 1);
    if (first <= last) std::memset(row + size_t(first) * 4, 0, size_t(last - first + 1) * 4);
  }
}

void TCanvas::clearLayer(QImage& layer, const std::vector<Span>* drawn) {
  if (drawn) {
    ClearLayerRows(PendingClear{layer.bits(), layer.bytesPerLine(), layer.width(), drawn}, 0, layer.height());
  } else {
    std::memset(layer.bits(), 0, size_t(layer.sizeInBytes()));
  }
}

void TCanvas::EndLayer(QImage& layer) {
  ClearLayerNow();  // nothing was drawn on it
  std::swap(image_, layer);
  wideEnd_ = false;
  onLayer_ = false;
}

std::vector<TCanvas::Span> TCanvas::DrawnSpans(const QImage& layer) {
  std::vector<Span> spans(size_t(std::max(layer.height(), 0)), Span{1, 0});
  DrawnSpans(layer, 0, layer.height(), spans);
  return spans;
}

void TCanvas::DrawnSpans(const QImage& layer, int top, int bottom, std::vector<Span>& spans) {
  const int w = layer.width();
  top = std::max(top, 0), bottom = std::min(bottom, layer.height());
  for (int y = top; y < bottom; ++y) {
    const uint32_t* s = reinterpret_cast<const uint32_t*>(layer.constScanLine(y));
    int first = 0, last = w - 1;
#ifdef __SSE2__
    // Four pixels at a time while none of them is drawn (alpha's top bit).
    while (first + 4 <= w &&
           _mm_movemask_ps(_mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + first)))) == 0)
      first += 4;
#endif
    while (first < w && (s[first] >> 24) == 0) ++first;
#ifdef __SSE2__
    while (last - 3 > first &&
           _mm_movemask_ps(_mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + last - 3)))) == 0)
      last -= 4;
#endif
    while (last > first && (s[last] >> 24) == 0) --last;
    spans[size_t(y)] = first < w ? Span{first, last} : Span{1, 0};
  }
}

namespace {
// Copies the drawn pixels of one row of a layer, [first, last], onto the image.
// Tracked, it also widens [changedFirst, changedLast] by the columns whose
// pixel the copy changed (give or take the three neighbours it was copied with).
template <bool kTracked>
void layRow(const uint32_t* s, uint32_t* d, int first, int last, int& changedFirst, int& changedLast) {
  int x = first;
#ifdef __SSE2__
  // Four pixels at a time: the sign of each source pixel is its alpha's top
  // bit, so an arithmetic shift gives the mask of the drawn ones.
  for (; x + 3 <= last; x += 4) {
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    const __m128i drawn = _mm_srai_epi32(src, 31);
    if (_mm_movemask_epi8(drawn) == 0) continue;
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    if constexpr (kTracked) {
      if (_mm_movemask_epi8(_mm_andnot_si128(_mm_cmpeq_epi32(src, dst), drawn)) == 0) continue;
      changedFirst = std::min(changedFirst, x), changedLast = std::max(changedLast, x + 3);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                     _mm_or_si128(_mm_and_si128(drawn, src), _mm_andnot_si128(drawn, dst)));
  }
#endif
  for (; x <= last; ++x) {
    if ((s[x] >> 24) == 0 || (kTracked && d[x] == s[x])) continue;
    d[x] = s[x];
    if constexpr (kTracked) changedFirst = std::min(changedFirst, x), changedLast = std::max(changedLast, x);
  }
}
}  // namespace

void TCanvas::LayRows(uchar* bits, qsizetype stride, const QImage& layer, const std::vector<Span>* spans, int top,
                      int bottom, std::vector<QRect>* changed) {
  const int w = layer.width();
  const qsizetype from = layer.bytesPerLine();
  const uchar* const src = layer.constBits();
  top = std::max(top, 0), bottom = std::min(bottom, layer.height());
  if (changed) {
    // The pixels that changed, in rectangles of a few rows.
    constexpr int kRows = 32;
    int boxFirst = INT_MAX, boxLast = INT_MIN, boxTop = 0, boxBottom = 0;
    for (int y = top; y < bottom; ++y) {
      if (boxFirst <= boxLast && y - boxTop >= kRows) {
        changed->emplace_back(QPoint(boxFirst, boxTop), QPoint(boxLast, boxBottom));
        boxFirst = INT_MAX, boxLast = INT_MIN;
      }
      const int first = spans ? (*spans)[size_t(y)].first : 0, last = spans ? (*spans)[size_t(y)].last : w - 1;
      if (first > last) continue;
      int changedFirst = INT_MAX, changedLast = INT_MIN;
      layRow<true>(reinterpret_cast<const uint32_t*>(src + qsizetype(y) * from),
                    reinterpret_cast<uint32_t*>(bits + qsizetype(y) * stride), std::max(first, 0),
                    std::min(last, w - 1), changedFirst, changedLast);
      if (changedFirst > changedLast) continue;
      if (boxFirst > boxLast) boxTop = y;
      boxBottom = y;
      boxFirst = std::min(boxFirst, changedFirst), boxLast = std::max(boxLast, changedLast);
    }
    if (boxFirst <= boxLast) changed->emplace_back(QPoint(boxFirst, boxTop), QPoint(boxLast, boxBottom));
    return;
  }
  for (int y = top; y < bottom; ++y) {
    const int first = spans ? (*spans)[size_t(y)].first : 0, last = spans ? (*spans)[size_t(y)].last : w - 1;
    if (first > last) continue;
    int unusedFirst = 0, unusedLast = 0;
    layRow<false>(reinterpret_cast<const uint32_t*>(src + qsizetype(y) * from),
                  reinterpret_cast<uint32_t*>(bits + qsizetype(y) * stride), std::max(first, 0), std::min(last, w - 1),
                  unusedFirst, unusedLast);
  }
}

void TCanvas::LayOver(const QImage& layer, const std::vector<Span>* spans, bool notify) {
  if (layer.size() != image_.size() || image_.isNull()) return;
  if (spans && spans->size() != size_t(image_.height())) spans = nullptr;
  laidRects_.clear();
  LayRows(image_.bits(), image_.bytesPerLine(), layer, spans, 0, image_.height(),
          notify && OnChanged ? &laidRects_ : nullptr);
  LaidOver(laidRects_, notify);
}

void TCanvas::LaidOver(const std::vector<QRect>& changed, bool notify) {
  if (!notify) return;
  if (!OnChanged) return TCanvas::changed();
  for (const QRect& r : changed) tell(r.left(), r.top(), r.right(), r.bottom());
  told();
}

int TCanvas::Width() const { return painter_ ? pageWidth_ : image_.width(); }
int TCanvas::Height() const { return painter_ ? pageHeight_ : image_.height(); }

int TCanvas::PixelsPerInch() const {
  if (painter_ && painter_->device()) return painter_->device()->logicalDpiY();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? int(std::lround(screen->logicalDotsPerInchY())) : 96;
}

void TCanvas::AttachPainter(QPainter* painter, int width, int height) {
  wideEnd_ = false;
  painter_ = painter;
  pageWidth_ = width;
  pageHeight_ = height;
}

void TCanvas::DetachPainter() {
  wideEnd_ = false;
  painter_ = nullptr;
}

void TCanvas::changed() {
  if (OnChanged) tell(0, 0, int64_t(image_.width()) - 1, int64_t(image_.height()) - 1);
  told();
}

void TCanvas::changed(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  if (OnChanged) tell(left, top, right, bottom);
  told();
}

void TCanvas::changedSegment(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  // A wide pen reaches half its width around the segment, its round ends
  // included; a pixel more for rounding.
  if (OnChanged) tellSegment(x0, y0, x1, y1, Pen.Width > 1 ? Pen.Width / 2 + 2 : 1);
  told();
}

void TCanvas::changedOutline(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  // The outline's pen reaches half its width outside the shape's box.
  const int64_t reach = std::max(Pen.Width, 1) / 2 + 2;
  changed(std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach, std::max(y1, y2) + reach);
}

// Drawing on a layer leaves the image as it is: laying the layer over tells.
void TCanvas::tell(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  if (image_.isNull() || painter_ || onLayer_) return;
  const Bounds b = bounds();
  left = std::max<int64_t>(left, b.left), top = std::max<int64_t>(top, b.top);
  right = std::min<int64_t>(right, b.right), bottom = std::min<int64_t>(bottom, b.bottom);
  if (left <= right && top <= bottom)
    changedRects_.emplace_back(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

// A stretch of kStretch pixels along the longer axis a rectangle: the line lies
// within half a pixel of the straight line between its ends, the pen within
// `reach` of that.
void TCanvas::tellSegment(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t reach) {
  constexpr int64_t kStretch = 64;
  const int64_t dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy), minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  if (major <= kStretch || minor <= kStretch / 4)
    return tell(std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach,
                std::max(y0, y1) + reach);
  const Bounds b = bounds();
  if (b.Empty()) return;
  const int64_t m0 = xMajor ? x0 : y0, n0 = xMajor ? y0 : x0;
  const double slope = double(xMajor ? dy : dx) / double(xMajor ? dx : dy);
  // Only the stretches that come near the image.
  const int64_t lo = std::max(std::min(m0, m0 + (xMajor ? dx : dy)), int64_t(xMajor ? b.left : b.top) - reach);
  const int64_t hi = std::min(std::max(m0, m0 + (xMajor ? dx : dy)), int64_t(xMajor ? b.right : b.bottom) + reach);
  for (int64_t m = lo; m <= hi; m += kStretch) {
    const int64_t end = std::min(m + kStretch, hi);
    const double na = double(n0) + double(m - m0) * slope, nb = double(n0) + double(end - m0) * slope;
    const int64_t n1 = int64_t(std::floor(std::min(na, nb))) - reach, n2 = int64_t(std::ceil(std::max(na, nb))) + reach;
    if (xMajor) tell(m - reach, n1, end + reach, n2);
    else tell(n1, m - reach, n2, end + reach);
  }
}

void TCanvas::told() {
  wideEnd_ = false;
  ++notifications_;
  if (OnChanged) OnChanged();
  changedRects_.clear();
}

// A round end left at the pen position lies where the old rectangle let it:
// it is not taken for drawn under the new one.
void TCanvas::SetClip(int left, int top, int right, int bottom) {
  clipped_ = true;
  clipLeft_ = left, clipTop_ = top, clipRight_ = right, clipBottom_ = bottom;
  wideEnd_ = false;
}

void TCanvas::ClearClip() {
  clipped_ = false;
  wideEnd_ = false;
}

TCanvas::Bounds TCanvas::bounds() const {
  Bounds b{0, firstRow(), image_.width() - 1, endRow() - 1};
  if (clipped_) {
    b.left = std::max(b.left, clipLeft_), b.top = std::max(b.top, clipTop_);
    b.right = std::min(b.right, clipRight_), b.bottom = std::min(b.bottom, clipBottom_);
  }
  return b;
}

// Painters on the image draw only inside the clip rectangle; Qt holds the
// rasterised spans to it, so the pixels inside are the ones an unclipped
// painter sets.
void TCanvas::clipPainter(QPainter& p) const {
  if (!clipped_ || painter_) return;
  const Bounds b = bounds();
  p.setClipRect(QRect(b.left, b.top, std::max(b.right - b.left + 1, 0), std::max(b.bottom - b.top + 1, 0)));
}

void TCanvas::plot(int x, int y, uint32_t rgb) {
  if (x < 0 || y < firstRow() || x >= image_.width() || y >= endRow()) return;
  if (clipped_ && (x < clipLeft_ || x > clipRight_ || y < clipTop_ || y > clipBottom_)) return;
  reinterpret_cast<uint32_t*>(image_.bits() + qsizetype(y) * image_.bytesPerLine())[x] = rgb;
}

QPainter* TCanvas::beginPainter(std::unique_ptr<QPainter>& own) {
  if (painter_) return painter_;
  if (image_.isNull()) return nullptr;
  own = std::make_unique<QPainter>(&image_);
  own->setRenderHint(QPainter::Antialiasing, false);
  if (banded_) own->setClipRect(QRect(0, firstRow(), image_.width(), std::max(endRow() - firstRow(), 0)));
  return own.get();
}

namespace {
Qt::PenStyle qtStyle(TPenStyle s) {
  switch (s) {
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}
// Dash-dot-dot pattern for width-1 lines, in pixels: dash 9, gap 3, dot 3, gap 3, dot 3, gap 3.
bool dashDotDotOn(int step) {
  static const bool pattern[24] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0};
  return pattern[step % 24];
}
}  // namespace

void TCanvas::LineTo(int x, int y) {
  int x0 = penX_, y0 = penY_;
  penX_ = x;
  penY_ = y;
  if (Pen.Style == TPenStyle::psClear) return;
  if (!painter_) {
    if (image_.isNull()) return;
    if (Pen.Width <= 1) {
      // A step to one of the eight neighbours sets the start pixel alone.
      if (FastRaster && std::abs(int64_t(x) - x0) <= 1 && std::abs(int64_t(y) - y0) <= 1) {
        if (x != x0 || y != y0) plot(x0, y0, ColorToQRgb(Pen.Color));
      } else {
        thinLine(x0, y0, x, y);
      }
      changedSegment(x0, y0, x, y);
      return;
    }
    wideLineTo(x0, y0, x, y);
    return;
  }
  widePainterLine(*painter_, x0, y0, x, y);
}

void TCanvas::wideLineTo(int x0, int y0, int x, int y) {
  const uint32_t rgb = ColorToQRgb(Pen.Color);
  // Arcs drawn a vertex per degree repeat their vertices on small radii: the
  // round end already there is the same pixels.
  if (x0 == x && y0 == y && wideEnd_ && wideEndRgb_ == rgb && wideEndWidth_ == Pen.Width) return;
  wideLine(x0, y0, x, y);
  changedSegment(x0, y0, x, y);
  wideEnd_ = true;
  wideEndRgb_ = rgb;
  wideEndWidth_ = Pen.Width;
}

void TCanvas::Walk(const PenStep* steps, size_t count) {
  const PenStep* const end = steps + count;
  if (painter_ || image_.isNull() || !FastRaster || Pen.Style == TPenStyle::psClear) {
    for (const PenStep* s = steps; s != end; ++s)
      if (s->draw) LineTo(s->x, s->y);
      else MoveTo(s->x, s->y);
    return;
  }
  if (Pen.Width > 1) return wideWalk(steps, count);
  // A thin pen: a step to one of the eight neighbours sets its start pixel,
  // here without a call a pixel; the widget is told once at the end, where
  // LineTo would tell it after each step.
  const uint32_t rgb = ColorToQRgb(Pen.Color);
  uchar* const bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  const Bounds b = bounds();
  const uint64_t cols = uint64_t(std::max(b.right - b.left + 1, 0)), rows = uint64_t(std::max(b.bottom - b.top + 1, 0));
  bool drew = false;
  // While the widget listens: the box of the pixels set by the steps to a
  // neighbour since the last rectangle told, told a stretch at a time.
  const bool track = bool(OnChanged);
  constexpr int kStretch = 64;
  int boxLeft = INT_MAX, boxTop = INT_MAX, boxRight = INT_MIN, boxBottom = INT_MIN;
  auto tellBox = [&] {
    if (boxLeft <= boxRight) tell(boxLeft, boxTop, boxRight, boxBottom);
    boxLeft = boxTop = INT_MAX, boxRight = boxBottom = INT_MIN;
  };
  for (const PenStep* s = steps; s != end; ++s) {
    if (!s->draw) {
      MoveTo(s->x, s->y);
      continue;
    }
    const int x0 = penX_, y0 = penY_;
    penX_ = s->x, penY_ = s->y;
    drew = true;
    const int64_t dx = int64_t(s->x) - x0, dy = int64_t(s->y) - y0;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) {
      thinLine(x0, y0, s->x, s->y);
      if (track) tellSegment(x0, y0, s->x, s->y, 1);
    } else if ((dx != 0 || dy != 0) && uint64_t(int64_t(x0) - b.left) < cols && uint64_t(int64_t(y0) - b.top) < rows) {
      reinterpret_cast<uint32_t*>(bits + qsizetype(y0) * stride)[x0] = rgb;
      if (track) {
        boxLeft = std::min(boxLeft, x0), boxRight = std::max(boxRight, x0);
        boxTop = std::min(boxTop, y0), boxBottom = std::max(boxBottom, y0);
        if (boxRight - boxLeft >= kStretch || boxBottom - boxTop >= kStretch) tellBox();
      }
    }
  }
  if (!drew) return;
  if (track) tellBox();
  told();
}

void TCanvas::Walk(const int* xs, const int* ys, const uint8_t* draws, size_t count) {
  // On the image a pen takes the steps straight from the columns, a thin
  // one while no widget listens; otherwise as pen steps.
  if (!painter_ && !image_.isNull() && FastRaster && Pen.Style != TPenStyle::psClear) {
    if (Pen.Width > 1) return wideWalk(xs, ys, draws, count);
    if (!OnChanged) return thinWalk(xs, ys, draws, count);
  }
  constexpr size_t kRun = 256;
  PenStep steps[kRun];
  for (size_t from = 0; from < count; from += kRun) {
    const size_t n = std::min(kRun, count - from);
    for (size_t k = 0; k < n; ++k) steps[k] = PenStep{xs[from + k], ys[from + k], draws[from + k] != 0};
    Walk(steps, n);
  }
}

namespace {
// The thin walk's state: the pixels and their bounds, the pen, and what the
// steps so far did.
struct ThinWalk {
  uint32_t* pixels;
  qsizetype words;  // a row's
  int left, top, right, bottom;
  uint32_t rgb;
  int px, py;
  bool drew, moved;
};

#if defined(__x86_64__) && defined(__GNUC__)
// Steps four at a time from k, where the processor has AVX2, as long as each
// of the four stays on its pixel or goes to a neighbour and all lie well
// inside the range of an int; returns where it stopped. The pixels set are
// those of the step-by-step loop: one colour, so their order does not matter.
__attribute__((target("avx2"))) size_t thinStepsAvx2(const int* xs, const int* ys, const uint8_t* draws,
                                                     size_t count, size_t k, ThinWalk& w) {
  constexpr int kFar = 1 << 29;
  if (w.px <= -kFar || w.px >= kFar || w.py <= -kFar || w.py >= kFar) return k;
  const __m128i far = _mm_set1_epi32(kFar), near = _mm_set1_epi32(-kFar);
  const __m128i two = _mm_set1_epi32(2), minusTwo = _mm_set1_epi32(-2), minusOne = _mm_set1_epi32(-1);
  const __m128i zero = _mm_setzero_si128();
  const __m128i left = _mm_set1_epi32(w.left - 1), right = _mm_set1_epi32(w.right + 1);
  const __m128i top = _mm_set1_epi32(w.top - 1), bottom = _mm_set1_epi32(w.bottom + 1);
  const __m128i words = _mm_set1_epi32(int(w.words));
  uint32_t sink = 0;
  for (; k + 4 <= count; k += 4) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(xs + k));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ys + k));
    const __m128i inRange = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(x, near), _mm_cmpgt_epi32(far, x)),
                                          _mm_and_si128(_mm_cmpgt_epi32(y, near), _mm_cmpgt_epi32(far, y)));
    if (_mm_movemask_epi8(inRange) != 0xFFFF) return k;
    // Where each step starts: the pen, then the vertices before.
    const __m128i sx = _mm_alignr_epi8(x, _mm_set1_epi32(w.px), 12);
    const __m128i sy = _mm_alignr_epi8(y, _mm_set1_epi32(w.py), 12);
    const __m128i dx = _mm_sub_epi32(x, sx), dy = _mm_sub_epi32(y, sy);
    int32_t marks;
    std::memcpy(&marks, draws + k, sizeof marks);
    const __m128i draw = _mm_cmpgt_epi32(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(marks)), zero);
    const __m128i neighbour = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(dx, minusTwo), _mm_cmpgt_epi32(two, dx)),
                                            _mm_and_si128(_mm_cmpgt_epi32(dy, minusTwo), _mm_cmpgt_epi32(two, dy)));
    if (_mm_movemask_epi8(_mm_andnot_si128(neighbour, draw)) != 0) return k;
    const __m128i still = _mm_and_si128(_mm_cmpeq_epi32(dx, zero), _mm_cmpeq_epi32(dy, zero));
    const __m128i inside = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(sx, left), _mm_cmpgt_epi32(right, sx)),
                                         _mm_and_si128(_mm_cmpgt_epi32(sy, top), _mm_cmpgt_epi32(bottom, sy)));
    const int set = _mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(still, _mm_and_si128(draw, inside))));
    alignas(16) int32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), _mm_add_epi32(_mm_mullo_epi32(sy, words), sx));
    for (int j = 0; j < 4; ++j) *((set >> j) & 1 ? w.pixels + at[j] : &sink) = w.rgb;
    const int drawn = _mm_movemask_ps(_mm_castsi128_ps(draw));
    w.drew = w.drew || drawn != 0;
    const __m128i movedOnly = _mm_andnot_si128(_mm_or_si128(draw, still), minusOne);
    w.moved = w.moved || _mm_movemask_ps(_mm_castsi128_ps(movedOnly)) != 0;
    w.px = xs[k + 3], w.py = ys[k + 3];
  }
  return k;
}

// The same eight at a time where the processor has AVX-512, the lanes chosen
// by masks.
__attribute__((target("avx512f,avx512vl,avx512bw,avx2"))) size_t thinStepsAvx512(const int* xs, const int* ys,
                                                                               const uint8_t* draws, size_t count,
                                                                               size_t k, ThinWalk& w) {
  constexpr int kFar = 1 << 29;
  if (w.px <= -kFar || w.px >= kFar || w.py <= -kFar || w.py >= kFar) return k;
  const __m256i far = _mm256_set1_epi32(kFar), near = _mm256_set1_epi32(-kFar), one = _mm256_set1_epi32(1);
  const __m256i left = _mm256_set1_epi32(w.left - 1), right = _mm256_set1_epi32(w.right + 1);
  const __m256i top = _mm256_set1_epi32(w.top - 1), bottom = _mm256_set1_epi32(w.bottom + 1);
  const __m256i words = _mm256_set1_epi32(int(w.words));
  // Where the pen stands, in the last lane.
  __m256i penX = _mm256_set1_epi32(w.px), penY = _mm256_set1_epi32(w.py);
  uint32_t sink = 0;
  for (; k + 8 <= count; k += 8) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(xs + k));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + k));
    const unsigned inRange = _mm256_cmpgt_epi32_mask(x, near) & _mm256_cmpgt_epi32_mask(far, x) &
                             _mm256_cmpgt_epi32_mask(y, near) & _mm256_cmpgt_epi32_mask(far, y);
    if (inRange != 0xFF) return k;
    // Where each step starts: the pen, then the vertices before.
    const __m256i sx = _mm256_alignr_epi32(x, penX, 7), sy = _mm256_alignr_epi32(y, penY, 7);
    const __m256i dx = _mm256_sub_epi32(x, sx), dy = _mm256_sub_epi32(y, sy);
    const __m128i marks = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(draws + k));
    const unsigned draw = _mm_test_epi8_mask(marks, marks) & 0xFF;
    const unsigned neighbour = _mm256_cmple_epi32_mask(_mm256_abs_epi32(dx), one) &
                               _mm256_cmple_epi32_mask(_mm256_abs_epi32(dy), one);
    if ((draw & ~neighbour) != 0) return k;
    const __m256i offset = _mm256_or_si256(dx, dy);
    const unsigned still = _mm256_testn_epi32_mask(offset, offset);
    const unsigned inside = _mm256_cmpgt_epi32_mask(sx, left) & _mm256_cmpgt_epi32_mask(right, sx) &
                            _mm256_cmpgt_epi32_mask(sy, top) & _mm256_cmpgt_epi32_mask(bottom, sy);
    const unsigned set = draw & inside & ~still;
    alignas(32) int32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_add_epi32(_mm256_mullo_epi32(sy, words), sx));
    for (int j = 0; j < 8; ++j) *((set >> j) & 1 ? w.pixels + at[j] : &sink) = w.rgb;
    w.drew = w.drew || draw != 0;
    w.moved = w.moved || (~(draw | still) & 0xFF) != 0;
    w.px = xs[k + 7], w.py = ys[k + 7];
    penX = x, penY = y;
  }
  return k;
}

bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

bool hasAvx512() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                          __builtin_cpu_supports("avx512bw");
  return has;
}
#else
size_t thinStepsAvx2(const int*, const int*, const uint8_t*, size_t, size_t k, ThinWalk&) { return k; }
size_t thinStepsAvx512(const int*, const int*, const uint8_t*, size_t, size_t k, ThinWalk&) { return k; }
bool hasAvx2() { return false; }
bool hasAvx512() { return false; }
#endif
}  // namespace

// Walk's thin pen in one loop: a step to the same pixel sets nothing, one to
// a neighbour its start pixel (written to a sink when it lies outside the
// bounds, so the loop does not branch on where the arc stands), a longer one
// is a line; the widget, which does not listen, is told once.
void TCanvas::thinWalk(const int* xs, const int* ys, const uint8_t* draws, size_t count) {
  const Bounds b = bounds();
  ThinWalk w{reinterpret_cast<uint32_t*>(image_.bits()), image_.bytesPerLine() / qsizetype(sizeof(uint32_t)),
             b.left, b.top, b.right, b.bottom, ColorToQRgb(Pen.Color), penX_, penY_, false, false};
  const uint64_t cols = uint64_t(std::max(b.right - b.left + 1, 0)), rows = uint64_t(std::max(b.bottom - b.top + 1, 0));
  // Four at a time while a pixel's place in the image fits an int.
  const bool vector = hasAvx2() && int64_t(w.words) * (int64_t(std::max(b.bottom, 0)) + 1) < INT32_MAX;
  const bool wide = vector && hasAvx512();
  uint32_t sink = 0;
  for (size_t k = 0; k < count;) {
    if (wide) k = thinStepsAvx512(xs, ys, draws, count, k, w);
    if (vector) k = thinStepsAvx2(xs, ys, draws, count, k, w);
    for (const size_t end = std::min(count, k + 4); k < end; ++k) {
      const int x = xs[k], y = ys[k];
      int& px = w.px;
      int& py = w.py;
      const int64_t dx = int64_t(x) - px, dy = int64_t(y) - py;
      if (!draws[k]) {
        w.moved = w.moved || dx != 0 || dy != 0;
      } else if (uint64_t(dx + 1) > 2 || uint64_t(dy + 1) > 2) {
        w.drew = true;
        thinLine(px, py, x, y);
      } else {
        w.drew = true;
        const bool set =
            (dx != 0 || dy != 0) && uint64_t(int64_t(px) - b.left) < cols && uint64_t(int64_t(py) - b.top) < rows;
        *(set ? w.pixels + (qsizetype(py) * w.words + px) : &sink) = w.rgb;
      }
      px = x, py = y;
    }
  }
  penX_ = w.px, penY_ = w.py;
  if (w.drew) told();
  else if (w.moved) wideEnd_ = false;
}

// One pixel per step along the longer axis; the step k lands on
// (major0 + k, minor0 + floor((2k|dminor| + |dmajor|) / 2|dmajor|)), so the
// steps that fall inside the image can be visited without walking the rest of
// a line that reaches far outside it. The end pixel is left out.
void TCanvas::thinLine(int x0, int y0, int x1, int y1) {
  const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  if (major == 0) return;
  const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1, sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t start = xMajor ? x0 : y0, minorStart = xMajor ? y0 : x0;
  const Bounds b = bounds();
  if (b.Empty()) return;
  // Nothing to visit when the line's box misses the bounds.
  if (b.Misses(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1))) return;
  const int64_t lo = xMajor ? b.left : b.top, hi = xMajor ? b.right : b.bottom;
  // Steps whose major coordinate lies in [lo, hi].
  int64_t kFirst = sMajor > 0 ? lo - start : start - hi;
  int64_t kLast = sMajor > 0 ? hi - start : start - lo;
  kFirst = std::max<int64_t>(kFirst, 0);
  kLast = std::min<int64_t>(kLast, major - 1);
  if (kFirst > kLast) return;
  const uint32_t rgb = ColorToQRgb(Pen.Color);
  const bool solid = Pen.Style == TPenStyle::psSolid;
  // The minor offset as quotient and remainder of (2k|dminor| + |dmajor|) / 2|dmajor|,
  // carried from step to step (the first product needs more than 64 bits).
  const int64_t den = 2 * major;
  const __int128 num = __int128(2) * kFirst * minor + major;
  int64_t q = int64_t(num / den), rem = int64_t(num % den);
  uchar* const bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int64_t k = kFirst; k <= kLast; ++k) {
    if (solid || dashDotDotOn(int(k % 24))) {
      int64_t m = start + sMajor * k, n = minorStart + sMinor * q;
      int64_t px = xMajor ? m : n, py = xMajor ? n : m;
      if (px >= b.left && py >= b.top && px <= b.right && py <= b.bottom)
        reinterpret_cast<uint32_t*>(bits + py * stride)[px] = rgb;
    }
    rem += 2 * minor;
    if (rem >= den) {
      ++q;
      rem -= den;
    }
  }
}

void TCanvas::widePainterLine(QPainter& p, int x0, int y0, int x1, int y1) {
  QPen pen{QColor::fromRgb(ColorToQRgb(Pen.Color))};
  pen.setWidth(Pen.Width < 1 ? 1 : Pen.Width);
  pen.setStyle(qtStyle(Pen.Style));
  pen.setCapStyle(Pen.Width > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(pen);
  if (x0 == x1 && y0 == y1)
    p.drawPoint(x0, y0);
  else
    p.drawLine(x0, y0, x1, y1);
  p.restore();
}

TColor TCanvas::Pixel(int x, int y) const {
  if (painter_ || x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
  return QRgbToColor(reinterpret_cast<const uint32_t*>(image_.constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (painter_) {
    painter_->save();
    painter_->setPen(QColor::fromRgb(ColorToQRgb(color)));
    painter_->drawPoint(x, y);
    painter_->restore();
    return;
  }
  // Marks are set again on every mouse move: a pixel that already holds the
  // colour is nothing new to show.
  const uint32_t rgb = ColorToQRgb(color);
  if (image_.isNull() || x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return changed(x, y, x, y);
  // A pixel held off is left as it is, and lies outside the bounds a change
  // is told within: it is told as one that already held the colour, without
  // reading it (on a band, another thread's rows).
  const bool held = y < firstRow() || y >= endRow() ||
                    (clipped_ && (x < clipLeft_ || x > clipRight_ || y < clipTop_ || y > clipBottom_));
  if (held) return told();
  uint32_t& pixel = reinterpret_cast<uint32_t*>(image_.bits() + qsizetype(y) * image_.bytesPerLine())[x];
  const bool same = QRgbToColor(pixel) == ColorToRGB(color);
  pixel = rgb;
  if (same) return told();
  changed(x, y, x, y);
}

bool TCanvas::Holds(int x0, int y0, int x1, int y1) const {
  if (painter_ || image_.isNull() || Pen.Width > 1 || Pen.Style != TPenStyle::psSolid) return false;
  if (x0 != x1 && y0 != y1) return false;
  const uint32_t rgb = ColorToQRgb(Pen.Color);
  const Bounds b = bounds();
  // The pixels from the start up to the end, the end left out, within the bounds.
  const int64_t from = x0 == x1 ? y0 : x0, to = x0 == x1 ? y1 : x1;
  const int64_t lo = std::max<int64_t>(std::min(from, to + (to < from ? 1 : 0)), x0 == x1 ? b.top : b.left);
  const int64_t hi = std::min<int64_t>(std::max(from, to - (to > from ? 1 : 0)), x0 == x1 ? b.bottom : b.right);
  const int64_t across = x0 == x1 ? x0 : y0;
  if (from == to || across < (x0 == x1 ? b.left : b.top) || across > (x0 == x1 ? b.right : b.bottom)) return true;
  for (int64_t k = lo; k <= hi; ++k) {
    const int64_t px = x0 == x1 ? across : k, py = x0 == x1 ? k : across;
    if (reinterpret_cast<const uint32_t*>(image_.constScanLine(int(py)))[px] != rgb) return false;
  }
  return true;
}

bool TCanvas::shapeClippedAway(int x1, int y1, int x2, int y2) const {
  if (!clipped_ || painter_ || image_.isNull()) return false;
  const int64_t m = std::max(Pen.Width, 1) + 2;
  const int64_t l = std::min<int64_t>(x1, x2) - m, t = std::min<int64_t>(y1, y2) - m;
  const int64_t r = std::max<int64_t>(x1, x2) + m, b = std::max<int64_t>(y1, y2) + m;
  const Bounds in = bounds();
  return in.Empty() || r < in.left || l > in.right || b < in.top || t > in.bottom;
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (shapeClippedAway(x1, y1, x2, y2)) return told();
  std::unique_ptr<QPainter> own;
  QPainter* p = beginPainter(own);
  if (!p) return;
  p->save();
  clipPainter(*p);
  p->setRenderHint(QPainter::Antialiasing, false);
  QPen pen{QColor::fromRgb(ColorToQRgb(Pen.Color))};
  pen.setWidth(Pen.Width < 1 ? 1 : Pen.Width);
  pen.setStyle(qtStyle(Pen.Style));
  p->setPen(pen);
  p->setBrush(QColor::fromRgb(ColorToQRgb(Brush.Color)));
  p->drawEllipse(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                       QPoint(std::max(x1, x2) - 2, std::max(y1, y2) - 2)));
  p->restore();
  changedOutline(x1, y1, x2, y2);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (shapeClippedAway(x1, y1, x2, y2)) return told();
  std::unique_ptr<QPainter> own;
  QPainter* p = beginPainter(own);
  if (!p) return;
  p->save();
  clipPainter(*p);
  p->setRenderHint(QPainter::Antialiasing, false);
  QPen pen{QColor::fromRgb(ColorToQRgb(Pen.Color))};
  pen.setWidth(Pen.Width < 1 ? 1 : Pen.Width);
  pen.setStyle(qtStyle(Pen.Style));
  p->setPen(pen);
  p->setBrush(QColor::fromRgb(ColorToQRgb(Brush.Color)));
  p->drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                    QPoint(std::max(x1, x2) - 2, std::max(y1, y2) - 2)));
  p->restore();
  changedOutline(x1, y1, x2, y2);
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  if (painter_) {
    painter_->fillRect(QRect(left, top, right - left, bottom - top), QColor::fromRgb(ColorToQRgb(Brush.Color)));
    return;
  }
  const Bounds in = bounds();
  int l = std::max(left, in.left), t = std::max(top, in.top);
  int r = std::min(right, in.right + 1), b = std::min(bottom, in.bottom + 1);
  uint32_t rgb = ColorToQRgb(Brush.Color);
  for (int yy = t; yy < b; ++yy) {
    uint32_t* line = reinterpret_cast<uint32_t*>(image_.scanLine(yy));
    for (int xx = l; xx < r; ++xx) line[xx] = rgb;
  }
  changed(l, t, int64_t(r) - 1, int64_t(b) - 1);
}

namespace {
// The screen's font in screen pixels; on paper a point stays a point, which
// the page's resolution scales.
QFont qtFont(const TFont& f, bool printer) {
  QFont font = ScreenFont(f);
  if (printer) font.setPointSize(f.Size > 0 ? f.Size : 8);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}
}  // namespace

void TCanvas::TextOut(int x, int y, const std::string& text) {
  std::unique_ptr<QPainter> own;
  QPainter* p = beginPainter(own);
  if (!p) return;
  p->save();
  clipPainter(*p);
  QFont font = qtFont(Font, IsPrinter());
  p->setFont(font);
  QFontMetrics fm(font, p->device());
  QRect box(x, y, fm.horizontalAdvance(QString::fromStdString(text)), fm.height());
  p->fillRect(box, QColor::fromRgb(ColorToQRgb(Brush.Color)));
  p->setPen(QColor::fromRgb(ColorToQRgb(Font.Color)));
  p->drawText(x, y + fm.ascent(), QString::fromStdString(text));
  p->restore();
  penX_ = x + box.width();
  penY_ = y;
  // Letters may lean or hang past their box: a letter's height around it.
  const int64_t margin = fm.height();
  changed(int64_t(x) - margin, int64_t(y) - margin, int64_t(x) + box.width() + margin, int64_t(y) + 2 * margin);
}

int TCanvas::TextWidth(const std::string& text) const {
  QFontMetrics fm(qtFont(Font, IsPrinter()));
  return fm.horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const {
  QFontMetrics fm(qtFont(Font, IsPrinter()));
  return fm.height();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  std::unique_ptr<QPainter> own;
  QPainter* p = beginPainter(own);
  if (!p) return;
  clipPainter(*p);
  p->drawImage(x, y, bitmap.Image());
  changed(x, y, int64_t(x) + bitmap.Width() - 1, int64_t(y) + bitmap.Height() - 1);
}

}  // namespace vcl
