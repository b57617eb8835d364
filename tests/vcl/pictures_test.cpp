// Pictures as the program loads them (JPEG through libjpeg-turbo, BMP and ICO
// through Qt), and the installation folder with the pictures we ship.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <jpeglib.h>

#include "tests/vcl/vcl_test.h"
#include "vcl/vcl.h"

namespace {

// Writes a JPEG of w x h pixels, each the colour pixel(x, y) gives (0x00BBGGRR),
// at the highest quality and without colour subsampling.
template <class F>
bool writeJpeg(const std::string& path, int w, int h, F pixel) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = JDIMENSION(w);
  info.image_height = JDIMENSION(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  for (int i = 0; i < info.num_components; ++i) info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(size_t(w) * 3);
  while (info.next_scanline < info.image_height) {
    int y = int(info.next_scanline);
    for (int x = 0; x < w; ++x) {
      TColor c = pixel(x, y);
      row[size_t(x) * 3] = JSAMPLE(c & 0xFF);
      row[size_t(x) * 3 + 1] = JSAMPLE((c >> 8) & 0xFF);
      row[size_t(x) * 3 + 2] = JSAMPLE((c >> 16) & 0xFF);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(f) == 0;
}

// Colours within `tolerance` per channel.
bool near(TColor a, TColor b, int tolerance) {
  for (int shift : {0, 8, 16})
    if (std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

TColor rgbAt(const QImage& img, int x, int y) { return QRgbToColor(img.pixel(x, y)); }

class PicturesTest : public VclTest {
 protected:
  QTemporaryDir dir;
  std::string file(const char* name) const { return dir.filePath(name).toStdString(); }
};

// Two flat 8x8-aligned halves survive JPEG coding almost exactly.
TEST_F(PicturesTest, AJpegDecodesToThePixelsItWasWrittenWith) {
  const TColor left = 0x2814C8, right = 0xD23C14;
  auto pixel = [&](int x, int) { return x < 16 ? left : right; };
  for (const char* name : {"swatch.jpg", "Orange.JPG"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(writeJpeg(file(name), 32, 16, pixel));
    TPicture picture;
    ASSERT_TRUE(picture.LoadFromFile(file(name)));
    ASSERT_EQ(picture.Bitmap.Width(), 32);
    ASSERT_EQ(picture.Bitmap.Height(), 16);
    const QImage& img = picture.Bitmap.Image();
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 32; ++x) ASSERT_TRUE(near(rgbAt(img, x, y), pixel(x, y), 2)) << x << "," << y;
  }
}

TEST_F(PicturesTest, ABitmapLoadsPixelForPixel) {
  QImage img(5, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) img.setPixel(x, y, ColorToQRgb(TColor(x * 40 + (y * 70 << 8))));
  ASSERT_TRUE(img.save(dir.filePath("p.bmp"), "BMP"));
  TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromFile(file("p.bmp")));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(rgbAt(bitmap.Image(), x, y), TColor(x * 40 + (y * 70 << 8)));
}

// A picture that cannot be loaded leaves an empty picture and nothing else
// happens: the program goes on without it.
TEST_F(PicturesTest, APictureThatCannotBeLoadedLeavesAnEmptyPicture) {
  std::ofstream(file("broken.jpg")) << "this is not a JPEG";
  std::ofstream(file("broken.bmp")) << "BM nor a bitmap";
  std::ofstream(file("empty.JPG"));
  for (const char* name : {"missing.bmp", "missing.JPG", "broken.jpg", "broken.bmp", "empty.JPG"}) {
    SCOPED_TRACE(name);
    TPicture picture;
    EXPECT_FALSE(picture.LoadFromFile(file(name)));
    EXPECT_TRUE(picture.Empty());
    TIcon icon;
    EXPECT_FALSE(icon.LoadFromFile(file(name)));
    EXPECT_TRUE(icon.Empty());
  }
  // A loaded picture replaced by a missing one is empty afterwards.
  ASSERT_TRUE(writeJpeg(file("ok.jpg"), 8, 8, [](int, int) { return clRed; }));
  TPicture picture;
  ASSERT_TRUE(picture.LoadFromFile(file("ok.jpg")));
  EXPECT_FALSE(picture.LoadFromFile(file("gone.jpg")));
  EXPECT_TRUE(picture.Empty());
  // Drawing an empty picture draws nothing.
  TCanvas canvas;
  canvas.SetSize(4, 4, clWhite);
  canvas.Draw(0, 0, picture.Bitmap);
  EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
}

TEST_F(PicturesTest, TheInstallationFolderIsTheBuildTreesDataFolder) {
  const std::string key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Nembrix";
  std::string folder = ReadRegistryString(key, "InstallLocation");
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(QFileInfo(QString::fromStdString(folder)).canonicalFilePath(),
            QFileInfo(NEMBRIX_BUILD_DATA_DIR).canonicalFilePath());
  EXPECT_EQ(ReadRegistryString(key, "DisplayName"), "");
  EXPECT_EQ(ReadRegistryString(key, ""), "");
}

// The pictures and the icon we draw at build time are in the installation
// folder and load as real pictures.
TEST_F(PicturesTest, TheShippedPicturesAndIconLoad) {
  const std::string folder = ReadRegistryString("", "InstallLocation");
  const char* pictures[] = {"inp_num.bmp", "inp_rot_line.bmp", "inp_trans.bmp", "sel_win.bmp", "sel_seg.bmp",
                            "dupli_on.bmp", "dupli_off.bmp", "para_hori_3pts.bmp", "para_verti_3pts.bmp",
                            "para_hori_2pts_tang.bmp", "para_verti_2pts_tang.bmp", "config_mat_hrdplast.bmp",
                            "config_mot_3stp0svr.bmp", "config_cnc_mach3.bmp", "leadrefpic1.bmp"};
  for (const char* name : pictures) {
    TPicture picture;
    EXPECT_TRUE(picture.LoadFromFile(folder + "/" + name)) << name;
    EXPECT_GT(picture.Bitmap.Width(), 8) << name;
  }
  TIcon icon;
  EXPECT_TRUE(icon.LoadFromFile(folder + "/nxlogo.ico"));
}

}  // namespace
