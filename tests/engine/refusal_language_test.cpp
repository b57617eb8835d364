// A refusal that has no French or Spanish wording yet keeps its English text
// in every language: the box of the Square/Rectangle tool after a switch.
#include <string>

#include "tests/engine/engine_fixture.h"
#include "texts/MessageTexts.h"

namespace nembrix::testing {
namespace {

constexpr const char* kCoincide =
    "The Square/Rectangle could not be created\nbecause the two points you enter coincide.\nAfter entering the 1st "
    "point, click on a\ndifferent location for the 2nd point.";

class RefusalLanguage : public EngineTest, public ::testing::WithParamInterface<int> {
 public:
  void TearDown() override {
    Main().englishfunc();
    EngineTest::TearDown();
  }
};

// Guards against a row whose other languages were left empty: the box would
// show nothing (or fail) once the language is switched.
TEST_P(RefusalLanguage, RectangleOnOneLineSaysItInEnglish) {
  TForm_Nembrix& m = Main();
  if (GetParam() == FrenchLanguage) m.frenchfunc();
  if (GetParam() == SpanishLanguage) m.spanishfunc();
  m.SquareRectangle1->Click();
  clickAt(100, 100);
  Ui().ExpectMessage(kCoincide);
  clickAt(300, 100);
  ASSERT_FALSE(Ui().Calls().empty());
  EXPECT_EQ(Ui().Calls().back().text, kCoincide);
  EXPECT_EQ(m.objnum, 0);
  EXPECT_EQ(FocusReturnRequest, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, RefusalLanguage,
                         ::testing::Values(EnglishLanguage, FrenchLanguage, SpanishLanguage));

}  // namespace
}  // namespace nembrix::testing
