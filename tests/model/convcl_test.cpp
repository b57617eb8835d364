// The unit converter: user values and base pixels to machine units and back,
// rounding half away from zero, and the view formula both ways.
#include <cmath>
#include <limits>

#include "model/core/convcl.h"
#include "tests/support/harness.h"

namespace {

// The global converter at 20 pixels per cm; the harness puts it back.
class ConvclTest : public nembrix::testing::NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    // Each pixel is then 0.05 cm, about 283.46 machine units (0.05 × 5669.29), and PixelsPerUnit
    // is set to its reciprocal; the expected values below, such as 5669 units being 20 pixels,
    // rest on this pair.
    Converter.UnitsPerPixel = 0.05 * Converter.UnitsPerCm;  // 20 pixels per cm
    Converter.PixelsPerUnit = Converter.CmPerUnit * 20.0;
  }
  void useInches() {
    Converter.MetricUnits = 0;
    Converter.ImperialUnits = 1;
  }
};

// A converter built fresh is metric, and both pixel scales stay zero until something sets them, as
// the fixture's SetUp does.
TEST(ConvclStart, HasTheStartValues) {
  const convcl c;
  EXPECT_DOUBLE_EQ(c.UnitsPerCm, 5669.29133858);
  EXPECT_DOUBLE_EQ(c.CmPerUnit, 1.0 / 5669.29133858);
  EXPECT_DOUBLE_EQ(c.UnitsPerInch, 14400.0);
  EXPECT_DOUBLE_EQ(c.InchPerUnit, 1.0 / 14400.0);
  EXPECT_EQ(c.UnitsPerPixel, 0.0);
  EXPECT_EQ(c.PixelsPerUnit, 0.0);
  EXPECT_EQ(c.MetricUnits, 1);
  EXPECT_EQ(c.ImperialUnits, 0);
}

// Values past the int32 range clamp to its ends instead of wrapping, infinity gives the largest
// int32 and NaN gives 0; 5669.29133858 rounds down to 5669.
TEST(Rounding, GoesHalfAwayFromZeroAndNeverOverflows) {
  const struct {
    double value;
    int32_t expected;
  } cases[] = {
      {2.5, 3},
      {-2.5, -3},
      {2.4999, 2},
      {-2.4999, -2},
      {0.5, 1},
      {-0.5, -1},
      {0.0, 0},
      {5669.29133858, 5669},
      {1e12, std::numeric_limits<int32_t>::max()},
      {-1e12, std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::max()},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfAway(c.value), c.expected) << c.value;
}

// Worked numbers: 1 cm is 5669 units, 2.5 inches is 2.5 × 14400 = 36000, and a 0.5 inch radius is
// 7200; angles are multiplied by 3600, so 90 becomes 324000 and 450 becomes 1620000, with no wrap
// to 90.
TEST_F(ConvclTest, UserValuesBecomeMachineUnits) {
  const struct {
    bool inches;
    UserEntry entry;
    int32_t x1, y2, x3, radius, startAngle, endAngle;
  } cases[] = {
      // 1 cm, 1 inch: the start point and the far end.
      {false, {1, 0, 0, -1, 0, 0, 0, 0, 0, Line}, 5669, -5669, 0, 0, 0, 0},
      {true, {1, 0, 0, 2.5, 0, 0, 0, 0, 0, Line}, 14400, 36000, 0, 0, 0, 0},
      // Angles of a circle turn into 1/3600 degree without wrapping.
      {false, {0, 0, 0, 0, 2, 0, 1, 90, 450, Circle}, 0, 0, 11339, 5669, 324000, 1620000},
      {true, {0, 0, 0, 0, -1, 0, 0.5, -90, 0, Circle}, 0, 0, -14400, 7200, -324000, 0},
      // A parabola takes its middle point too.
      {false, {0, 0, 0, 0, 3, 0, 0, 0, 0, Spline}, 0, 0, 17008, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Converter.MetricUnits = c.inches ? 0 : 1;
    Converter.ImperialUnits = c.inches ? 1 : 0;
    // Each case starts from the same record, so a field one case writes is never carried into the
    // next case's checks.
    MachineScratchRecord = BlankRecord;
    Converter.UserToMachine(c.entry);
    const DrawingObject& m = MachineScratchRecord;
    EXPECT_EQ(m.X1, c.x1);
    EXPECT_EQ(m.Y2, c.y2);
    EXPECT_EQ(m.X3, c.x3);
    EXPECT_EQ(m.Radius, c.radius);
    EXPECT_EQ(m.StartAngle, c.startAngle);
    EXPECT_EQ(m.EndAngle, c.endAngle);
    EXPECT_EQ(m.Type, c.entry.type);
  }
}

// Fields a type does not use keep what they held.
TEST_F(ConvclTest, ALineLeavesTheCircleFieldsAlone) {
  // The entry gives 9 for the third point, the radius and the angles; the fields preset to 11 to
  // 16 must come through unchanged for each of these types.
  const int32_t types[] = {Line, RotatedSpline, Point};
  for (int32_t type : types) {
    DrawingObject before = BlankRecord;
    before.X3 = 11;
    before.Y3 = 12;
    before.Radius = 13;
    before.StartAngle = 14;
    before.EndAngle = 15;
    before.ThreadType = 16;
    MachineScratchRecord = before;
    Converter.UserToMachine({1, 1, 1, 1, 9, 9, 9, 9, 9, type});
    EXPECT_EQ(MachineScratchRecord.X3, 11) << type;
    EXPECT_EQ(MachineScratchRecord.Y3, 12) << type;
    EXPECT_EQ(MachineScratchRecord.Radius, 13) << type;
    EXPECT_EQ(MachineScratchRecord.StartAngle, 14) << type;
    EXPECT_EQ(MachineScratchRecord.EndAngle, 15) << type;
    EXPECT_EQ(MachineScratchRecord.ThreadType, 16) << type;
  }
}

TEST_F(ConvclTest, PixelsBecomeMachineUnitsRoundedHalfAway) {
  // With one unit per pixel only the rounding shows: -2.5 gives -3, 0.4999 gives 0 and a radius of
  // 1.5 gives 2, while the angles are still scaled by 3600.
  Converter.UnitsPerPixel = 1.0;
  Converter.PixelToMachineDouble(-2.5, 2.5, -0.5, 0.4999, 7.5, -7.5, 1.5, 90, 450, Circle);
  const DrawingObject& m = MachineScratchRecord;
  EXPECT_EQ(m.X1, -3);
  EXPECT_EQ(m.Y1, 3);
  EXPECT_EQ(m.X2, -1);
  EXPECT_EQ(m.Y2, 0);
  EXPECT_EQ(m.X3, 8);
  EXPECT_EQ(m.Y3, -8);
  EXPECT_EQ(m.Radius, 2);
  EXPECT_EQ(m.StartAngle, 324000);
  EXPECT_EQ(m.EndAngle, 1620000);
}

TEST_F(ConvclTest, MachineUnitsBecomeBasePixelsUnrounded) {
  PixelScratchRecord = PixelRecord{};
  // At 20 pixels per cm, 5669 units is 5669 / 5669.29133858 × 20 ≈ 19.99897 pixels, which is kept
  // unrounded; the angles come back in 1/3600 degree as they went in.
  Converter.MachineToPixelDouble(5669, 0, 0, 0, 5669, 0, 5669, 324000, 648000, Circle);
  const PixelRecord& p = PixelScratchRecord;
  EXPECT_NEAR(p.X1, 19.99897, 1e-5);
  EXPECT_NEAR(p.Radius, 19.99897, 1e-5);
  EXPECT_EQ(p.StartAngle, 324000.0);
  EXPECT_EQ(p.EndAngle, 648000.0);
  EXPECT_EQ(p.Type, Circle);
}

// One pixel is 283.46 units, which rounds to 283, and half a pixel is 141.73, which rounds half
// away from zero to 142 on either side.
TEST_F(ConvclTest, SingleValuesBetweenPixelsAndUnits) {
  EXPECT_EQ(Converter.MachToPix(5669), 20);
  EXPECT_EQ(Converter.MachToPix(-5669), -20);
  EXPECT_EQ(Converter.PixToMach(20), 5669);
  EXPECT_EQ(Converter.PixToMach(1), 283);
  EXPECT_EQ(Converter.PixToMachDbl(0.5), 142);
  EXPECT_EQ(Converter.PixToMachDbl(-0.5), -142);
}

// In every case screen = round((base − origin) × zoom) − scroll; for example (100 − 10) × 2 − 5 =
// 175. Going back divides (screen + scroll) by the zoom and adds the origin, so the error is at
// most the half pixel lost to rounding, which is 0.5 / zoom in base pixels.
TEST(ViewFormula, MapsBasePixelsToTheScreenAndBack) {
  const struct {
    double base, origin, zoom;
    int32_t scroll, screen;
  } cases[] = {
      {100, 0, 1, 0, 100},
      {100, 10, 2, 5, 175},
      {10.25, 0, 2, 0, 21},  // 20.5 rounds up
      {-10.25, 0, 2, 0, -21},
      {50, 40, 0.5, -3, 8},
      {0, 20, 4, 0, -80},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BaseToScreen(c.base, c.origin, c.zoom, c.scroll), c.screen) << c.base;
    const double back = ScreenToBase(c.screen, c.scroll, c.zoom, c.origin);
    EXPECT_NEAR(back, c.base, 0.5 / c.zoom) << c.base;
  }
  EXPECT_DOUBLE_EQ(ScreenToBase(175, 5, 2, 10), 100.0);
  // A zero zoom gives the origin itself.
  EXPECT_DOUBLE_EQ(ScreenToBase(30, 0, 0, 7), 7.0);  // no division by a zero zoom
}

}  // namespace
