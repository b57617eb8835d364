// The main window's checksum services on real files: the sum of a file, the
// checksum appended after a save, and the verification every reader runs first.
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

const std::string Fixtures = NEMBRIX_FIXTURES_DIR;

class ChecksumMethodsTest : public NembrixTest {
 protected:
  TempDir dir;
  // Whatever follows the fixture's last line break is its checksum; `lines` keeps only the text up
  // to that break.
  const std::string good = readFile(Fixtures + "/one_line.cad");
  // The drawing lines as the writer leaves them, before the checksum.
  const std::string lines = good.substr(0, good.rfind('\n') + 1);
};

// Returns -1 for a word where a number belongs, a file with no end marker line, a missing path or
// a directory.
TEST_F(ChecksumMethodsTest, SumOfAFile) {
  writeFile(dir.file("lines.cad"), lines);
  writeFile(dir.file("word.cad"), "4 0.6 x\r\n9999999 \r\n");
  writeFile(dir.file("short.cad"), "4 0.6 -1\r\n");
  // The fixture and its checksum-free lines sum alike, so a checksum already appended does not
  // enter the sum.
  EXPECT_EQ(Main().checkSumDouble(Fixtures + "/one_line.cad"), 27900399);
  EXPECT_EQ(Main().checkSumDouble(dir.file("lines.cad")), 27900399);
  EXPECT_EQ(Main().checkSumDouble(dir.file("word.cad")), -1);
  EXPECT_EQ(Main().checkSumDouble(dir.file("short.cad")), -1);
  EXPECT_EQ(Main().checkSumDouble(dir.file("missing.cad")), -1);
  EXPECT_EQ(Main().checkSumDouble(dir.path()), -1);
}

// The text appended to the bare lines is exactly what follows the fixture's last line break, with
// nothing after it.
TEST_F(ChecksumMethodsTest, AppendedChecksumCompletesTheFileByteForByte) {
  std::string path = dir.file("saved.cad");
  writeFile(path, lines);
  EXPECT_TRUE(Main().writeCheckSumDouble(path));
  EXPECT_EQ(readFile(path), good);
  EXPECT_EQ(Main().verifyCheckSum(path), 1);
}

// A file whose sum fails is left untouched, and a missing path is not created.
TEST_F(ChecksumMethodsTest, NoChecksumIsAppendedToAnUnreadableFile) {
  std::string path = dir.file("cut.cad");
  writeFile(path, "4 0.6 -1 38.1\r\n1111111 \r\n");
  EXPECT_FALSE(Main().writeCheckSumDouble(path));
  EXPECT_EQ(readFile(path), "4 0.6 -1 38.1\r\n1111111 \r\n");
  EXPECT_FALSE(Main().writeCheckSumDouble(dir.file("missing.cad")));
  EXPECT_FALSE(FileExists(dir.file("missing.cad")));
}

// Changing 0.400000 to 0.900000 still verifies, so that edit does not move the sum; a sum off by
// one or absent gives 0.
TEST_F(ChecksumMethodsTest, VerifyingFiles) {
  struct Case {
    const char* name;
    std::string content;
    byte sound;
  } cases[] = {
      {"good.cad", good, 1},
      {"edited.cad", good.substr(0, good.find("0.400000")) + "0.900000" + good.substr(good.find("0.400000") + 8), 1},
      {"wrong.cad", lines + "27900398", 0},
      {"bare.cad", lines, 0},
      {"text.cad", "not a drawing\n", 0},
  };
  for (const Case& c : cases) {
    writeFile(dir.file(c.name), c.content);
    EXPECT_EQ(Main().verifyCheckSum(dir.file(c.name)), c.sound) << c.name;
  }
  EXPECT_EQ(Main().verifyCheckSum(dir.file("missing.cad")), 0);
}

}  // namespace
}  // namespace nembrix::testing
