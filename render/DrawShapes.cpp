// Arcs and parabolas as polylines: one vertex per whole degree of an arc, one
// per pixel column of a parabola in its own frame; shared by screen and printer.
#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "render/DrawSupport.h"
#include "model/core/convcl.h"

namespace draw {

namespace {
constexpr double kDegToRad = 3.14159265359 / 180.0;

// Draws to a vertex when it may be seen (always on the printer), and moves
// there in any case.
void stepTo(vcl::TCanvas& c, int32_t x, int32_t y, const Limits* lim) {
  if (!lim || lim->Visible(x, y)) c.LineTo(x, y);
  c.MoveTo(x, y);
}

void endAt(vcl::TCanvas& c, int32_t x, int32_t y, const Limits* lim) {
  if (lim && !lim->Visible(x, y)) return;
  c.LineTo(x, y);
  c.SetPixel(x, y, c.Pen.Color);
}
}  // namespace

BaseRecord BasePixelsOf(const DrawingObject& o) {
  // The converter's arithmetic, into a record of the caller's own; the
  // fields the converter would leave from an earlier record are not read
  // for this record's type.
  const double p = Converter.PixelsPerUnit;
  BaseRecord b{o.X1 * p, o.Y1 * p, o.X2 * p, o.Y2 * p, 0.0, 0.0, 0.0, 0.0, 0.0};
  if (o.Type == ObjectType::Circle || o.Type == ObjectType::Spline || o.Type == ObjectType::RotatedSpline)
    b.X3 = o.X3 * p, b.Y3 = o.Y3 * p;
  if (o.Type == ObjectType::Circle)
    b.Radius = o.Radius * p, b.StartAngle = o.StartAngle, b.EndAngle = o.EndAngle;
  return b;
}

BaseRecord ToBasePixels(const DrawingObject& o) {
  if (CurrentWorker) return BasePixelsOf(o);
  Converter.MachineToPixelDouble(o.X1, o.Y1, o.X2, o.Y2, o.X3, o.Y3, o.Radius, o.StartAngle, o.EndAngle, o.Type);
  const auto& p = PixelScratchRecord;
  return BaseRecord{p.X1, p.Y1, p.X2, p.Y2, p.X3, p.Y3, p.Radius, p.StartAngle, p.EndAngle};
}

namespace {
// Cosine and sine of the whole degrees from -1440 to 1440, computed exactly as
// the direct call does: arcs that start on a whole degree, the most common
// ones, take all their vertices from it.
struct DegreeTable {
  static constexpr int kSpan = 1440;
  double cosines[2 * kSpan + 1], sines[2 * kSpan + 1];
  DegreeTable() {
    for (int i = -kSpan; i <= kSpan; ++i) {
      cosines[i + kSpan] = std::cos(i * kDegToRad);
      sines[i + kSpan] = std::sin(i * kDegToRad);
    }
  }
};

const DegreeTable& degreeTable() {
  static const DegreeTable table;
  return table;
}

void cosSin(double degrees, double& c, double& s) {
  static const DegreeTable& table = degreeTable();
  if (degrees == std::floor(degrees) && std::fabs(degrees) <= DegreeTable::kSpan) {
    const int i = int(degrees) + DegreeTable::kSpan;
    c = table.cosines[i];
    s = table.sines[i];
    return;
  }
  c = std::cos(degrees * kDegToRad);
  s = std::sin(degrees * kDegToRad);
}
}  // namespace

#ifdef __SSE2__
namespace {
// R(a + m * t) - s of t[0] and t[1], in the two low lanes; each step the
// scalar one's: multiply, add, hold (NaN to 0, then the two limits), cut
// toward zero, and one up or down from the fraction left.
inline __m128i roundedPair(__m128d a, __m128d m, const double* t, __m128i s) {
  const __m128d high = _mm_set1_pd(2.0e9), low = _mm_set1_pd(-2.0e9);
  __m128d v = _mm_add_pd(a, _mm_mul_pd(m, _mm_loadu_pd(t)));
  v = _mm_and_pd(v, _mm_cmpeq_pd(v, v));
  v = _mm_max_pd(_mm_min_pd(v, high), low);
  const __m128i cut = _mm_cvttpd_epi32(v);
  const __m128d f = _mm_sub_pd(v, _mm_cvtepi32_pd(cut));
  // All ones (-1) in a 64-bit lane where the fraction reaches a half.
  const __m128i up = _mm_castpd_si128(_mm_cmpge_pd(f, _mm_set1_pd(0.5)));
  const __m128i down = _mm_castpd_si128(_mm_cmple_pd(f, _mm_set1_pd(-0.5)));
  const __m128i step = _mm_shuffle_epi32(_mm_sub_epi32(down, up), _MM_SHUFFLE(3, 3, 2, 0));
  return _mm_sub_epi32(_mm_add_epi32(cut, step), s);
}
}  // namespace
#endif

void RoundedOffsets(double a, double m, const double* t, int n, int32_t s, int32_t* out) {
  int k = 0;
#ifdef __SSE2__
  for (; k + 2 <= n; k += 2)
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + k),
                     roundedPair(_mm_set1_pd(a), _mm_set1_pd(m), t + k, _mm_set1_epi32(s)));
#endif
  for (; k < n; ++k) out[k] = R(a + m * t[k]) - s;
}

namespace {
// The pen of a walk as the vertices leave it: where it stands, and whether
// the step there drew (a wide pen's round end is then drawn there).
struct WalkPen {
  bool thin;
  int32_t x, y;
  bool drew;
};

// An arc's vertices from n cosines and sines, and whether each may be seen:
// xs[k] = R(D + r c[k]) - sx, ys[k] = R(F + r s[k]) - sy; returns how many it
// wrote (a run may leave out those that draw nothing).
using ArcVertexRun = int (*)(double D, double F, double r, const double* c, const double* s, int n, int32_t sx,
                             int32_t sy, Limits lim, WalkPen& pen, int32_t* xs, int32_t* ys, uint8_t* draws);

int arcVertices(double D, double F, double r, const double* c, const double* s, int n, int32_t sx, int32_t sy,
                Limits lim, WalkPen& pen, int32_t* xs, int32_t* ys, uint8_t* draws) {
  RoundedOffsets(D, r, c, n, sx, xs);
  RoundedOffsets(F, r, s, n, sy, ys);
  for (int k = 0; k < n; ++k) draws[k] = uint8_t(lim.Visible(xs[k], ys[k]));
  if (n > 0) pen.x = xs[n - 1], pen.y = ys[n - 1], pen.drew = draws[n - 1] != 0;
  return n;
}

#if defined(__x86_64__) && defined(__GNUC__)
// The vector runs below round v = a + m t to the nearest whole number, halves
// away from zero, as R does, in fewer steps: cut toward zero v + h, with
// h = 0.5 - 2^-54 (the double just below a half) given the sign of v. For
// |v| <= 2e9, which R does not hold (the caller keeps |a| and |m| under 1e9
// and |t| <= 1), this is R(v) for every double v. Take v >= 0 (the other sign is
// its mirror: rounding to nearest and cutting toward zero are symmetric),
// n = floor(v), f = v - n, u the spacing of the doubles at v, and s = v + h
// before rounding:
// - f >= 0.5: s >= n + 1 - 2^-54. The sum rounds to n + 1 or above, since
//   n + 1 is a double and s falls short of it by at most 2^-54: less than
//   half the spacing of the doubles below n + 1 (2^-52 or more) for n >= 1;
//   for n = 0 only v = 0.5 falls short, by exactly half of it (2^-53), and
//   the tie goes to the even 1.0. It stays below n + 2, so the cut gives n + 1.
// - f < 0.5: for v >= 1, f <= 0.5 - u, so s <= n + 1 - u - 2^-54 < n + 1 - u,
//   a double (it lies between v and the top of v's binade); for v < 1,
//   v <= 0.5 - 2^-54 and s <= 1 - 2^-53, a double. Either way the sum rounds
//   below n + 1, and not below n (a double under s), so the cut gives n.
// R gives n + 1 in the first case and n in the second: the same integers.
// The tests compare the two on halves, their neighbours and values of every
// size.
constexpr double kJustUnderHalf = 0.49999999999999994;  // 0.5 - 2^-54

// Four values at a time: R(a + m t) - shift for t[0 .. 3].
__attribute__((target("avx2"))) inline __m128i roundedFour(__m256d a, __m256d m, const double* t, __m128i shift) {
  const __m256d v = _mm256_add_pd(a, _mm256_mul_pd(m, _mm256_loadu_pd(t)));
  const __m256d toward = _mm256_or_pd(_mm256_and_pd(v, _mm256_set1_pd(-0.0)), _mm256_set1_pd(kJustUnderHalf));
  return _mm_sub_epi32(_mm256_cvttpd_epi32(_mm256_add_pd(v, toward)), shift);
}

// Eight values at a time where the processor has AVX-512.
__attribute__((target("avx512f"))) inline __m256i roundedEight(__m512d a, __m512d m, const double* t,
                                                               __m256i shift) {
  const __m512d v = _mm512_add_pd(a, _mm512_mul_pd(m, _mm512_loadu_pd(t)));
  const __m512i sign = _mm512_and_si512(_mm512_castpd_si512(v), _mm512_set1_epi64(INT64_MIN));
  const __m512i half = _mm512_castpd_si512(_mm512_set1_pd(kJustUnderHalf));
  const __m512d toward = _mm512_castsi512_pd(_mm512_or_si512(sign, half));
  // (The zero-masked forms with every lane on: the plain ones start from an
  // undefined register the compiler warns about.)
  return _mm256_sub_epi32(_mm512_maskz_cvttpd_epi32(0xFF, _mm512_add_pd(v, toward)), shift);
}

// Byte shuffles that move the 32-bit lanes marked by a 4-bit mask to the
// front, in order.
struct LanePacks {
  alignas(16) uint8_t bytes[16][16];
  constexpr LanePacks() : bytes() {
    for (int mask = 0; mask < 16; ++mask) {
      int to = 0;
      for (int lane = 0; lane < 4; ++lane)
        if (mask >> lane & 1) {
          for (int b = 0; b < 4; ++b) bytes[mask][4 * to + b] = uint8_t(4 * lane + b);
          ++to;
        }
      for (; to < 4; ++to)
        for (int b = 0; b < 4; ++b) bytes[mask][4 * to + b] = 0x80;
    }
  }
};
constexpr LanePacks kLanePacks;

// A vertex that repeats the one before draws nothing and leaves the pen
// where it is, with a thin pen (a segment of no length) and with a wide one
// after a step that drew (its round end is there already): it is left out,
// and the count of those written returned. The buffers take four more than n.
__attribute__((target("avx2,popcnt"))) int arcVerticesAvx2(double D, double F, double r, const double* c,
                                                            const double* s, int n, int32_t sx, int32_t sy, Limits lim,
                                                            WalkPen& pen, int32_t* xs, int32_t* ys, uint8_t* draws) {
  const __m256d d4 = _mm256_set1_pd(D), f4 = _mm256_set1_pd(F), r4 = _mm256_set1_pd(r);
  const __m128i sx4 = _mm_set1_epi32(sx), sy4 = _mm_set1_epi32(sy);
  const __m128i left = _mm_set1_epi32(-2), right = _mm_set1_epi32(lim.right), bottom = _mm_set1_epi32(lim.bottom);
  const __m128i ones = _mm_set1_epi8(1);
  // The pen is carried in the last lanes of the vertices before, in
  // registers: the stores of the runs may alias it, so it is written back once,
  // after the loop.
  const bool thin = pen.thin;
  __m128i lastX = _mm_set1_epi32(pen.x), lastY = _mm_set1_epi32(pen.y);
  __m128i lastSeen = _mm_set1_epi32(pen.drew ? -1 : 0);
  // A block of vertices is rounded first, then its repeats left out: done
  // four by four in one loop, each group's packing waited on the long chain
  // of its own rounding.
  constexpr int kBlock = 64;
  alignas(16) int32_t bx[kBlock], by[kBlock];
  int k = 0, out = 0;
  while (k + 4 <= n) {
    const int m = std::min(kBlock, (n - k) & ~3);
    for (int j = 0; j < m; j += 4) {
      _mm_store_si128(reinterpret_cast<__m128i*>(bx + j), roundedFour(d4, r4, c + k + j, sx4));
      _mm_store_si128(reinterpret_cast<__m128i*>(by + j), roundedFour(f4, r4, s + k + j, sy4));
    }
    for (int j = 0; j < m; j += 4) {
      const __m128i x = _mm_load_si128(reinterpret_cast<const __m128i*>(bx + j));
      const __m128i y = _mm_load_si128(reinterpret_cast<const __m128i*>(by + j));
      // x >= -1, x <= right - 1 and y <= bottom - 1.
      const __m128i seen = _mm_and_si128(_mm_and_si128(_mm_cmpgt_epi32(x, left), _mm_cmpgt_epi32(right, x)),
                                         _mm_cmpgt_epi32(bottom, y));
      const __m128i before = _mm_alignr_epi8(x, lastX, 12);
      const __m128i above = _mm_alignr_epi8(y, lastY, 12);
      __m128i same = _mm_and_si128(_mm_cmpeq_epi32(x, before), _mm_cmpeq_epi32(y, above));
      if (!thin) same = _mm_and_si128(same, _mm_alignr_epi8(seen, lastSeen, 12));
      const int kept = 15 & ~_mm_movemask_ps(_mm_castsi128_ps(same));
      const __m128i pack = _mm_load_si128(reinterpret_cast<const __m128i*>(kLanePacks.bytes[kept]));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(xs + out), _mm_shuffle_epi8(x, pack));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(ys + out), _mm_shuffle_epi8(y, pack));
      // As 0 or 1 a byte.
      const __m128i marks = _mm_shuffle_epi8(seen, pack);
      const __m128i bytes = _mm_and_si128(_mm_packs_epi16(_mm_packs_epi32(marks, marks), marks), ones);
      const int32_t four = _mm_cvtsi128_si32(bytes);
      std::memcpy(draws + out, &four, 4);
      out += __builtin_popcount(unsigned(kept));
      lastX = x, lastY = y, lastSeen = seen;
    }
    k += m;
  }
  if (k > 0) {
    pen.x = _mm_extract_epi32(lastX, 3), pen.y = _mm_extract_epi32(lastY, 3);
    pen.drew = _mm_extract_epi32(lastSeen, 3) != 0;
  }
  return out + arcVertices(D, F, r, c + k, s + k, n - k, sx, sy, lim, pen, xs + out, ys + out, draws + out);
}

// The same eight at a time, where the processor has AVX-512: the lanes kept
// are packed to the front by the processor's own compress. The buffers take
// eight more than n.
__attribute__((target("avx512f,avx512vl,avx512bw,avx512dq,avx2,bmi2,popcnt"))) int arcVerticesAvx512(
    double D, double F, double r, const double* c, const double* s, int n, int32_t sx, int32_t sy, Limits lim,
    WalkPen& pen, int32_t* xs, int32_t* ys, uint8_t* draws) {
  const __m512d d8 = _mm512_set1_pd(D), f8 = _mm512_set1_pd(F), r8 = _mm512_set1_pd(r);
  const __m256i sx8 = _mm256_set1_epi32(sx), sy8 = _mm256_set1_epi32(sy);
  const __m256i left = _mm256_set1_epi32(-2), right = _mm256_set1_epi32(lim.right);
  const __m256i bottom = _mm256_set1_epi32(lim.bottom);
  const bool thin = pen.thin;
  // The pen, in the last lanes of the vertices before, in registers (see
  // arcVerticesAvx2).
  __m256i lastX = _mm256_set1_epi32(pen.x), lastY = _mm256_set1_epi32(pen.y);
  unsigned lastSeen = pen.drew ? 0x80 : 0;
  int k = 0, out = 0;
  for (; k + 8 <= n; k += 8) {
    const __m256i x = roundedEight(d8, r8, c + k, sx8), y = roundedEight(f8, r8, s + k, sy8);
    // x >= -1, x <= right - 1 and y <= bottom - 1.
    const unsigned seen = _mm256_cmpgt_epi32_mask(x, left) & _mm256_cmpgt_epi32_mask(right, x) &
                          _mm256_cmpgt_epi32_mask(bottom, y);
    // Each lane's vertex before: the last of the eight before, then lanes 0 to 6.
    const __m256i before = _mm256_alignr_epi32(x, lastX, 7), above = _mm256_alignr_epi32(y, lastY, 7);
    unsigned same = _mm256_cmpeq_epi32_mask(x, before) & _mm256_cmpeq_epi32_mask(y, above);
    if (!thin) same &= (seen << 1 | lastSeen >> 7) & 0xFF;
    const __mmask8 kept = __mmask8(~same);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(xs + out), _mm256_maskz_compress_epi32(kept, x));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(ys + out), _mm256_maskz_compress_epi32(kept, y));
    // As 0 or 1 a byte: the marks of the lanes kept, packed to the low bits.
    const __m128i marks = _mm_maskz_set1_epi8(__mmask16(_pext_u32(seen, kept)), 1);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(draws + out), marks);
    out += __builtin_popcount(unsigned(kept));
    lastX = x, lastY = y, lastSeen = seen;
  }
  if (k > 0) {
    pen.x = _mm256_extract_epi32(lastX, 7), pen.y = _mm256_extract_epi32(lastY, 7);
    pen.drew = (lastSeen & 0x80) != 0;
  }
  return out + arcVerticesAvx2(D, F, r, c + k, s + k, n - k, sx, sy, lim, pen, xs + out, ys + out, draws + out);
}

bool hasAvx512() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                          __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq") &&
                          __builtin_cpu_supports("bmi2");
  return has;
}

ArcVertexRun fastArcVertices() {
  static const ArcVertexRun run =
      !__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("popcnt") ? arcVertices
      : hasAvx512()                                                       ? arcVerticesAvx512
                                                                          : arcVerticesAvx2;
  return run;
}
#else
ArcVertexRun fastArcVertices() { return arcVertices; }
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// NearRoundedOffsets' runs: from k, as far as whole groups go; return where they stopped.
__attribute__((target("avx512f,avx2"))) int nearRoundedEights(double a, double m, const double* t, int n, int32_t s,
                                                               int32_t* out) {
  int k = 0;
  for (; k + 8 <= n; k += 8)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k),
                        roundedEight(_mm512_set1_pd(a), _mm512_set1_pd(m), t + k, _mm256_set1_epi32(s)));
  return k;
}

__attribute__((target("avx2"))) int nearRoundedFours(double a, double m, const double* t, int n, int32_t s,
                                                     int32_t* out) {
  int k = 0;
  for (; k + 4 <= n; k += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                     roundedFour(_mm256_set1_pd(a), _mm256_set1_pd(m), t + k, _mm_set1_epi32(s)));
  return k;
}
#endif
}  // namespace

int NearRoundedOffsets(double a, double m, const double* t, int n, int32_t s, int32_t* out, int lanes) {
  int k = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (lanes >= 8 && hasAvx512()) {
    k = nearRoundedEights(a, m, t, n, s, out);
    lanes = 8;
  } else if (lanes >= 4 && __builtin_cpu_supports("avx2")) {
    k = nearRoundedFours(a, m, t, n, s, out);
    lanes = 4;
  } else {
    lanes = 1;
  }
#else
  lanes = 1;
#endif
  for (; k < n; ++k) out[k] = R(a + m * t[k]) - s;
  return lanes;
}

namespace {

// The walk of an arc on the screen with the same pixels as the plain one, in
// fewer calls: the vertices are worked out in one tight loop, through the
// table while the degrees are whole, and handed to the canvas a run at a
// time, each to be drawn to when it may be seen.
class ArcWalk {
 public:
  // (x, y): where the pen stands, the arc's first vertex.
  ArcWalk(vcl::TCanvas& c, double D, double F, double r, const View& v, Limits lim, int32_t x, int32_t y)
      : c_(c), D_(D), F_(F), r_(r), sx_(v.sx), sy_(v.sy), lim_(lim),
        run_(std::fabs(D) < 1e9 && std::fabs(F) < 1e9 && std::fabs(r) < 1e9 ? fastArcVertices() : arcVertices),
        pen_{c.Pen.Width <= 1, x, y, false} {}
  static constexpr int kRun = 256;
  // The vertices at n angles, from their cosines and sines.
  void Vertices(const double* cosines, const double* sines, int n) {
    while (n > 0) {
      const int m = std::min(n, kRun - count_);
      count_ += run_(D_, F_, r_, cosines, sines, m, sx_, sy_, lim_, pen_, xs_ + count_, ys_ + count_, draws_ + count_);
      cosines += m, sines += m, n -= m;
      if (count_ == kRun) Flush();
    }
  }
  // The pen stepped on to one vertex, drawing when it may be seen: a run of
  // one, without going through the runs.
  void StepOn(double cs, double sn) {
    pen_.x = xs_[count_] = R(D_ + r_ * cs) - sx_, pen_.y = ys_[count_] = R(F_ + r_ * sn) - sy_;
    pen_.drew = lim_.Visible(pen_.x, pen_.y), draws_[count_] = uint8_t(pen_.drew);
    if (++count_ == kRun) Flush();
  }
  // The pen moved on to a vertex without drawing.
  void MoveOn(double cs, double sn) {
    pen_.x = xs_[count_] = R(D_ + r_ * cs) - sx_, pen_.y = ys_[count_] = R(F_ + r_ * sn) - sy_;
    draws_[count_] = 0, pen_.drew = false;
    if (++count_ == kRun) Flush();
  }
  // Hands the vertices taken to the canvas.
  void Flush() {
    if (count_ > 0) c_.Walk(xs_, ys_, draws_, size_t(count_));
    count_ = 0;
  }

 private:
  vcl::TCanvas& c_;
  const double D_, F_, r_;
  const int32_t sx_, sy_;
  const Limits lim_;
  // Worked out without holding the values, where none is large.
  const ArcVertexRun run_;
  WalkPen pen_;  // as the last vertex worked out leaves it
  int count_ = 0;
  // Room for eight more than a run: a run worked out writes eight at a time.
  int32_t xs_[kRun + 8], ys_[kRun + 8];
  uint8_t draws_[kRun + 8];
};

// How many k = 1, 2, ... have s + k < e, up to `limit`; s whole.
int wholeStepsBefore(double s, double e, int limit) {
  if (!(s + 1.0 < e) || limit < 1) return 0;
  const double guess = std::ceil(e - s) - 1.0;  // exact but for the rounding of e - s
  int n = guess >= limit ? limit : (guess < 1.0 ? 1 : int(guess));
  while (n < limit && s + double(n + 1) < e) ++n;
  while (n > 1 && !(s + double(n) < e)) --n;
  return n;
}

// Whether a whole degree d + 360 q lies in [a, b], a lying `turn` degrees
// (0 to 359) into its turn: the first such degree at or after a is as many
// degrees on as d lies past `turn`, taken round the turn.
bool holdsDegree(int a, int b, int turn, int d) {
  const int ahead = d >= turn ? d - turn : d - turn + 360;
  return int64_t(a) + ahead <= b;
}

// The least and greatest of cosine and sine over the whole degrees [a, b].
void rangeOver(const DegreeTable& t, int a, int b, double& cosLo, double& cosHi, double& sinLo, double& sinHi) {
  const int i = a + DegreeTable::kSpan, j = b + DegreeTable::kSpan;
  cosLo = std::min(t.cosines[i], t.cosines[j]), cosHi = std::max(t.cosines[i], t.cosines[j]);
  sinLo = std::min(t.sines[i], t.sines[j]), sinHi = std::max(t.sines[i], t.sines[j]);
  const int turn = (a % 360 + 360) % 360;
  if (holdsDegree(a, b, turn, 0)) cosHi = 1.0;
  if (holdsDegree(a, b, turn, 180)) cosLo = -1.0;
  if (holdsDegree(a, b, turn, 90)) sinHi = 1.0;
  if (holdsDegree(a, b, turn, 270)) sinLo = -1.0;
}

// The least and greatest of cosine and sine over every run of kRunDegrees
// whole degrees in the table, by the run's first degree: an arc's walk looks
// each run up instead of working it out.
constexpr int kRunDegrees = 24;
struct RunRanges {
  static constexpr int kRuns = 2 * DegreeTable::kSpan + 2 - kRunDegrees;
  double cosLo[kRuns], cosHi[kRuns], sinLo[kRuns], sinHi[kRuns];
  RunRanges() {
    const DegreeTable& t = degreeTable();
    for (int i = 0; i < kRuns; ++i) {
      const int a = i - DegreeTable::kSpan;
      rangeOver(t, a, a + kRunDegrees - 1, cosLo[i], cosHi[i], sinLo[i], sinHi[i]);
    }
  }
};

const RunRanges& runRanges() {
  static const RunRanges ranges;
  return ranges;
}

// The whole-degree vertices s + 1 ... s + n, n from the table at `first`, a
// run of degrees at a time. The segments between the vertices of a run whose
// pixels, widened by the pen, would all lie off the rows and columns the
// canvas draws are passed over: the pen steps into the run's first vertex
// (that step draws where it starts) and moves on to its last. Where the run
// before was passed over beyond the same edge, the pen stands beyond it too,
// and so does the whole step: it only moves.
void tableWalk(vcl::TCanvas& c, ArcWalk& walk, double s, int first, int n, double D, double F, double r,
               const View& v) {
  static const DegreeTable& table = degreeTable();
  const double* const cosines = table.cosines + first;
  const double* const sines = table.sines + first;
  constexpr int kRun = kRunDegrees;
  const bool bounded = std::fabs(D) < 1e9 && std::fabs(F) < 1e9 && std::fabs(r) < 1e9;
  // Held to a rectangle, the canvas takes only its pixels.
  const double margin = c.Pen.Width / 2.0 + 3.0;
  int areaLeft = 0, areaTop = 0, areaRight = 0, areaBottom = 0;
  c.DrawingArea(areaLeft, areaTop, areaRight, areaBottom);
  const double left = areaLeft - margin, right = areaRight + margin;
  const double top = areaTop - margin, bottom = areaBottom + margin;
  // A circle inside that rectangle passes no run over: one run of all.
  const double cx = D - v.sx, cy = F - v.sy, reach = std::fabs(r);
  if (bounded && cx - reach >= left && cx + reach <= right && cy - reach >= top && cy + reach <= bottom)
    return walk.Vertices(cosines, sines, n);
  static const RunRanges& runs = runRanges();
  // The edges the run before lay beyond, when it was passed over: 1 left, 2
  // right, 4 above, 8 below.
  unsigned beyondBefore = 0;
  // The runs drawn since the last one passed over, worked out in one go.
  int drawnFrom = 0;
  auto drawUpTo = [&](int j) {
    if (drawnFrom < j) walk.Vertices(cosines + drawnFrom, sines + drawnFrom, j - drawnFrom);
  };
  for (int j = 0; j < n; j += kRun) {
    const int m = std::min(kRun, n - j);
    if (bounded && m > 2) {
      const int a = int(s) + 1 + j;
      double cosLo, cosHi, sinLo, sinHi;
      if (m == kRun) {
        // A whole run, looked up by the table index of its first degree.
        const int i = first + j;
        cosLo = runs.cosLo[i], cosHi = runs.cosHi[i], sinLo = runs.sinLo[i], sinHi = runs.sinHi[i];
      } else {
        rangeOver(table, a, a + m - 1, cosLo, cosHi, sinLo, sinHi);
      }
      const double x0 = D - v.sx + std::min(r * cosLo, r * cosHi), x1 = D - v.sx + std::max(r * cosLo, r * cosHi);
      const double y0 = F - v.sy + std::min(r * sinLo, r * sinHi), y1 = F - v.sy + std::max(r * sinLo, r * sinHi);
      const unsigned beyond = unsigned(x1 < left) | unsigned(x0 > right) << 1 | unsigned(y1 < top) << 2 |
                              unsigned(y0 > bottom) << 3;
      if (beyond != 0) {
        // Both ends of the step into the first vertex lie in a run's box, so
        // the step and its pen's width stay beyond an edge both boxes lie
        // beyond, by more than the half pixel of the rounding.
        drawUpTo(j);
        if ((beyond & beyondBefore) == 0) walk.StepOn(cosines[j], sines[j]);
        walk.MoveOn(cosines[j + m - 1], sines[j + m - 1]);
        beyondBefore = beyond;
        drawnFrom = j + m;
        continue;
      }
    }
    beyondBefore = 0;
  }
  drawUpTo(n);
}

void fastArcWalk(vcl::TCanvas& c, double s, double e, double D, double F, double r, const View& v, Limits lim,
                 int32_t x, int32_t y) {
  ArcWalk walk(c, D, F, r, v, lim, x, y);
  double k = 1.0;
  if (s == std::floor(s) && std::fabs(s) <= DegreeTable::kSpan) {
    // Whole degrees inside the table: s + k is whole as long as it stays in it.
    const int first = int(s) + 1 + DegreeTable::kSpan;
    const int n = wholeStepsBefore(s, e, 2 * DegreeTable::kSpan - first + 1);
    tableWalk(c, walk, s, first, n, D, F, r, v);
    k += n;
  }
  double cosines[ArcWalk::kRun], sines[ArcWalk::kRun];
  int n = 0;
  for (; s + k < e; k += 1.0) {
    cosSin(s + k, cosines[n], sines[n]);
    if (++n == ArcWalk::kRun) walk.Vertices(cosines, sines, n), n = 0;
  }
  walk.Vertices(cosines, sines, n);
  walk.Flush();
}
}  // namespace

namespace {
// Whether R(a0 + m0 * t[k]) == R(a1 + m1 * t[k]) for every k < n: each value
// of the first view further than `room` from a half between two whole
// numbers rounds as its value in the other view does; one closer is worked
// out in both views when t holds the very cosines or sines the drawing
// takes (`exact`), and otherwise counts as moved. The values are held well
// inside the range of an int32_t by the caller.
bool sameRounding(double a0, double m0, double a1, double m1, const double* t, int n, double room, bool exact) {
  auto same = [&](int k) { return exact && R(a0 + m0 * t[k]) == R(a1 + m1 * t[k]); };
  int k = 0;
#ifdef __SSE2__
  const __m128d va = _mm_set1_pd(a0), vm = _mm_set1_pd(m0), half = _mm_set1_pd(0.5);
  const __m128d sign = _mm_set1_pd(-0.0), vroom = _mm_set1_pd(room);
  for (; k + 2 <= n; k += 2) {
    const __m128d v = _mm_add_pd(va, _mm_mul_pd(vm, _mm_loadu_pd(t + k)));
    const __m128d f = _mm_andnot_pd(sign, _mm_sub_pd(v, _mm_cvtepi32_pd(_mm_cvttpd_epi32(v))));
    const int near = _mm_movemask_pd(_mm_cmple_pd(_mm_andnot_pd(sign, _mm_sub_pd(f, half)), vroom));
    if (near != 0 && (((near & 1) && !same(k)) || ((near & 2) && !same(k + 1)))) return false;
  }
#endif
  for (; k < n; ++k) {
    const double v = a0 + m0 * t[k];
    if (!(std::fabs(std::fabs(v - double(int32_t(v))) - 0.5) > room) && !same(k)) return false;
  }
  return true;
}
}  // namespace

bool SameArcVertices(const BaseRecord& b, const View& was, const View& now) {
  if (was.sx != now.sx || was.sy != now.sy) return false;
  const double s = b.StartAngle / 3600.0, e = b.EndAngle / 3600.0;
  // As ArcPolyline works them out.
  const double D0 = (b.X3 - was.ox) * was.zoom, F0 = (b.Y3 - was.oy) * was.zoom, r0 = b.Radius * was.zoom;
  const double D1 = (b.X3 - now.ox) * now.zoom, F1 = (b.Y3 - now.oy) * now.zoom, r1 = b.Radius * now.zoom;
  // Far enough inside the range of the pixels that nothing is held, and the
  // arithmetic's error below stays far under a pixel.
  constexpr double kFar = 1e8;
  for (double v : {D0, F0, r0, D1, F1, r1})
    if (!(std::fabs(v) < kFar)) return false;
  if (!(std::fabs(s) < kFar && std::fabs(e) < kFar)) return false;
  // A vertex moves by at most the change of the centre plus that of the
  // radius; the roundings of the two computations, and of the cosines and
  // sines worked out here from the sum of two angles, are far below `slack`.
  const double size = 1.0 + std::fabs(D0) + std::fabs(D1) + std::fabs(F0) + std::fabs(F1) + 2 * std::fabs(r0) +
                      2 * std::fabs(r1);
  const double slack = 1e-14 * size;
  const double dr = std::fabs(r1 - r0);
  double roomX = std::fabs(D1 - D0) + dr + slack, roomY = std::fabs(F1 - F0) + dr + slack;
  // Moved by half a pixel or more, most vertices round elsewhere.
  if (!(roomX < 0.5 && roomY < 0.5)) return false;
  auto same = [&](const double* cosines, const double* sines, int n, bool exact) {
    return sameRounding(D0, r0, D1, r1, cosines, n, roomX, exact) &&
           sameRounding(F0, r0, F1, r1, sines, n, roomY, exact);
  };

  double cs, sn, ce, se;
  cosSin(s, cs, sn);
  cosSin(e, ce, se);
  if (!same(&cs, &sn, 1, true) || !same(&ce, &se, 1, true)) return false;

  static const DegreeTable& table = degreeTable();
  constexpr int kSpan = DegreeTable::kSpan;
  const int n = wholeStepsBefore(s, e, 2 * kSpan + 1);
  if (n == 0) return true;
  if (s == std::floor(s) && std::fabs(s) <= kSpan) {
    // The vertices at s + 1 ... s + n, straight from the table, as drawn.
    const int first = int(s) + 1 + kSpan;
    if (first + n > 2 * kSpan + 1) return false;
    return same(table.cosines + first, table.sines + first, n, true);
  }
  // Another start: cos(s + k) and sin(s + k) from those of s and of k.
  if (n > kSpan) return false;
  roomX += 1e-11 * std::fabs(r0), roomY += 1e-11 * std::fabs(r0);
  constexpr int kRun = 64;
  double cosines[kRun], sines[kRun];
  for (int from = 1; from <= n; from += kRun) {
    const int m = std::min(kRun, n - from + 1);
    for (int j = 0; j < m; ++j) {
      const double ck = table.cosines[kSpan + from + j], sk = table.sines[kSpan + from + j];
      cosines[j] = cs * ck - sn * sk;
      sines[j] = sn * ck + cs * sk;
    }
    if (!same(cosines, sines, m, false)) return false;
  }
  return true;
}

void ArcCosSin(double degrees, double& c, double& s) { cosSin(degrees, c, s); }

void ArcPolyline(vcl::TCanvas& c, const BaseRecord& b, const View& v, const Limits* lim) {
  const double s = b.StartAngle / 3600.0, e = b.EndAngle / 3600.0;
  const double D = (b.X3 - v.ox) * v.zoom, F = (b.Y3 - v.oy) * v.zoom, r = b.Radius * v.zoom;
  if (lim) {
    // An arc whose circle, widened by the pen, misses the image leaves no
    // pixel on it: zoomed in, most of a large drawing is passed over here.
    const double m = std::fabs(r) + c.Pen.Width / 2.0 + 2.0, cx = D - v.sx, cy = F - v.sy;
    if (cx + m < 0 || cy + m < 0 || cx - m > c.Width() || cy - m > c.Height()) return;
  }
  double cs, sn;
  auto vertex = [&](double t, int32_t& x, int32_t& y) {
    cosSin(t, cs, sn);
    x = R(D + r * cs) - v.sx;
    y = R(F + r * sn) - v.sy;
  };
  int32_t x, y;
  vertex(s, x, y);
  c.MoveTo(x, y);
  if (lim && vcl::TCanvas::FastRaster) {
    fastArcWalk(c, s, e, D, F, r, v, *lim, x, y);
  } else {
    for (double k = 1.0; s + k < e; k += 1.0) {
      vertex(s + k, x, y);
      stepTo(c, x, y, lim);
    }
  }
  vertex(e, x, y);
  endAt(c, x, y, lim);
}

namespace {
// A parabola in its own frame, at the zoom of a view, limited to the x range
// of the window.
struct SplineFrame {
  Parabola f;
  double x1, y1, x2, y2;
  bool rotated;
  double cosT, sinT;
  int32_t px, py;
  int64_t xmin, xmax;
};

bool buildFrame(const DrawingObject& o, const BaseRecord& b, const View& v, int32_t w, int32_t h, SplineFrame& s) {
  s.rotated = o.Type != ObjectType::Spline;
  const double dx = s.rotated ? 0.0 : v.ox, dy = s.rotated ? 0.0 : v.oy;
  s.x1 = (b.X1 - dx) * v.zoom, s.y1 = (b.Y1 - dy) * v.zoom;
  s.x2 = (b.X2 - dx) * v.zoom, s.y2 = (b.Y2 - dy) * v.zoom;
  const double x3 = (b.X3 - dx) * v.zoom, y3 = (b.Y3 - dy) * v.zoom;
  if (!FitParabola(s.x1, s.y1, x3, y3, s.x2, s.y2, s.f)) return false;
  if (!s.rotated) {
    s.cosT = 1.0, s.sinT = 0.0, s.px = 0, s.py = 0;
    s.xmin = v.sx, s.xmax = int64_t(v.sx) + w;
  } else {
    const double theta = o.Radius / 3600.0 * kDegToRad;
    s.cosT = std::cos(theta), s.sinT = std::sin(theta);
    s.px = R((o.StartAngle * Converter.PixelsPerUnit - v.ox) * v.zoom);
    s.py = R((o.EndAngle * Converter.PixelsPerUnit - v.oy) * v.zoom);
    const int32_t corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (int i = 0; i < 4; ++i) {
      double X = double(corners[i][0]) + v.sx - s.px, Y = double(corners[i][1]) + v.sy - s.py;
      int64_t fx = R(X * s.cosT + Y * s.sinT);
      s.xmin = i == 0 ? fx : std::min(s.xmin, fx);
      s.xmax = i == 0 ? fx : std::max(s.xmax, fx);
    }
  }
  if (s.xmin > s.x1 && s.xmin < s.x2) {
    s.x1 = double(s.xmin), s.y1 = s.f(s.x1);
  } else if (s.xmin > s.x1 && s.xmin > s.x2) {  // wholly left of the range
    s.x1 = s.x2, s.y1 = s.f(s.x2);
  }
  if (s.xmax < s.x2 && s.xmax > s.x1) {
    s.x2 = double(s.xmax);
  } else if (s.xmax < s.x2 && s.xmax < s.x1) {  // wholly right of the range
    s.x2 = s.x1;
  }
  return true;
}

struct Vertex {
  int32_t x, y;
};

Vertex vertexOf(const SplineFrame& s, const View& v, double x, double y) {
  if (!s.rotated) return Vertex{R(x) - v.sx, R(y) - v.sy};
  return Vertex{s.px + R(x * s.cosT - y * s.sinT) - v.sx, s.py + R(x * s.sinT + y * s.cosT) - v.sy};
}
}  // namespace

void SplinePolyline(vcl::TCanvas& c, const DrawingObject& o, const BaseRecord& b, const View& v, const Limits* lim,
                    int32_t windowWidth, int32_t windowHeight) {
  SplineFrame s;
  // Three points without three different x values have no curve: nothing is drawn.
  if (!buildFrame(o, b, v, windowWidth, windowHeight, s)) return;
  const int64_t P = R(s.x1), Q = R(s.x2);
  Vertex start = s.rotated ? vertexOf(s, v, s.x1, s.y1) : vertexOf(s, v, double(P), s.f(double(P)));
  c.MoveTo(start.x, start.y);
  // Columns outside [xmin, xmax] are skipped, so the walk starts and ends there.
  const int64_t from = std::max(P + 1, s.xmin), to = std::min(Q - 1, s.xmax);
  for (int64_t x = from; x <= to; ++x) {
    Vertex p = vertexOf(s, v, double(x), s.f(double(x)));
    stepTo(c, p.x, p.y, lim);
  }
  Vertex end = vertexOf(s, v, double(Q), s.f(double(Q)));
  endAt(c, end.x, end.y, lim);
}

}  // namespace draw
