// The pictures of the help pages and the manual show what their captions say:
// the steps the picture program takes before each picture, run here on the
// test's main window, leave the drawing the caption speaks of.
#include <QImage>
#include <cmath>
#include <filesystem>
#include <regex>

#include "commands/Form_Text.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "resources/shot_scenes.h"
#include "tests/support/harness.h"
#include "texts/MessageSlots.h"

namespace nembrix::testing {
namespace {

using shots::kPlate;

// Machine units of a pixel of the start view.
double Units(double pixels) { return pixels * Converter.UnitsPerPixel; }

// A rectangle in machine units.
struct Box {
  double left, top, right, bottom;
  bool holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
Box InUnits(const QRect& r) {
  return {Units(r.left()), Units(r.top()), Units(r.right() + 1), Units(r.bottom() + 1)};
}
// The reach of an object from its end points, or its circle's box.
Box Reach(const DrawingObject& o) {
  if (o.Type == ObjectType::Circle)
    return {double(o.X3 - o.Radius), double(o.Y3 - o.Radius), double(o.X3 + o.Radius), double(o.Y3 + o.Radius)};
  return {double(std::min(o.X1, o.X2)), double(std::min(o.Y1, o.Y2)), double(std::max(o.X1, o.X2)),
          double(std::max(o.Y1, o.Y2))};
}

class ManualPicturesTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    UsePlainMetricView();
  }
  void TearDown() override {
    if (Form_Text) Form_Text->Hide();
    NembrixTest::TearDown();
  }
  static TForm_Nembrix& m() { return Main(); }
};

// The letters were placed by a first click at the work area's corner: they
// stood above the work area, out of every picture of the main window, and the
// routed pictures showed rapid moves running off their top toward them. One
// click now leaves their lower-left corner at the click, inside the plate.
TEST_F(ManualPicturesTest, TheLettersStandOnThePlateWithTheirLowerLeftCornerAtTheClick) {
  shots::DrawNamePlate(m());
  ASSERT_GT(m().objnum, shots::kPlateObjects);
  const Box plate = {Units(kPlate.left + kPlate.holeInset + kPlate.holeRadius), Units(kPlate.top),
                     Units(kPlate.right - kPlate.holeInset - kPlate.holeRadius), Units(kPlate.bottom)};
  double left = 1e18, bottom = -1e18;
  for (int32_t i = shots::kPlateObjects; i < m().objnum; ++i) {
    const Box r = Reach(ObjectArray[i]);
    EXPECT_TRUE(plate.holds(r.left, r.top) && plate.holds(r.right, r.bottom)) << "letter object " << i;
    left = std::min(left, r.left), bottom = std::max(bottom, r.bottom);
  }
  // The text stands on its base line; its "N" begins a side bearing right
  // of the corner.
  EXPECT_NEAR(bottom, Units(shots::kTextY), Units(1));
  EXPECT_GE(left, Units(shots::kTextX) - Units(1));
  EXPECT_LT(left, Units(shots::kTextX + 15));
  EXPECT_EQ(m().StaticText4->Caption(), AttributeObject.MessageTable[TipSelectMenuCommand]);
}

// Every cut and every rapid move between two cuts of the routed plate lies
// inside the part of the drawing area its picture shows: none leaves it.
TEST_F(ManualPicturesTest, TheRoutedPlateAndItsMovesLieInsideThePicture) {
  shots::DrawNamePlate(m());
  Ui().ExpectMessageBox(IDOK, "Automatic routing can take a long time");
  shots::RoutPlate(m());
  ASSERT_EQ(m().tracecnt, m().objnum);
  const Box shown = InUnits(shots::kDrawingShown);
  for (int32_t i = 0; i < m().tracecnt; ++i) {
    const Box r = Reach(RoutArray[i]);
    EXPECT_TRUE(shown.holds(r.left, r.top) && shown.holds(r.right, r.bottom)) << "rout element " << i;
  }
  EXPECT_TRUE(m().ShowRoutArrow1->Checked());
}

// The offset picture showed the holes offset on their outside, which cuts
// them too large. The frame is offset outside and each hole inside, half a
// drill diameter from the drawn contour.
TEST_F(ManualPicturesTest, TheOffsetRunsOutsideTheFrameAndInsideTheHoles) {
  shots::DrawNamePlate(m());
  const int32_t drawn = m().objnum;
  shots::OffsetPlate(m());
  const double half = m().DrillDiameter / 2 * Converter.UnitsPerCm;
  struct Hole {
    double x, y;
    bool offsetInside = false;
  };
  std::vector<Hole> holes;
  for (int x : {kPlate.left + kPlate.holeInset, kPlate.right - kPlate.holeInset})
    for (int y : {kPlate.top + kPlate.holeInset, kPlate.bottom - kPlate.holeInset})
      holes.push_back({Units(x), Units(y)});
  const Box frame = InUnits({kPlate.left, kPlate.top, kPlate.right - kPlate.left, kPlate.bottom - kPlate.top});
  int frameOffsets = 0;
  for (int32_t i = drawn; i < m().objnum; ++i) {
    const DrawingObject& o = ObjectArray[i];
    bool hole = false;
    for (Hole& h : holes)
      if (o.Type == ObjectType::Circle && std::abs(o.X3 - h.x) < 2 && std::abs(o.Y3 - h.y) < 2 &&
          o.StartAngle == 0 && std::abs(o.EndAngle) == 1296000) {
        EXPECT_NEAR(o.Radius, Units(kPlate.holeRadius) - half, 2) << "hole offset " << i;
        h.offsetInside = true;
        hole = true;
      }
    if (hole) continue;
    // A side or corner of the frame, half a drill outside it.
    const Box r = Reach(o);
    EXPECT_FALSE(frame.holds((r.left + r.right) / 2, (r.top + r.bottom) / 2) &&
                 frame.holds(r.left + 1, r.top + 1) && frame.holds(r.right - 1, r.bottom - 1))
        << "frame offset " << i << " lies inside the frame";
    ++frameOffsets;
  }
  EXPECT_EQ(frameOffsets, 8);
  for (const Hole& h : holes) EXPECT_TRUE(h.offsetInside) << "hole at " << h.x << ", " << h.y;
}

// The zoom picture was taken after Zoom > Window, its tip asking for a zoom
// window, under a caption that says Zoom > x 2.0. It is taken as its caption
// says: twice the start view, from the work area's corner, no command armed.
TEST_F(ManualPicturesTest, TheZoomPictureIsZoomTimesTwoFromTheStartView) {
  shots::DrawNamePlate(m());
  m().x151->Click();
  shots::Tick(m());
  EXPECT_DOUBLE_EQ(m().ZoomFactor, 2.0);
  EXPECT_EQ(m().ViewOriginX, 0.0);
  EXPECT_EQ(m().ViewOriginY, 0.0);
  EXPECT_EQ(m().StaticText4->Caption(), AttributeObject.MessageTable[TipSelectMenuCommand]);
}

// What the pictures written at build time show, read from their pixels along
// the row through the centre of the top left hole: the hole's circle and,
// in the offset picture, its offset inside it; in the zoom picture the same
// circle at twice the size. The letters stand in the plate, and nothing is
// drawn between the work area's top edge and the plate.
TEST_F(ManualPicturesTest, ThePicturesShowWhatTheirCaptionsSay) {
  auto picture = [](const char* name) {
    return QImage(QString::fromStdString(Main().InstallFolder + "/" + name)).convertToFormat(QImage::Format_RGB32);
  };
  const QImage offset = picture("shot_offset.png"), zoom = picture("shot_zoom.png");
  ASSERT_FALSE(offset.isNull());
  ASSERT_FALSE(zoom.isNull());
  const QRgb ground = offset.pixel(kPlate.left + 60, kPlate.top / 2);
  // The columns left of x0 (and not beyond 3 times the radius) where a line
  // crosses row y, counted from x0.
  auto crossings = [&](const QImage& image, int x0, int y, int reach) {
    std::vector<int> found;
    for (int d = 1; d <= reach; ++d)
      if (image.pixel(x0 - d, y) != ground) found.push_back(d);
    return found;
  };
  const int cx = kPlate.left + kPlate.holeInset, cy = kPlate.top + kPlate.holeInset, r = kPlate.holeRadius;
  const int inside = int(std::lround(r - Main().DrillDiameter / 2 * Main().PixelsPerCm));
  EXPECT_EQ(crossings(offset, cx, cy, 2 * r), (std::vector<int>{inside, r}));
  EXPECT_EQ(crossings(zoom, 2 * cx, 2 * cy, 4 * r), (std::vector<int>{2 * r}));

  int letters = 0, above = 0;
  for (int x = kPlate.left + kPlate.holeInset + r + 4; x < kPlate.right - kPlate.holeInset - r - 4; ++x) {
    for (int y = kPlate.top + r; y < kPlate.bottom - r; ++y) letters += offset.pixel(x, y) != ground;
    for (int y = 2; y < kPlate.top - 4; ++y) above += offset.pixel(x, y) != ground;
  }
  EXPECT_GT(letters, 500);
  EXPECT_EQ(above, 0);
}

// The pictures were printed at a third of their size, the key legend's text
// at about 2.5 points, and had no caption. Each picture of every page is now
// no wider than the manual's text, so it is printed at its own size, and has
// a caption under it.
TEST_F(ManualPicturesTest, EveryPictureHasACaptionAndIsPrintedAtItsOwnSize) {
  const std::string help = std::string(NEMBRIX_SOURCE_DIR) + "/resources/help";
  const std::regex shot("<img src=\"([^\"]+)\" alt=\"[^\"]+\"><br>\\s*<span class=\"caption\">([^<]+)");
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(help)) {
    if (entry.path().extension() != ".html") continue;
    const std::string page = readFile(entry.path().string());
    SCOPED_TRACE(entry.path().filename().string());
    size_t images = 0;
    for (size_t at = page.find("<img"); at != std::string::npos; at = page.find("<img", at + 1)) ++images;
    size_t captioned = 0;
    for (std::sregex_iterator m(page.begin(), page.end(), shot), end; m != end; ++m, ++captioned) {
      const QImage picture(QString::fromStdString(Main().InstallFolder + "/" + (*m)[1].str()));
      EXPECT_GE(picture.width(), 100) << (*m)[1];
      EXPECT_LE(picture.width(), shots::kPrintedWidth) << (*m)[1];
      EXPECT_GE((*m)[2].length(), 20) << (*m)[1];
    }
    EXPECT_EQ(captioned, images);
    pictures += int(images);
  }
  EXPECT_GE(pictures, 30);
}

}  // namespace
}  // namespace nembrix::testing
