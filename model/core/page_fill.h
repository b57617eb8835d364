// Filling and copying large side arrays without writing the pages that
// already hold the values: a page of a global array that was never written is the system's
// shared page of zeros (or the executable's initial data) until its first
// write, and the first write costs a fresh page of memory.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pagefill {

constexpr size_t kPageBytes = 4096;

// Every element of [first, first + count) equal to `value`, as std::fill
// leaves them; the stretches of one memory page that already hold it are
// only read.
template <class T>
void Fill(T* first, size_t count, T value) {
  T* const end = first + count;
  T* at = first;
  while (at < end) {
    // To the next page boundary (or the end), so a stretch never spans two pages.
    const uintptr_t address = reinterpret_cast<uintptr_t>(at);
    const size_t toBoundary = (kPageBytes - address % kPageBytes) / sizeof(T);
    T* const stop = std::min(end, at + std::max<size_t>(toBoundary, 1));
    // No early exit: the compiler turns this into a vector compare.
    bool differs = false;
    for (const T* p = at; p < stop; ++p) differs |= *p != value;
    if (differs) std::fill(at, stop, value);
    at = stop;
  }
}

// [to, to + count) equal to [from, from + count), as std::copy leaves it; the
// stretches of one page of `to` that already hold the same are only read.
// The two ranges do not overlap.
template <class T>
void Copy(const T* from, size_t count, T* to) {
  T* const end = to + count;
  while (to < end) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(to);
    const size_t toBoundary = (kPageBytes - address % kPageBytes) / sizeof(T);
    const size_t n = std::min(size_t(end - to), std::max<size_t>(toBoundary, 1));
    if (std::memcmp(to, from, n * sizeof(T)) != 0) std::memcpy(to, from, n * sizeof(T));
    to += n, from += n;
  }
}

// The same where every element of [to, to + count) is known to hold `value`:
// the stretches of one page of `to` whose source holds nothing else are not
// written, and `to` is never read. A page read first and then written is
// mapped twice, and the second mapping makes every other thread of the
// program drop the first.
template <class T>
void CopyOnto(const T* from, size_t count, T* to, T value) {
  T* const end = to + count;
  while (to < end) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(to);
    const size_t toBoundary = (kPageBytes - address % kPageBytes) / sizeof(T);
    const size_t n = std::min(size_t(end - to), std::max<size_t>(toBoundary, 1));
    bool differs = false;
    for (size_t k = 0; k < n; ++k) differs |= from[k] != value;
    if (differs) std::memcpy(to, from, n * sizeof(T));
    to += n, from += n;
  }
}

template <class T, size_t N>
void Fill(T (&array)[N], T value) {
  Fill(&array[0], N, value);
}

}  // namespace pagefill
