// Filling and copying side arrays page by page: the result is std::fill's or
// std::copy's, nothing outside the range changes, and a page that already
// holds what it is to hold is never written (such pages are made read-only
// here, so a write to one ends the test).
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/core/page_fill.h"

namespace nembrix::testing {
namespace {

constexpr size_t kPage = pagefill::kPageBytes;
constexpr size_t kPages = 6;

// Six pages of fresh memory, unmapped at the end.
struct Pages {
  uint8_t* bytes = nullptr;
  Pages() {
    void* p = mmap(nullptr, kPages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) bytes = static_cast<uint8_t*>(p);
  }
  ~Pages() {
    if (bytes) munmap(bytes, kPages * kPage);
  }
};

struct FillCase {
  const char* name;
  size_t firstByte, endByte;  // the filled range, in bytes from the first page
  std::vector<size_t> dirty;  // byte offsets that hold another value first
};

// Byte offsets near page edges: a stretch must end at each boundary, start
// and end mid-page, and cover a dirty element at either edge of its page.
const FillCase kCases[] = {
    {"WholePagesAllClean", 0, kPages * kPage, {}},
    {"WholePagesDirtyAtEdges", 0, kPages * kPage, {0, kPage - 4, kPage, 3 * kPage - 4, 5 * kPage + 8}},
    {"MidPageToMidPage", 100, 4 * kPage + 200, {100, 2 * kPage + 12, 4 * kPage + 196}},
    {"DirtyJustOutsideStaysDirty", 2 * kPage + 64, 3 * kPage - 64, {2 * kPage, 2 * kPage + 64, 3 * kPage - 60}},
    {"OneElement", kPage + 8, kPage + 12, {kPage + 8}},
    {"Empty", kPage, kPage, {kPage}},
};

class PageFillTest : public ::testing::TestWithParam<FillCase> {
 protected:
  // Read-only: the pages without a dirty byte in the case's range.
  static void protectClean(const FillCase& c, uint8_t* bytes) {
    for (size_t p = 0; p < kPages; ++p) {
      bool dirtyInRange = false;
      for (size_t d : c.dirty) dirtyInRange |= d / kPage == p && d >= c.firstByte && d < c.endByte;
      if (!dirtyInRange) {
        ASSERT_EQ(mprotect(bytes + p * kPage, kPage, PROT_READ), 0);
      }
    }
  }

  enum class Op { Fill, Copy };
  // Filling: the target holds `other` at the dirty bytes and the range is
  // filled with `value`. Copying: the target holds `value` and the range is
  // copied from a source that holds `other` at the dirty bytes. Either way
  // with the clean pages read-only, checked against std::fill or std::copy.
  template <class T>
  void check(Op op, T value, T other) {
    const FillCase& c = GetParam();
    Pages pages;
    ASSERT_NE(pages.bytes, nullptr);
    const size_t count = kPages * kPage / sizeof(T), first = c.firstByte / sizeof(T), last = c.endByte / sizeof(T);
    T* const all = reinterpret_cast<T*>(pages.bytes);
    std::fill(all, all + count, value);
    std::vector<T> dirty(all, all + count);
    for (size_t d : c.dirty) dirty[d / sizeof(T)] = other;

    std::vector<T> expected;
    if (op == Op::Fill) {
      std::copy(dirty.begin(), dirty.end(), all);
      expected = dirty;
      std::fill(expected.begin() + first, expected.begin() + last, value);
    } else {
      expected.assign(all, all + count);
      std::copy(dirty.begin() + first, dirty.begin() + last, expected.begin() + first);
    }
    protectClean(c, pages.bytes);
    if (op == Op::Fill) pagefill::Fill(all + first, last - first, value);
    else pagefill::Copy(dirty.data() + first, last - first, all + first);
    ASSERT_EQ(mprotect(pages.bytes, kPages * kPage, PROT_READ | PROT_WRITE), 0);
    EXPECT_EQ(std::memcmp(all, expected.data(), kPages * kPage), 0);
  }
};

TEST_P(PageFillTest, GivesStdFillAndWritesOnlyPagesThatDiffer) {
  check<uint8_t>(Op::Fill, 0, 1);
  check<uint8_t>(Op::Fill, 1, 0);
  check<int32_t>(Op::Fill, -1, 7);
  check<int32_t>(Op::Fill, 0, -1);
}

TEST_P(PageFillTest, CopyGivesStdCopyAndWritesOnlyPagesThatDiffer) {
  check<uint8_t>(Op::Copy, 0, 1);
  check<int32_t>(Op::Copy, -1, 3);
}

INSTANTIATE_TEST_SUITE_P(Ranges, PageFillTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace nembrix::testing
