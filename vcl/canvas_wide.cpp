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
// A row of a wide segment that holds none: first > last, far enough apart
// that shifted to any column the table serves it still holds none, and
// taken in with another row's columns by the least first and the greatest
// last it changes nothing.
constexpr int kNone = 1 << 28;
constexpr std::pair<int, int> kNoColumns{kNone, -kNone};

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
  // Rows that hold none before and after a segment's, so that the walk may
  // read them in groups that start anywhere.
  static constexpr int kPad = 8;
  struct Entry {
    int top = 0;   // first row, relative to the start
    int rows = 0;  // how many
    // Per row, relative to the start, kPad rows that hold none before and
    // after; first > last: none.
    std::vector<std::pair<int, int>> padded;
    const std::pair<int, int>* columns() const { return padded.data() + kPad; }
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
    e.padded.assign(kPad, kNoColumns);
    for (double py = seg.Top(); py <= seg.Bottom(); ++py) {
      double first = 0, last = 0;
      if (seg.Row(py, first, last)) e.padded.emplace_back(int(first), int(last));
      else e.padded.push_back(kNoColumns);
    }
    // The rows at either end that hold none left out.
    auto holds = [](const std::pair<int, int>& c) { return c.first <= c.second; };
    const auto firstHeld = std::find_if(e.padded.begin() + kPad, e.padded.end(), holds);
    const auto lastHeld = std::find_if(e.padded.rbegin(), e.padded.rend() - kPad, holds).base();
    if (firstHeld < lastHeld) {
      e.top += int(firstHeld - e.padded.begin()) - kPad;
      e.padded.erase(lastHeld, e.padded.end());
      e.padded.erase(e.padded.begin() + kPad, firstHeld);
    } else {
      e.padded.resize(kPad);
    }
    e.rows = int(e.padded.size()) - kPad;
    e.padded.insert(e.padded.end(), kPad, kNoColumns);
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
  const std::pair<int, int>* const columns = e.columns();
  for (int j = std::max(0, top - (y0 + e.top)); j < e.rows; ++j) {
    const int py = y0 + e.top + j;
    if (py > bottom) break;
    row(py, std::max(x0 + columns[j].first, left), std::min(x0 + columns[j].second, right));
  }
}

// Whether a segment's box, widened by `reach`, misses the rectangle.
bool widenedMisses(int x0, int y0, int x1, int y1, int64_t reach, int left, int top, int right, int bottom) {
  return std::min<int64_t>(x0, x1) - reach > right || std::max<int64_t>(x0, x1) + reach < left ||
         std::min<int64_t>(y0, y1) - reach > bottom || std::max<int64_t>(y0, y1) + reach < top;
}
// Where the gathered rows are filled: row 0 of the walk is the image's row
// `top`; columns are held to left .. right.
struct FillTarget {
  uchar* bits;
  qsizetype stride;
  int top, left, right;
  uint32_t rgb;
};

inline void fillRow(const FillTarget& t, int row, TCanvas::Span s) {
  const int first = std::max(s.first, t.left), last = std::min(s.last, t.right);
  if (first > last) return;
  uint32_t* line = reinterpret_cast<uint32_t*>(t.bits + qsizetype(t.top + row) * t.stride);
  std::fill(line + first, line + last + 1, t.rgb);
}

#if defined(__x86_64__) && defined(__GNUC__)
bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

bool hasAvx512() {
  static const bool has = __builtin_cpu_supports("avx512f");
  return has;
}

// fillRow with 64-byte stores, the last one masked.
__attribute__((target("avx512f"))) inline void fillRowAvx512(const FillTarget& t, int row, TCanvas::Span s) {
  int first = std::max(s.first, t.left);
  const int last = std::min(s.last, t.right);
  if (first > last) return;
  uint32_t* line = reinterpret_cast<uint32_t*>(t.bits + qsizetype(t.top + row) * t.stride);
  const __m512i colour = _mm512_set1_epi32(int(t.rgb));
  for (; last - first >= 15; first += 16) _mm512_storeu_si512(line + first, colour);
  if (first <= last) _mm512_mask_storeu_epi32(line + first, __mmask16((2u << (last - first)) - 1), colour);
}

// Every lane, written out: GCC 12 warns of the unset lanes of the forms without a mask.
constexpr __mmask8 kAll8 = 0xFF;

// addDisc on eight rows.
__attribute__((target("avx512f"), always_inline)) inline void addDiscAvx512(__m512d rr, __m512d y, double cx,
                                                                           double cy, __m512d& lo, __m512d& hi) {
  const __m512d d = _mm512_sub_pd(y, _mm512_set1_pd(cy));
  const __m512d h = _mm512_sub_pd(rr, _mm512_mul_pd(d, d));
  const __mmask8 reaches = _mm512_cmp_pd_mask(h, _mm512_setzero_pd(), _CMP_NLT_UQ);
  const __m512d w = _mm512_maskz_sqrt_pd(reaches, h);
  lo = _mm512_mask_min_pd(lo, reaches, _mm512_sub_pd(_mm512_set1_pd(cx), w), lo);
  hi = _mm512_mask_max_pd(hi, reaches, _mm512_add_pd(_mm512_set1_pd(cx), w), hi);
}

// clampLinear on eight rows.
__attribute__((target("avx512f"), always_inline)) inline void clampLinearAvx512(double slope, __m512d offset, double a,
                                                                               double b, __m512d& lo, __m512d& hi) {
  if (slope == 0.0) {
    const __mmask8 outside = _mm512_cmp_pd_mask(offset, _mm512_set1_pd(a), _CMP_LT_OQ) |
                             _mm512_cmp_pd_mask(offset, _mm512_set1_pd(b), _CMP_GT_OQ);
    hi = _mm512_mask_sub_pd(hi, outside, lo, _mm512_set1_pd(1.0));
    return;
  }
  const __m512d u = _mm512_div_pd(_mm512_sub_pd(_mm512_set1_pd(a), offset), _mm512_set1_pd(slope));
  const __m512d v = _mm512_div_pd(_mm512_sub_pd(_mm512_set1_pd(b), offset), _mm512_set1_pd(slope));
  lo = _mm512_maskz_max_pd(kAll8, _mm512_maskz_min_pd(kAll8, v, u), lo);
  hi = _mm512_maskz_min_pd(kAll8, _mm512_maskz_max_pd(kAll8, v, u), hi);
}

// The rows top .. bottom of a segment as WideSegment::Row works them out
// and wideLine fills them, eight rows at a time: the same operations on
// each lane in the same order, so the same columns to the last bit.
__attribute__((target("avx512f"))) void plainRowsAvx512(const WideSegment& s, double top, double bottom,
                                                      const FillTarget& t) {
  const __m512d o = _mm512_set1_pd(s.o), rr = _mm512_set1_pd(s.r * s.r);
  const __m512d left = _mm512_set1_pd(double(t.left)), right = _mm512_set1_pd(double(t.right));
  const double slope = -s.dy / s.len, axdx = s.ax * s.dx, axdy = s.ax * s.dy;
  const __m512d rowStep = _mm512_setr_pd(0, 1, 2, 3, 4, 5, 6, 7);
  for (double first = top; first <= bottom; first += 8) {
    const __m512d py = _mm512_add_pd(_mm512_set1_pd(first), rowStep);
    const __m512d y = _mm512_add_pd(py, o);
    __m512d lo = _mm512_set1_pd(1e300), hi = _mm512_set1_pd(-1e300);
    addDiscAvx512(rr, y, s.ax, s.ay, lo, hi);
    addDiscAvx512(rr, y, s.bx, s.by, lo, hi);
    if (s.len2 > 0) {
      __m512d bandLo = _mm512_set1_pd(-1e300), bandHi = _mm512_set1_pd(1e300);
      const __m512d up = _mm512_sub_pd(y, _mm512_set1_pd(s.ay));
      const __m512d across = _mm512_sub_pd(_mm512_mul_pd(up, _mm512_set1_pd(s.dy)), _mm512_set1_pd(axdx));
      clampLinearAvx512(s.dx, across, 0.0, s.len2, bandLo, bandHi);
      const __m512d along = _mm512_add_pd(_mm512_mul_pd(up, _mm512_set1_pd(s.dx)), _mm512_set1_pd(axdy));
      clampLinearAvx512(slope, _mm512_div_pd(along, _mm512_set1_pd(s.len)), -s.r, s.r, bandLo, bandHi);
      const __mmask8 band = _mm512_cmp_pd_mask(bandLo, bandHi, _CMP_LE_OQ);
      lo = _mm512_mask_min_pd(lo, band, bandLo, lo);
      hi = _mm512_mask_max_pd(hi, band, bandHi, hi);
    }
    const __mmask8 held = _mm512_cmp_pd_mask(lo, hi, _CMP_NGT_UQ) &
                          _mm512_cmp_pd_mask(py, _mm512_set1_pd(bottom), _CMP_LE_OQ);
    if (held == 0) continue;
    constexpr int kUp = _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC, kDown = _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC;
    const __m512d firsts = _mm512_maskz_roundscale_pd(kAll8, _mm512_sub_pd(lo, o), kUp);
    const __m512d lasts = _mm512_maskz_roundscale_pd(kAll8, _mm512_sub_pd(hi, o), kDown);
    alignas(32) int from[8], to[8];
    const __m512d heldFirsts = _mm512_maskz_max_pd(kAll8, firsts, left);
    const __m512d heldLasts = _mm512_maskz_min_pd(kAll8, right, lasts);
    _mm256_store_si256(reinterpret_cast<__m256i*>(from), _mm512_maskz_cvttpd_epi32(held, heldFirsts));
    _mm256_store_si256(reinterpret_cast<__m256i*>(to), _mm512_maskz_cvttpd_epi32(held, heldLasts));
    for (unsigned m = held; m != 0; m &= m - 1) {
      const int i = __builtin_ctz(m);
      fillRowAvx512(t, int(first) + i, TCanvas::Span{from[i], to[i]});
    }
  }
}

// addDisc on four rows.
__attribute__((target("avx2"), always_inline)) inline void addDiscAvx2(__m256d rr, __m256d y, double cx, double cy,
                                                                       __m256d& lo, __m256d& hi) {
  const __m256d d = _mm256_sub_pd(y, _mm256_set1_pd(cy));
  const __m256d h = _mm256_sub_pd(rr, _mm256_mul_pd(d, d));
  const __m256d reaches = _mm256_cmp_pd(h, _mm256_setzero_pd(), _CMP_NLT_UQ);
  const __m256d w = _mm256_sqrt_pd(h);
  lo = _mm256_blendv_pd(lo, _mm256_min_pd(_mm256_sub_pd(_mm256_set1_pd(cx), w), lo), reaches);
  hi = _mm256_blendv_pd(hi, _mm256_max_pd(_mm256_add_pd(_mm256_set1_pd(cx), w), hi), reaches);
}
// clampLinear on four rows.
__attribute__((target("avx2"), always_inline)) inline void clampLinearAvx2(double slope, __m256d offset, double a,
                                                                           double b, __m256d& lo, __m256d& hi) {
  if (slope == 0.0) {
    const __m256d outside = _mm256_or_pd(_mm256_cmp_pd(offset, _mm256_set1_pd(a), _CMP_LT_OQ),
                                         _mm256_cmp_pd(offset, _mm256_set1_pd(b), _CMP_GT_OQ));
    hi = _mm256_blendv_pd(hi, _mm256_sub_pd(lo, _mm256_set1_pd(1.0)), outside);
    return;
  }
  const __m256d u = _mm256_div_pd(_mm256_sub_pd(_mm256_set1_pd(a), offset), _mm256_set1_pd(slope));
  const __m256d v = _mm256_div_pd(_mm256_sub_pd(_mm256_set1_pd(b), offset), _mm256_set1_pd(slope));
  lo = _mm256_max_pd(_mm256_min_pd(v, u), lo);
  hi = _mm256_min_pd(_mm256_max_pd(v, u), hi);
}
// plainRowsAvx512 four rows at a time, where the processor has AVX2 but not
// AVX-512: the same operations on each lane in the same order.
__attribute__((target("avx2"))) void plainRowsAvx2(const WideSegment& s, double top, double bottom,
                                                   const FillTarget& t) {
  const __m256d o = _mm256_set1_pd(s.o), rr = _mm256_set1_pd(s.r * s.r);
  const __m256d left = _mm256_set1_pd(double(t.left)), right = _mm256_set1_pd(double(t.right));
  const double slope = -s.dy / s.len, axdx = s.ax * s.dx, axdy = s.ax * s.dy;
  const __m256d rowStep = _mm256_setr_pd(0, 1, 2, 3);
  for (double first = top; first <= bottom; first += 4) {
    const __m256d py = _mm256_add_pd(_mm256_set1_pd(first), rowStep);
    const __m256d y = _mm256_add_pd(py, o);
    __m256d lo = _mm256_set1_pd(1e300), hi = _mm256_set1_pd(-1e300);
    addDiscAvx2(rr, y, s.ax, s.ay, lo, hi);
    addDiscAvx2(rr, y, s.bx, s.by, lo, hi);
    if (s.len2 > 0) {
      __m256d bandLo = _mm256_set1_pd(-1e300), bandHi = _mm256_set1_pd(1e300);
      const __m256d up = _mm256_sub_pd(y, _mm256_set1_pd(s.ay));
      const __m256d across = _mm256_sub_pd(_mm256_mul_pd(up, _mm256_set1_pd(s.dy)), _mm256_set1_pd(axdx));
      clampLinearAvx2(s.dx, across, 0.0, s.len2, bandLo, bandHi);
      const __m256d along = _mm256_add_pd(_mm256_mul_pd(up, _mm256_set1_pd(s.dx)), _mm256_set1_pd(axdy));
      clampLinearAvx2(slope, _mm256_div_pd(along, _mm256_set1_pd(s.len)), -s.r, s.r, bandLo, bandHi);
      const __m256d band = _mm256_cmp_pd(bandLo, bandHi, _CMP_LE_OQ);
      lo = _mm256_blendv_pd(lo, _mm256_min_pd(bandLo, lo), band);
      hi = _mm256_blendv_pd(hi, _mm256_max_pd(bandHi, hi), band);
    }
    const int held = _mm256_movemask_pd(_mm256_and_pd(_mm256_cmp_pd(lo, hi, _CMP_NGT_UQ),
                                                      _mm256_cmp_pd(py, _mm256_set1_pd(bottom), _CMP_LE_OQ)));
    if (held == 0) continue;
    const __m256d firsts = _mm256_round_pd(_mm256_sub_pd(lo, o), _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC);
    const __m256d lasts = _mm256_round_pd(_mm256_sub_pd(hi, o), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    alignas(16) int from[4], to[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(from), _mm256_cvttpd_epi32(_mm256_max_pd(firsts, left)));
    _mm_store_si128(reinterpret_cast<__m128i*>(to), _mm256_cvttpd_epi32(_mm256_min_pd(right, lasts)));
    for (unsigned m = unsigned(held); m != 0; m &= m - 1) {
      const int i = __builtin_ctz(m);
      fillRow(t, int(first) + i, TCanvas::Span{from[i], to[i]});
    }
  }
}
#else
bool hasAvx2() { return false; }
bool hasAvx512() { return false; }
void plainRowsAvx512(const WideSegment&, double, double, const FillTarget&) {}
void plainRowsAvx2(const WideSegment&, double, double, const FillTarget&) {}
#endif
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
  if (j < 0 || j >= e.rows || e.columns()[j].first > e.columns()[j].second) return false;
  first = x0 + e.columns()[j].first, last = x0 + e.columns()[j].second;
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
  if (FastRaster && WideGather >= RowGather::Avx512 && hasAvx512()) {
    plainRowsAvx512(seg, top, bottom, FillTarget{bits, stride, 0, b.left, b.right, rgb});
    return;
  }
  if (FastRaster && WideGather >= RowGather::Avx2 && hasAvx2()) {
    plainRowsAvx2(seg, top, bottom, FillTarget{bits, stride, 0, b.left, b.right, rgb});
    return;
  }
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

TCanvas::RowGather TCanvas::WideGather = TCanvas::RowGather::Avx512;

namespace {
// A tabled segment of a walk, its rows within the bounds: row j of the
// segment (from <= j < to) is the walk's row at + j, its columns are x0 +
// columns[j]. `cut`: the bounds end before the segment's last row.
struct TabledSegment {
  const std::pair<int, int>* columns;
  int x0, at, from, to;
  bool cut;
};

// The walk's rows gather each segment's columns unclipped, held to the
// bounds when filled: a row that holds none takes them, one they overlap or
// touch takes in both, one they lie apart from is filled and takes them. A
// row that holds none is any with first > last (they come from the table's
// rows that hold none, shifted: first near kNone, last near -kNone).
using Gather = void (*)(const TabledSegment* segs, size_t n, TCanvas::Span* rows, const FillTarget& t);
// Fills the rows lowest .. highest of the walk and leaves them holding none.
using Flush = void (*)(TCanvas::Span* rows, int lowest, int highest, const FillTarget& t);
struct RowWays {
  Gather gather;
  Flush flush;
};

void flushScalar(TCanvas::Span* rows, int lowest, int highest, const FillTarget& t) {
  for (int row = lowest; row <= highest; ++row) {
    if (rows[row].first <= rows[row].last) fillRow(t, row, rows[row]);
    rows[row] = TCanvas::Span{kNone, -kNone};
  }
}

void gatherScalar(const TabledSegment* segs, size_t n, TCanvas::Span* rows, const FillTarget& t) {
  for (const TabledSegment* s = segs; s != segs + n; ++s)
    for (int j = s->from; j < s->to; ++j) {
      const int first = s->x0 + s->columns[j].first, last = s->x0 + s->columns[j].second;
      if (first > last) continue;
      TCanvas::Span& row = rows[s->at + j];
      if (row.first <= row.last && (first > row.last + 1 || row.first > last + 1)) {
        fillRow(t, s->at + j, row);
        row = TCanvas::Span{first, last};
      } else {
        row = TCanvas::Span{std::min(row.first, first), std::max(row.last, last)};
      }
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The vector ways take the rows in groups of four (AVX2) or eight (AVX-512)
// rows of the walk, each group at the same place for every segment: a group
// stored for one segment is loaded whole for the next, which the processor
// forwards from the store. Each row's first and last column are a pair of
// 32-bit lanes. A group starts at the walk's row 0 or after, so the rows
// before `from` it reads are the table's that hold none; those from `to` on
// are taken as none. Rows apart, rare, are filled after the group is worked
// out.

__attribute__((target("avx2"))) void gatherAvx2(const TabledSegment* segs, size_t n, TCanvas::Span* rows,
                                                const FillTarget& t) {
  static_assert(sizeof(std::pair<int, int>) == 2 * sizeof(int) && sizeof(TCanvas::Span) == 2 * sizeof(int));
  const __m256i none = _mm256_set_epi32(-kNone, kNone, -kNone, kNone, -kNone, kNone, -kNone, kNone);
  const __m256i one = _mm256_set1_epi32(1), lane = _mm256_set_epi32(3, 3, 2, 2, 1, 1, 0, 0);
  for (const TabledSegment* s = segs; s != segs + n; ++s) {
    // Held apart from the rows stored to, which might be the same ints.
    const std::pair<int, int>* const columns = s->columns;
    const int segAt = s->at, from = s->from, to = s->to;
    const bool cut = s->cut;
    const __m256i shift = _mm256_set1_epi32(s->x0);
    for (int g = (segAt + from) & ~3, end = segAt + to; g < end; g += 4) {
      const int rel = g - segAt;  // the segment's row of the group's first
      __m256i c = _mm256_add_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(columns + rel)), shift);
      if (cut) c = _mm256_blendv_epi8(none, c, _mm256_cmpgt_epi32(_mm256_set1_epi32(to - rel), lane));
      __m256i* const at = reinterpret_cast<__m256i*>(rows + g);
      const __m256i r = _mm256_load_si256(at);
      _mm256_store_si256(at, _mm256_blend_epi32(_mm256_min_epi32(c, r), _mm256_max_epi32(c, r), 0xAA));
      // Each lane's partner in its pair; on the first lane of each pair:
      // either holds none, or a column lies between them.
      const __m256i cs = _mm256_shuffle_epi32(c, _MM_SHUFFLE(2, 3, 0, 1));
      const __m256i rs = _mm256_shuffle_epi32(r, _MM_SHUFFLE(2, 3, 0, 1));
      const __m256i none2 = _mm256_or_si256(_mm256_cmpgt_epi32(c, cs), _mm256_cmpgt_epi32(r, rs));
      const __m256i gap = _mm256_cmpgt_epi32(_mm256_max_epi32(c, r), _mm256_add_epi32(_mm256_min_epi32(cs, rs), one));
      unsigned apart = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(none2, gap)))) & 0x55u;
      if (apart == 0) continue;
      alignas(32) TCanvas::Span before[4], taken[4];
      _mm256_store_si256(reinterpret_cast<__m256i*>(before), r);
      _mm256_store_si256(reinterpret_cast<__m256i*>(taken), c);
      for (; apart != 0; apart &= apart - 1) {
        const int i = __builtin_ctz(apart) / 2;
        fillRow(t, g + i, before[i]);
        rows[g + i] = taken[i];
      }
    }
  }
}

// One group of eight rows of the walk from row g, of a segment whose row
// 0 is the walk's segAt; `in`: the rows the segment takes part in.
__attribute__((target("avx512f"), always_inline)) inline void gatherGroupAvx512(const std::pair<int, int>* columns,
                                                                               int segAt, __mmask8 in, __m512i shift,
                                                                               int g, TCanvas::Span* rows,
                                                                               const FillTarget& t) {
  const __m512i none = _mm512_set1_epi64(int64_t(uint64_t(uint32_t(-kNone)) << 32 | uint32_t(kNone)));
  const __m512i one = _mm512_set1_epi32(1);
  // Every lane, written out: GCC 12 warns of the unset lanes of the forms without a mask.
  constexpr __mmask16 kAll = 0xFFFF;
  const int rel = g - segAt;  // the segment's row of the group's first
  const __m512i c = _mm512_add_epi32(_mm512_mask_loadu_epi64(none, in, columns + rel), shift);
  __m512i* const at = reinterpret_cast<__m512i*>(rows + g);
  const __m512i r = _mm512_load_si512(at);
  // First columns on the even lanes, last on the odd.
  const __m512i both = _mm512_mask_max_epi32(_mm512_maskz_min_epi32(kAll, c, r), 0xAAAA, c, r);
  // On the first lane of each pair: both hold columns, and a column lies between them.
  const __m512i cs = _mm512_maskz_shuffle_epi32(kAll, c, _MM_PERM_CDAB);
  const __m512i rs = _mm512_maskz_shuffle_epi32(kAll, r, _MM_PERM_CDAB);
  const __mmask16 held = _mm512_mask_cmple_epi32_mask(_mm512_mask_cmple_epi32_mask(0x5555, c, cs), r, rs);
  const __m512i lastPlusOne = _mm512_add_epi32(_mm512_maskz_min_epi32(kAll, cs, rs), one);
  const __mmask16 apart = _mm512_mask_cmpgt_epi32_mask(held, _mm512_maskz_max_epi32(kAll, c, r), lastPlusOne);
  if (apart == 0) {
    _mm512_store_si512(at, both);
    return;
  }
  _mm512_store_si512(at, _mm512_mask_mov_epi32(both, __mmask16(apart | apart << 1), c));
  alignas(64) TCanvas::Span before[8];
  _mm512_store_si512(before, r);
  for (unsigned m = apart; m != 0; m &= m - 1) {
    const int i = __builtin_ctz(m) / 2;
    fillRowAvx512(t, g + i, before[i]);
  }
}

__attribute__((target("avx512f"))) void gatherAvx512(const TabledSegment* segs, size_t n, TCanvas::Span* rows,
                                                   const FillTarget& t) {
  for (const TabledSegment* s = segs; s != segs + n; ++s) {
    // Held apart from the rows stored to, which might be the same ints.
    const std::pair<int, int>* const columns = s->columns;
    const int segAt = s->at, to = s->to;
    const __m512i shift = _mm512_set1_epi32(s->x0);
    const int first = (segAt + s->from) & ~7;
    // The rows before `to` of the two groups from the first, a bit each.
    const unsigned in = (2u << std::min(segAt + to - first - 1, 31)) - 1;
    gatherGroupAvx512(columns, segAt, __mmask8(in), shift, first, rows, t);
    if (first + 8 >= segAt + to) continue;
    gatherGroupAvx512(columns, segAt, __mmask8(in >> 8), shift, first + 8, rows, t);
    for (int g = first + 16; g < segAt + to; g += 8)
      gatherGroupAvx512(columns, segAt, __mmask8((2u << std::min(segAt + to - g - 1, 7)) - 1), shift, g, rows, t);
  }
}

__attribute__((target("avx512f"))) void flushAvx512(TCanvas::Span* rows, int lowest, int highest,
                                                  const FillTarget& t) {
  for (int row = lowest; row <= highest; ++row) {
    if (rows[row].first <= rows[row].last) fillRowAvx512(t, row, rows[row]);
    rows[row] = TCanvas::Span{kNone, -kNone};
  }
}

RowWays chosenWays(TCanvas::RowGather widest) {
  if (widest >= TCanvas::RowGather::Avx512 && hasAvx512()) return RowWays{gatherAvx512, flushAvx512};
  if (widest >= TCanvas::RowGather::Avx2 && hasAvx2()) return RowWays{gatherAvx2, flushScalar};
  return RowWays{gatherScalar, flushScalar};
}
#else
RowWays chosenWays(TCanvas::RowGather) { return RowWays{gatherScalar, flushScalar}; }
#endif
}  // namespace

template <class Steps>
void TCanvas::wideWalkOf(size_t count, const Steps& steps) {
  const uint32_t rgb = ColorToQRgb(Pen.Color);
  const int width = Pen.Width;
  const Bounds b = bounds();
  const FillTarget target{image_.bits(), image_.bytesPerLine(), b.top, b.left, b.right, rgb};
  const int rowCount = b.Empty() ? 0 : b.bottom - b.top + 1;
  if (wideRows_.size() < size_t(rowCount + 7) / 8) {
    WideRowGroup none;
    std::fill(std::begin(none.rows), std::end(none.rows), Span{kNone, -kNone});
    wideRows_.assign(size_t(rowCount + 7) / 8, none);
  }
  static_assert(sizeof(WideRowGroup) == 8 * sizeof(Span));
  Span* const rows = wideRows_.empty() ? nullptr : wideRows_.front().rows;
  int lowest = INT_MAX, highest = INT_MIN;  // the walk's rows gathered into
  const RowWays ways = chosenWays(WideGather);
  const bool tabled = width >= 2 && width <= WideSpanDomain::kMaxWidth;
  // The table's rows of the steps met so far, by step, for this pen.
  struct StepRows {
    const std::pair<int, int>* columns;
    int top, rows;
  };
  using D = WideSpanDomain;
  constexpr int kSide = 2 * D::kMaxStep + 1;
  static_assert(kSide * kSide <= 64);
  StepRows stepRows[kSide * kSide];
  uint64_t looked = 0;  // the steps whose rows are in stepRows, a bit each
  // Tabled segments waiting to be gathered.
  constexpr size_t kHeld = 256;
  TabledSegment held[kHeld];
  size_t heldCount = 0;
  // The pen and its round end, as LineTo and MoveTo leave them.
  int penX = penX_, penY = penY_;
  bool endDrawn = wideEnd_, samePen = wideEndRgb_ == rgb && wideEndWidth_ == width;
  bool drew = false;
  for (size_t k = 0; k < count; ++k) {
    const PenStep s = steps(k);
    if (!s.draw) {
      if (s.x != penX || s.y != penY) endDrawn = false;
      penX = s.x, penY = s.y;
      continue;
    }
    const int x0 = penX, y0 = penY, x1 = s.x, y1 = s.y;
    penX = x1, penY = y1;
    // As in wideLineTo: the round end already drawn here.
    if (x0 == x1 && y0 == y1 && endDrawn && samePen) continue;
    drew = endDrawn = samePen = true;
    // WideSpanDomain::Holds, the width checked once, each range as one
    // unsigned comparison. Others are drawn as they come (wideLine passes
    // over those that miss the bounds).
    const unsigned dx = unsigned(x1) - unsigned(x0) + D::kMaxStep, dy = unsigned(y1) - unsigned(y0) + D::kMaxStep;
    if (!tabled || dx > 2 * D::kMaxStep || dy > 2 * D::kMaxStep ||
        unsigned(x0) - unsigned(D::kMinStart) > unsigned(D::kMaxStart - D::kMinStart) ||
        unsigned(y0) + unsigned(D::kMaxRow) > 2 * unsigned(D::kMaxRow)) {
      wideLine(x0, y0, x1, y1);
      continue;
    }
    const unsigned stepAt = dy * kSide + dx;
    StepRows& step = stepRows[stepAt];
    if (!(looked >> stepAt & 1)) {
      looked |= uint64_t(1) << stepAt;
      const WideSpanTable::Entry& e = WideSpanTable::Get().At(width, x1 - x0, y1 - y0);
      step = StepRows{e.columns(), e.top, e.rows};
    }
    // The rows within the bounds; the columns are held to them when filled.
    const int at = y0 + step.top - b.top;  // the walk's row of the segment's first
    const int from = std::max(0, -at), to = std::min(step.rows, rowCount - at);
    if (from >= to) continue;
    lowest = std::min(lowest, at + from), highest = std::max(highest, at + to - 1);
    held[heldCount++] = TabledSegment{step.columns, x0, at, from, to, to < step.rows};
    if (heldCount == kHeld) ways.gather(held, heldCount, rows, target), heldCount = 0;
  }
  if (heldCount > 0) ways.gather(held, heldCount, rows, target);
  if (lowest <= highest) ways.flush(rows, lowest, highest, target);
  penX_ = penX, penY_ = penY;
  if (drew) {
    wideEndRgb_ = rgb, wideEndWidth_ = width;
    // Told once, where LineTo tells after each segment.
    changed();
  }
  wideEnd_ = endDrawn;
}

}  // namespace vcl
