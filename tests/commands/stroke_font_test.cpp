// The stroke fonts of the text tool: the advance widths, the letter-file
// paths, and the letter files the build draws into the installation folder.
#include "commands/core/stroke_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "files/core/cad_format.h"
#include "model/core/convcl.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

using strokefont::AdvanceCm;
using strokefont::LetterAdvanceCm;

struct AdvanceCase {
  const char* name;
  int code;
  int fontCode;
  double cm;
};

// The closing bracket has no entry in any table and takes the default; a
// routed font code keeps its font's widths; bytes past 127 arrive negative.
const AdvanceCase kAdvances[] = {
    {"OutlineA", 'A', 0, 1.05516},
    {"OutlineB", 'B', 0, 1.23102},
    {"OutlineBlank", ' ', 0, 0.76235},
    {"OutlineBackslash", '\\', 0, 1.1724},
    {"OutlineOpeningBracket", '[', 0, 0.82068},
    {"OutlineClosingBracket", ']', 0, 3.65},
    {"OutlineM", 'm', 0, 1.7586},
    {"OutlineUnderscore", '_', 0, 1.7586},
    {"OutlineTilde", '~', 0, 1.52412},
    {"OutlineRoutedUp", 'A', 0x40, 1.05516},
    {"OutlineRoutedDown", 'I', 0x80, 0.46896},
    {"OutlineAccentedByte", -23, 0, 3.65},
    {"OutlineControlCode", 10, 0, 3.65},
    {"VerdanaW", 'W', 1, 3.34775},
    {"VerdanaSmallI", 'i', 1, 0.929218658},
    {"VerdanaPercent", '%', 1, 3.64305},
    {"VerdanaClosingBracket", ']', 1, 3.65},
    {"ArialA", 'A', 2, 3.65 * 1.14387},
    {"ArialM", 'M', 2, 4.55 * 1.14387},
    {"ArialSmallA", 'a', 2, 3.65 * 1.14387},
    {"ArialBlankRoutedUp", ' ', 0x42, 1.5 * 1.14387},
    {"NewRomain", 'A', 3, 3.65},
    {"NoFont", 'A', 9, 3.65},
};

class AdvanceTest : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(AdvanceTest, IsTheTableWidthTimesTheFactor) {
  const AdvanceCase& c = GetParam();
  EXPECT_NEAR(AdvanceCm(c.code, c.fontCode), c.cm, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Fonts, AdvanceTest, ::testing::ValuesIn(kAdvances),
                         [](const auto& info) { return std::string(info.param.name); });

// A character without a letter file is left out of a line with a blank's
// advance; one with a letter file keeps its own, "]" included.
TEST(LetterAdvanceTest, CharacterWithoutLetterFileAdvancesAsABlank) {
  EXPECT_DOUBLE_EQ(LetterAdvanceCm(-23, 0), 0.76235);
  EXPECT_DOUBLE_EQ(LetterAdvanceCm(127, 0), 0.76235);
  EXPECT_DOUBLE_EQ(LetterAdvanceCm(0, 1), 1.27247);
  EXPECT_DOUBLE_EQ(LetterAdvanceCm(']', 0), 3.65);
  EXPECT_DOUBLE_EQ(LetterAdvanceCm('A', 0), 1.05516);
}

// Offsets are rounded per character: "B" after "A" at 100 % and 200 %.
TEST(LetterAdvanceTest, AdvanceInMachineUnitsRoundsHalfAwayFromZero) {
  const double unitsPerCm = convcl().UnitsPerCm;
  EXPECT_EQ(strokefont::AdvanceUnits(1.05516, 100, unitsPerCm), 5982);
  EXPECT_EQ(strokefont::AdvanceUnits(1.05516, 200, unitsPerCm), 11964);
  EXPECT_EQ(strokefont::AdvanceUnits(3.65, 100, unitsPerCm), 20693);
  EXPECT_EQ(strokefont::AdvanceUnits(0.5 / unitsPerCm, 100, unitsPerCm), 1);
}

struct PathCase {
  const char* name;
  const char* install;
  int code;
  int fontCode;
  const char* path;
};

const PathCase kPaths[] = {
    {"OutlineA", "/opt/nx", 'A', 0, "/opt/nx/library/Outline/chr65.cad"},
    {"Backslash", "/opt/nx", '\\', 0, "/opt/nx/library/Outline/chr92.cad"},
    {"Blank", "/opt/nx", ' ', 0x80, "/opt/nx/library/Outline/chr32.cad"},
    {"Tilde", "/opt/nx", '~', 1, "/opt/nx/library/Verdana/chr126.cad"},
    {"ArialRouted", "/opt/nx", 'Z', 0x42, "/opt/nx/library/Arial/chr90.cad"},
    {"NoInstallFolder", "", 'A', 0, "./library/Outline/chr65.cad"},
    {"AccentedByteNamesTheFolder", "/opt/nx", -23, 0, "/opt/nx/library/Outline"},
    {"DeleteNamesTheFolder", "/opt/nx", 127, 0, "/opt/nx/library/Outline"},
    {"FontWithoutLetterFolder", "/opt/nx", 'A', 4, "/opt/nx/library/chr65.cad"},
    {"NoFont", "/opt/nx", 'A', 7, "/opt/nx"},
};

class LetterPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(LetterPathTest, NamesTheFontFolderAndTheCharacter) {
  const PathCase& c = GetParam();
  EXPECT_EQ(strokefont::LetterFilePath(c.install, c.code, c.fontCode), c.path);
}

INSTANTIATE_TEST_SUITE_P(Fonts, LetterPathTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- letter files

struct Extent {
  int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
  void add(int32_t x, int32_t y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
};

Extent ExtentOf(const std::vector<DrawingObject>& objects) {
  Extent e;
  for (const DrawingObject& o : objects) e.add(o.X1, o.Y1), e.add(o.X2, o.Y2);
  return e;
}

int32_t Units(double cm) { return RoundHalfAway(cm * convcl().UnitsPerCm); }

class LetterFileTest : public NembrixTest {
 protected:
  static std::string Install() { return Main().InstallFolder; }
};

// Every character of both fonts has a letter file the reader accepts: lines
// only, drawn within the character's advance (the wide gap of "]" aside),
// none routed.
TEST_F(LetterFileTest, EveryCharacterOfBothFontsHasAVerifiedLetterFileWithinItsAdvance) {
  ASSERT_FALSE(Install().empty());
  for (int font : {strokefont::Outline, strokefont::Verdana}) {
    for (int code = 32; code <= 126; ++code) {
      SCOPED_TRACE(::testing::Message() << "font " << font << " code " << code);
      const std::string path = strokefont::LetterFilePath(Install(), code, font);
      ASSERT_TRUE(std::filesystem::exists(path));
      const cadfile::CadReadResult read = cadfile::ReadCadFile(path);
      ASSERT_EQ(read.Error, cadfile::CadError::None);
      EXPECT_TRUE(read.Drawing.Routs.empty());
      EXPECT_EQ(read.Drawing.Objects.empty(), code == ' ');
      for (const DrawingObject& o : read.Drawing.Objects) {
        EXPECT_EQ(o.Type, ObjectType::Line);
        EXPECT_FALSE(o.X1 == o.X2 && o.Y1 == o.Y2);
      }
      if (read.Drawing.Objects.empty()) continue;
      const Extent e = ExtentOf(read.Drawing.Objects);
      EXPECT_GE(e.minX, 0);
      EXPECT_LE(e.maxX, Units(AdvanceCm(code, font)));
    }
  }
}

// A capital stands the font's base height on the base line (y grows
// downwards, as in the drawing); letters with a descender go below it.
TEST_F(LetterFileTest, CapitalsStandTheBaseHeightOnTheBaseLine) {
  for (int font : {strokefont::Outline, strokefont::Verdana}) {
    const double height = strokefont::FontRow(font).BaseHeightCm;
    for (int code : {'H', 'E', 'T'}) {
      SCOPED_TRACE(::testing::Message() << "font " << font << " code " << char(code));
      const strokefont::Letter letter = strokefont::LoadLetter(Install(), code, font);
      ASSERT_TRUE(letter.Found);
      const Extent e = ExtentOf(letter.Objects);
      EXPECT_EQ(e.minY, -Units(height));
      EXPECT_EQ(e.maxY, 0);
    }
    const Extent g = ExtentOf(strokefont::LoadLetter(Install(), 'g', font).Objects);
    EXPECT_GT(g.maxY, 0);
  }
  EXPECT_DOUBLE_EQ(strokefont::FontRow(strokefont::Outline).BaseHeightCm, 1.4);
  EXPECT_DOUBLE_EQ(strokefont::FontRow(strokefont::Outline).BaseWidthCm, AdvanceCm('A', 0));
}

// The loader gives the letter file's objects and the advance; a character
// without a letter file, or a library without the font, gives no objects and
// the advance all the same.
TEST_F(LetterFileTest, LoadLetterGivesTheFileObjectsAndTheAdvance) {
  const strokefont::Letter a = strokefont::LoadLetter(Install(), 'A', strokefont::Outline);
  ASSERT_TRUE(a.Found);
  const cadfile::CadReadResult read =
      cadfile::ReadCadFile(Install() + "/library/Outline/chr65.cad");
  ASSERT_EQ(read.Error, cadfile::CadError::None);
  ASSERT_EQ(a.Objects.size(), read.Drawing.Objects.size());
  EXPECT_GE(a.Objects.size(), 3u);
  for (size_t i = 0; i < a.Objects.size(); ++i) EXPECT_TRUE(a.Objects[i] == read.Drawing.Objects[i]);
  EXPECT_DOUBLE_EQ(a.AdvanceCm, 1.05516);

  const strokefont::Letter blank = strokefont::LoadLetter(Install(), ' ', strokefont::Outline);
  EXPECT_TRUE(blank.Found);
  EXPECT_TRUE(blank.Objects.empty());

  const strokefont::Letter accented = strokefont::LoadLetter(Install(), -23, strokefont::Outline);
  EXPECT_FALSE(accented.Found);
  EXPECT_TRUE(accented.Objects.empty());
  EXPECT_DOUBLE_EQ(accented.AdvanceCm, 0.76235);

  TempDir empty;
  const strokefont::Letter missing = strokefont::LoadLetter(empty.path(), 'B', strokefont::Outline);
  EXPECT_FALSE(missing.Found);
  EXPECT_TRUE(missing.Objects.empty());
  EXPECT_DOUBLE_EQ(missing.AdvanceCm, 1.23102);

  // A letter file whose checksum does not match is not taken.
  std::string damaged = readFile(Install() + "/library/Outline/chr65.cad");
  const size_t end = damaged.rfind("9999999");
  ASSERT_NE(end, std::string::npos);
  damaged = damaged.substr(0, end) + "9999999\r\n12345\r\n";
  std::filesystem::create_directories(empty.path() + "/library/Outline");
  writeFile(empty.path() + "/library/Outline/chr66.cad", damaged);
  EXPECT_FALSE(strokefont::LoadLetter(empty.path(), 'B', strokefont::Outline).Found);
}

}  // namespace
}  // namespace nembrix::testing
