#include "vcl/graphics.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cstdio>
#include <jpeglib.h>
#include <cctype>
#include <csetjmp>
#include <cstdlib>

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
}

int TCanvas::Width() const { return painter_ ? pageWidth_ : image_.width(); }
int TCanvas::Height() const { return painter_ ? pageHeight_ : image_.height(); }

void TCanvas::AttachPainter(QPainter* painter, int width, int height) {
  painter_ = painter;
  pageWidth_ = width;
  pageHeight_ = height;
}

void TCanvas::DetachPainter() { painter_ = nullptr; }

void TCanvas::changed() {
  if (OnChanged) OnChanged();
}

void TCanvas::plot(int x, int y, uint32_t rgb) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  reinterpret_cast<uint32_t*>(image_.scanLine(y))[x] = rgb;
}

QPainter* TCanvas::beginPainter(std::unique_ptr<QPainter>& own) {
  if (painter_) return painter_;
  if (image_.isNull()) return nullptr;
  own = std::make_unique<QPainter>(&image_);
  own->setRenderHint(QPainter::Antialiasing, false);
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
  if (Pen.Width <= 1 && !painter_) {
    // Bresenham, end pixel left out.
    uint32_t rgb = ColorToQRgb(Pen.Color);
    int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy, step = 0;
    int cx = x0, cy = y0;
    while (!(cx == x && cy == y)) {
      if (Pen.Style == TPenStyle::psSolid || dashDotDotOn(step)) plot(cx, cy, rgb);
      ++step;
      int e2 = 2 * err;
      if (e2 >= dy) { err += dy; cx += sx; }
      if (e2 <= dx) { err += dx; cy += sy; }
    }
    changed();
    return;
  }
  std::unique_ptr<QPainter> own;
  QPainter* p = beginPainter(own);
  if (!p) return;
  widePainterLine(*p, x0, y0, x, y);
  changed();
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
  plot(x, y, ColorToQRgb(color));
  changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  std::unique_ptr<QPainter> own;
  QPainter* p = beginPainter(own);
  if (!p) return;
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  QPen pen{QColor::fromRgb(ColorToQRgb(Pen.Color))};
  pen.setWidth(Pen.Width < 1 ? 1 : Pen.Width);
  pen.setStyle(qtStyle(Pen.Style));
  p->setPen(pen);
  p->setBrush(QColor::fromRgb(ColorToQRgb(Brush.Color)));
  p->drawEllipse(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                       QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
  p->restore();
  changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  std::unique_ptr<QPainter> own;
  QPainter* p = beginPainter(own);
  if (!p) return;
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  QPen pen{QColor::fromRgb(ColorToQRgb(Pen.Color))};
  pen.setWidth(Pen.Width < 1 ? 1 : Pen.Width);
  pen.setStyle(qtStyle(Pen.Style));
  p->setPen(pen);
  p->setBrush(QColor::fromRgb(ColorToQRgb(Brush.Color)));
  p->drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                    QPoint(std::max(x1, x2) - 2, std::max(y1, y2) - 2)));
  p->restore();
  changed();
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  if (painter_) {
    painter_->fillRect(QRect(left, top, right - left, bottom - top), QColor::fromRgb(ColorToQRgb(Brush.Color)));
    return;
  }
  int l = std::max(left, 0), t = std::max(top, 0);
  int r = std::min(right, image_.width()), b = std::min(bottom, image_.height());
  uint32_t rgb = ColorToQRgb(Brush.Color);
  for (int yy = t; yy < b; ++yy) {
    uint32_t* line = reinterpret_cast<uint32_t*>(image_.scanLine(yy));
    for (int xx = l; xx < r; ++xx) line[xx] = rgb;
  }
  changed();
}

namespace {
QFont qtFont(const TFont& f) {
  QFont font(QString::fromStdString(f.Name));
  font.setPointSize(f.Size > 0 ? f.Size : 8);
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}
}  // namespace

void TCanvas::TextOut(int x, int y, const std::string& text) {
  std::unique_ptr<QPainter> own;
  QPainter* p = beginPainter(own);
  if (!p) return;
  p->save();
  QFont font = qtFont(Font);
  p->setFont(font);
  QFontMetrics fm(font, p->device());
  QRect box(x, y, fm.horizontalAdvance(QString::fromStdString(text)), fm.height());
  p->fillRect(box, QColor::fromRgb(ColorToQRgb(Brush.Color)));
  p->setPen(QColor::fromRgb(ColorToQRgb(Font.Color)));
  p->drawText(x, y + fm.ascent(), QString::fromStdString(text));
  p->restore();
  penX_ = x + box.width();
  penY_ = y;
  changed();
}

int TCanvas::TextWidth(const std::string& text) const {
  QFontMetrics fm(qtFont(Font));
  return fm.horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string&) const {
  QFontMetrics fm(qtFont(Font));
  return fm.height();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  std::unique_ptr<QPainter> own;
  QPainter* p = beginPainter(own);
  if (!p) return;
  p->drawImage(x, y, bitmap.Image());
  changed();
}

}  // namespace vcl
