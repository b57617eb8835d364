// Filling side arrays page by page: the result is std::fill's, nothing outside
// the range changes, and a page that already holds the value is never written
// (such pages are made read-only here, so a write to one ends the test).
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/page_fill.h"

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
  // Fills the case's range with `value` as elements of T, with the clean
  // pages read-only, and checks every byte against std::fill on a copy.
  template <class T>
  void check(T value, T other) {
    const FillCase& c = GetParam();
    Pages pages;
    ASSERT_NE(pages.bytes, nullptr);
    T* const all = reinterpret_cast<T*>(pages.bytes);
    std::fill(all, all + kPages * kPage / sizeof(T), value);
    for (size_t d : c.dirty) all[d / sizeof(T)] = other;

    std::vector<uint8_t> expected(pages.bytes, pages.bytes + kPages * kPage);
    T* const want = reinterpret_cast<T*>(expected.data());
    std::fill(want + c.firstByte / sizeof(T), want + c.endByte / sizeof(T), value);

    // A page whose filled part already holds the value must not be written.
    for (size_t p = 0; p < kPages; ++p) {
      bool dirtyInRange = false;
      for (size_t d : c.dirty) dirtyInRange |= d / kPage == p && d >= c.firstByte && d < c.endByte;
      if (!dirtyInRange) {
        ASSERT_EQ(mprotect(pages.bytes + p * kPage, kPage, PROT_READ), 0);
      }
    }
    pagefill::Fill(all + c.firstByte / sizeof(T), (c.endByte - c.firstByte) / sizeof(T), value);
    ASSERT_EQ(mprotect(pages.bytes, kPages * kPage, PROT_READ | PROT_WRITE), 0);
    EXPECT_EQ(std::memcmp(pages.bytes, expected.data(), expected.size()), 0);
  }
};

TEST_P(PageFillTest, GivesStdFillAndWritesOnlyPagesThatDiffer) {
  check<uint8_t>(0, 1);
  check<uint8_t>(1, 0);
  check<int32_t>(-1, 7);
  check<int32_t>(0, -1);
}

INSTANTIATE_TEST_SUITE_P(Ranges, PageFillTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace nembrix::testing
