// Wide pens on the image: every pixel within half the pen's width of a
// segment, row by row. Short segments take their rows from a table per width
// and step; a walk of short segments in one colour fills each row once for
// all the segments that overlap on it.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "vcl/graphics.h"

namespace vcl {

namespace {
// Narrows [lo, hi] to the x where a <= slope * x + offset <= b.
void clampLinear(double slope, double offset, double a, double b, double& lo, double& hi) {
  if (slope == 0.0) {
    if (offset < a || offset > b) hi = lo - 1;  // empty
    return;
  }
  double u = (a - offset) / slope, v = (b - offset) / slope;
  lo = std::max(lo, std::min(u, v));
  hi = std::min(hi, std::max(u, v));
}

// Widens [lo, hi] by the chord of the disc of radius r around (cx, cy) on the row y.
void addDisc(double cx, double cy, double r, double y, double& lo, double& hi) {
  double h = r * r - (y - cy) * (y - cy);
  if (h < 0) return;
  double w = std::sqrt(h);
  lo = std::min(lo, cx - w);
  hi = std::max(hi, cx + w);
}

// The least of `margin` and how far a from b.
void narrow(double& margin, double a, double b) {
  constexpr double kFar = 1e299;  // the unset ends
  if (std::fabs(a) < kFar && std::fabs(b) < kFar) margin = std::min(margin, std::fabs(a - b));
}

// How far v lies from the nearest whole number.
double offWhole(double v) { return std::fabs(v - std::nearbyint(v)); }

// A pen wider than one pixel covers every pixel within half its width of the
// segment: a band with round ends. Even widths sample pixel centres half a
// pixel down and right so the band is exactly that many pixels thick.
struct WideSegment {
  double r, o, ax, ay, bx, by, dx, dy, len2, len;
  WideSegment(int x0, int y0, int x1, int y1, int width)
      : r(width / 2.0), o(width % 2 == 0 ? 0.5 : 0.0), ax(x0), ay(y0), bx(x1), by(y1), dx(bx - ax), dy(by - ay),
        len2(dx * dx + dy * dy), len(std::sqrt(len2)) {}
  // The rows that may hold pixels of the segment, before clipping.
  double Top() const { return std::floor(std::min(ay, by) - r - o) - 1; }
  double Bottom() const { return std::ceil(std::max(ay, by) + r) + 1; }
  // The ends of row py before rounding; false when the row holds none. With
  // `margin`, narrowed to how near the compared values came to each other.
  bool Ends(double py, double& lo, double& hi, double* margin = nullptr) const {
    const double y = py + o;
    lo = 1e300, hi = -1e300;
    addDisc(ax, ay, r, y, lo, hi);
    addDisc(bx, by, r, y, lo, hi);
    if (len2 > 0) {
      // Points whose projection falls on the segment and lie within r of it.
      double bandLo = -1e300, bandHi = 1e300;
      clampLinear(dx, (y - ay) * dy - ax * dx, 0.0, len2, bandLo, bandHi);
      clampLinear(-dy / len, ((y - ay) * dx + ax * dy) / len, -r, r, bandLo, bandHi);
      if (margin) narrow(*margin, bandLo, bandHi);
      if (bandLo <= bandHi) {
        lo = std::min(lo, bandLo);
        hi = std::max(hi, bandHi);
      }
    }
    if (margin) narrow(*margin, lo, hi);
    return !(lo > hi);
  }
  // The first and last pixel column covered on row py, before clipping; false
  // when the row holds none.
  bool Row(double py, double& first, double& last) const {
    double lo = 0, hi = 0;
    if (!Ends(py, lo, hi)) return false;
    first = std::ceil(lo - o);
    last = std::floor(hi - o);
    return true;
  }
};

// The rows of short wide segments do not depend on where the segment starts:
// they are worked out once per width and step, when first asked for, and
// shifted into place. Threads drawing at once may ask for the same entry:
// the first one stored is kept.
class WideSpanTable {
 public:
  static constexpr int kMaxWidth = WideSpanDomain::kMaxWidth, kMaxStep = WideSpanDomain::kMaxStep;
  struct Entry {
    int top = 0;                               // first row, relative to the start
    std::vector<std::pair<int, int>> columns;  // per row, relative to the start; first > last: none
  };
  WideSpanTable() = default;
  WideSpanTable(const WideSpanTable&) = delete;
  WideSpanTable& operator=(const WideSpanTable&) = delete;
  ~WideSpanTable() {
    for (std::atomic<const Entry*>& slot : slots_) delete slot.load(std::memory_order_acquire);
  }
  const Entry& At(int width, int dx, int dy) {
    std::atomic<const Entry*>& slot = slots_[index(width, dx, dy)];
    if (const Entry* e = slot.load(std::memory_order_acquire)) return *e;
    auto made = std::make_unique<Entry>(build(width, dx, dy));
    const Entry* stored = nullptr;
    if (slot.compare_exchange_strong(stored, made.get(), std::memory_order_acq_rel, std::memory_order_acquire))
      return *made.release();
    return *stored;
  }
  static WideSpanTable& Get() {
    static WideSpanTable table;
    return table;
  }

 private:
  static Entry build(int width, int dx, int dy) {
    const WideSegment seg(0, 0, dx, dy, width);
    Entry e;
    e.top = int(seg.Top());
    for (double py = seg.Top(); py <= seg.Bottom(); ++py) {
      double first = 0, last = 0;
      if (seg.Row(py, first, last)) e.columns.emplace_back(int(first), int(last));
      else e.columns.emplace_back(1, 0);
    }
    // Rows that hold none up to a multiple of four, for the walk's groups.
    while (e.columns.size() % 4 != 0) e.columns.emplace_back(1, 0);
    return e;
  }
  static int index(int w, int dx, int dy) {
    const int side = 2 * kMaxStep + 1;
    return ((w - 2) * side + (dy + kMaxStep)) * side + (dx + kMaxStep);
  }
  std::atomic<const Entry*> slots_[(kMaxWidth - 1) * (2 * kMaxStep + 1) * (2 * kMaxStep + 1)] = {};
};

// Calls row(py, first, last) for each row of the tabled segment from (x0, y0)
// within the rows top to bottom, its columns held to left .. right.
template <class Row>
void tabledRows(const WideSpanTable::Entry& e, int x0, int y0, int left, int top, int right, int bottom, Row row) {
  const int rows = int(e.columns.size());
  for (int j = std::max(0, top - (y0 + e.top)); j < rows; ++j) {
    const int py = y0 + e.top + j;
    if (py > bottom) break;
    row(py, std::max(x0 + e.columns[size_t(j)].first, left), std::min(x0 + e.columns[size_t(j)].second, right));
  }
}

// Whether a segment's box, widened by `reach`, misses the rectangle.
bool widenedMisses(int x0, int y0, int x1, int y1, int64_t reach, int left, int top, int right, int bottom) {
  return std::min<int64_t>(x0, x1) - reach > right || std::max<int64_t>(x0, x1) + reach < left ||
         std::min<int64_t>(y0, y1) - reach > bottom || std::max<int64_t>(y0, y1) + reach < top;
}
}  // namespace

bool WideSpanDomain::Holds(int x0, int y0, int x1, int y1, int width) {
  return width >= 2 && width <= kMaxWidth && x0 >= kMinStart && x0 <= kMaxStart && y0 >= -kMaxRow && y0 <= kMaxRow &&
         std::abs(int64_t(x1) - x0) <= kMaxStep && std::abs(int64_t(y1) - y0) <= kMaxStep;
}

bool PlainWideRow(int x0, int y0, int x1, int y1, int width, int row, int& first, int& last) {
  const WideSegment seg(x0, y0, x1, y1, width);
  double f = 0, l = 0;
  if (row < seg.Top() || row > seg.Bottom() || !seg.Row(row, f, l)) return false;
  first = int(f), last = int(l);
  return true;
}

bool PlainWideRowMargin(int x0, int y0, int x1, int y1, int width, int row, double& margin) {
  const WideSegment seg(x0, y0, x1, y1, width);
  margin = 1e300;
  double lo = 0, hi = 0;
  if (row < seg.Top() || row > seg.Bottom()) return false;
  const bool any = seg.Ends(row, lo, hi, &margin);
  if (any) margin = std::min({margin, offWhole(lo - seg.o), offWhole(hi - seg.o)});
  return any;
}

bool TabledWideRow(int x0, int y0, int x1, int y1, int width, int row, int& first, int& last) {
  const WideSpanTable::Entry& e = WideSpanTable::Get().At(width, x1 - x0, y1 - y0);
  const int j = row - y0 - e.top;
  if (j < 0 || j >= int(e.columns.size()) || e.columns[size_t(j)].first > e.columns[size_t(j)].second) return false;
  first = x0 + e.columns[size_t(j)].first, last = x0 + e.columns[size_t(j)].second;
  return true;
}

// Wide pens are always solid.
void TCanvas::wideLine(int x0, int y0, int x1, int y1) {
  const uint32_t rgb = ColorToQRgb(Pen.Color);
  uchar* const bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  const Bounds b = bounds();
  // Every pixel lies within half the width of the segment's box: a segment
  // whose widened box misses the bounds sets none.
  if (b.Empty() || widenedMisses(x0, y0, x1, y1, Pen.Width / 2 + 2, b.left, b.top, b.right, b.bottom)) return;
  if (FastRaster && WideSpanDomain::Holds(x0, y0, x1, y1, Pen.Width)) {
    tabledRows(WideSpanTable::Get().At(Pen.Width, x1 - x0, y1 - y0), x0, y0, b.left, b.top, b.right, b.bottom,
               [&](int py, int first, int last) {
                 uint32_t* line = reinterpret_cast<uint32_t*>(bits + qsizetype(py) * stride);
                 for (int px = first; px <= last; ++px) line[px] = rgb;
               });
    return;
  }
  const WideSegment seg(x0, y0, x1, y1, Pen.Width);
  const double top = std::max(seg.Top(), double(b.top)), bottom = std::min(seg.Bottom(), double(b.bottom));
  for (double py = top; py <= bottom; ++py) {
    double lo = 0, hi = 0;
    if (!seg.Row(py, lo, hi)) continue;
    const int first = int(std::max(lo, double(b.left)));
    const int last = int(std::min(hi, double(b.right)));
    uint32_t* line = reinterpret_cast<uint32_t*>(bits + qsizetype(py) * stride);
    for (int px = first; px <= last; ++px) line[px] = rgb;
  }
}

// The steps of a walk drawn with a wide pen, as LineTo and MoveTo one after
// the other would draw them. All are in one colour, so what the image ends
// with is the union of the segments' pixels, whatever the order of writing:
// the rows of the tabled segments are gathered per row of the image while
// they overlap or touch and filled once, so a wide arc's segments, which
// cover nearly the same pixels one after the other, are not written again
// and again. Other segments are drawn as they come.
void TCanvas::wideWalk(const PenStep* steps, size_t count) {
  wideWalkOf(count, [steps](size_t k) { return steps[k]; });
}

void TCanvas::wideWalk(const int* xs, const int* ys, const uint8_t* draws, size_t count) {
  wideWalkOf(count, [xs, ys, draws](size_t k) { return PenStep{xs[k], ys[k], draws[k] != 0}; });
}

namespace {
#if defined(__x86_64__) && defined(__GNUC__)
// The rows j .. end - 1 of a tabled segment from column x0, held to the
// columns left .. right, gathered into the walk's rows (row j of the segment
// is rows[at + j]) four at a time where the processor has AVX2, as the one
// row at a time does: a row that holds none is passed over, a gathered row
// that holds none takes it, one that touches it takes in both. Stops at a
// group of four where a row is to be filled first, and returns where.
__attribute__((target("avx2"))) int gatherRowsAvx2(const std::pair<int, int>* columns, int j, int end, int x0,
                                                   int at, int left, int right, TCanvas::Span* rows) {
  static_assert(sizeof(std::pair<int, int>) == 2 * sizeof(int) && sizeof(TCanvas::Span) == 2 * sizeof(int));
  const __m256i shift = _mm256_set1_epi32(x0), lo = _mm256_set1_epi32(left), hi = _mm256_set1_epi32(right);
  const __m256i one = _mm256_set1_epi32(1);
  for (; j + 4 <= end; j += 4) {
    // First and last column of four rows, each pair in a 64-bit lane.
    __m256i c = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns + j)), shift);
    c = _mm256_blend_epi32(_mm256_max_epi32(c, lo), _mm256_min_epi32(c, hi), 0xAA);
    __m256i* const to = reinterpret_cast<__m256i*>(rows + at + j);
    const __m256i r = _mm256_loadu_si256(to);
    // Each lane's partner in its pair.
    const __m256i cs = _mm256_shuffle_epi32(c, _MM_SHUFFLE(2, 3, 0, 1));
    const __m256i rs = _mm256_shuffle_epi32(r, _MM_SHUFFLE(2, 3, 0, 1));
    // On the first lane of each pair, then spread over both.
    const __m256i none = _mm256_shuffle_epi32(_mm256_cmpgt_epi32(c, cs), _MM_SHUFFLE(2, 2, 0, 0));
    const __m256i empty = _mm256_shuffle_epi32(_mm256_cmpgt_epi32(r, rs), _MM_SHUFFLE(2, 2, 0, 0));
    // Apart: first > row's last + 1 (first lane), or row's first - 1 > last (second lane).
    const __m256i apartHalf = _mm256_blend_epi32(_mm256_cmpgt_epi32(c, _mm256_add_epi32(rs, one)),
                                                 _mm256_cmpgt_epi32(_mm256_sub_epi32(rs, one), c), 0xAA);
    const __m256i apart = _mm256_or_si256(apartHalf, _mm256_shuffle_epi32(apartHalf, _MM_SHUFFLE(2, 3, 0, 1)));
    if (!_mm256_testz_si256(_mm256_andnot_si256(_mm256_or_si256(none, empty), apart), _mm256_set1_epi32(-1))) return j;
    const __m256i both = _mm256_blend_epi32(_mm256_min_epi32(c, r), _mm256_max_epi32(c, r), 0xAA);
    _mm256_storeu_si256(to, _mm256_blendv_epi8(_mm256_blendv_epi8(both, c, empty), r, none));
  }
  return j;
}

bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#else
int gatherRowsAvx2(const std::pair<int, int>*, int j, int, int, int, int, int, TCanvas::Span*) { return j; }
bool hasAvx2() { return false; }
#endif
}  // namespace

template <class Steps>
void TCanvas::wideWalkOf(size_t count, const Steps& steps) {
  const uint32_t rgb = ColorToQRgb(Pen.Color);
  const int width = Pen.Width;
  uchar* const bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  const Bounds b = bounds();
  const int64_t reach = width / 2 + 2;
  if (!b.Empty() && wideRows_.size() < size_t(b.bottom - b.top + 1))
    wideRows_.assign(size_t(b.bottom - b.top + 1), Span{1, 0});
  int lowest = INT_MAX, highest = INT_MIN;  // the rows gathered into
  auto fill = [&](int py, Span s) {
    uint32_t* line = reinterpret_cast<uint32_t*>(bits + qsizetype(py) * stride);
    std::fill(line + s.first, line + s.last + 1, rgb);
  };
  const bool vector = hasAvx2();
  const bool tabled = width >= 2 && width <= WideSpanDomain::kMaxWidth;
  // The table's rows of the steps met so far, by step, for this pen.
  constexpr int kSide = 2 * WideSpanDomain::kMaxStep + 1;
  const WideSpanTable::Entry* entries[kSide * kSide] = {};
  bool drew = false;
  for (size_t k = 0; k < count; ++k) {
    const PenStep s = steps(k);
    if (!s.draw) {
      MoveTo(s.x, s.y);
      continue;
    }
    const int x0 = penX_, y0 = penY_, x1 = s.x, y1 = s.y;
    penX_ = x1, penY_ = y1;
    // As in wideLineTo: the round end already drawn here.
    if (x0 == x1 && y0 == y1 && wideEnd_ && wideEndRgb_ == rgb && wideEndWidth_ == width) continue;
    drew = true;
    wideEnd_ = true, wideEndRgb_ = rgb, wideEndWidth_ = width;
    if (b.Empty() || widenedMisses(x0, y0, x1, y1, reach, b.left, b.top, b.right, b.bottom)) continue;
    // WideSpanDomain::Holds, the width checked once.
    const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
    if (!tabled || x0 < WideSpanDomain::kMinStart || x0 > WideSpanDomain::kMaxStart || y0 < -WideSpanDomain::kMaxRow ||
        y0 > WideSpanDomain::kMaxRow || dx < -WideSpanDomain::kMaxStep || dx > WideSpanDomain::kMaxStep ||
        dy < -WideSpanDomain::kMaxStep || dy > WideSpanDomain::kMaxStep) {
      wideLine(x0, y0, x1, y1);
      continue;
    }
    const WideSpanTable::Entry*& entry =
        entries[(y1 - y0 + WideSpanDomain::kMaxStep) * kSide + (x1 - x0 + WideSpanDomain::kMaxStep)];
    if (!entry) entry = &WideSpanTable::Get().At(width, x1 - x0, y1 - y0);
    // The segment's rows within the bounds, gathered into the walk's.
    const std::pair<int, int>* const columns = entry->columns.data();
    const int at = y0 + entry->top - b.top;  // the walk's row of the segment's first
    int j = std::max(0, -at);
    const int end = std::min(int(entry->columns.size()), b.bottom - b.top + 1 - at);
    if (j >= end) continue;
    lowest = std::min(lowest, b.top + at + j), highest = std::max(highest, b.top + at + end - 1);
    while (j < end) {
      if (vector) j = gatherRowsAvx2(columns, j, end, x0, at, b.left, b.right, wideRows_.data());
      for (const int stop = std::min(end, j + 4); j < stop; ++j) {
        const int first = std::max(x0 + columns[j].first, b.left), last = std::min(x0 + columns[j].second, b.right);
        if (first > last) continue;
        Span& row = wideRows_[size_t(at + j)];
        if (row.first > row.last) {
          row = Span{first, last};
        } else if (first <= row.last + 1 && last >= row.first - 1) {
          row = Span{std::min(row.first, first), std::max(row.last, last)};
        } else {
          fill(b.top + at + j, row);
          row = Span{first, last};
        }
      }
    }
  }
  for (int py = lowest; py <= highest; ++py) {
    Span& row = wideRows_[size_t(py - b.top)];
    if (row.first <= row.last) fill(py, row);
    row = Span{1, 0};
  }
  if (drew) {
    // Told once, where LineTo tells after each segment; the round end stays
    // as the steps left it.
    const bool endDrawn = wideEnd_;
    changed();
    wideEnd_ = endDrawn;
  }
}

}  // namespace vcl
