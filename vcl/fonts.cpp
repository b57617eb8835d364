#include "vcl/fonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>

namespace vcl {

namespace {

bool installed = false;

// Where the Debian packages put the font's files (fonts-liberation and its
// successor). Loading them by path keeps the font even where the desktop's
// font configuration would choose another.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
};

// The names under which the layouts ask for the dialog font.
bool IsDialogFontName(const std::string& name) {
  return name.empty() || name == "Sans Serif" || name == "MS Sans Serif" || name == "MS Shell Dlg" ||
         name == "MS Shell Dlg 2";
}

}  // namespace

bool UseInterfaceFont() {
  for (const char* path : kFontFiles)
    if (QFileInfo::exists(path)) QFontDatabase::addApplicationFont(path);
  QFont font(InterfaceFontFamily);
  font.setPixelSize(InterfaceFontPixels);
  font.setStyleHint(QFont::SansSerif);
  installed = QFontInfo(font).family() == InterfaceFontFamily;
  // Without the font the nearest sans-serif stands in, at the same size.
  QApplication::setFont(font);
  return installed;
}

bool InterfaceFontInstalled() { return installed; }

QFont ScreenFont(const TFont& f) {
  QFont font = IsDialogFontName(f.Name) ? QFont(InterfaceFontFamily) : QFont(QString::fromStdString(f.Name));
  int points = f.Size > 0 ? f.Size : 8;
  // Rounded as the designed layouts round: 8 points are 11 pixels.
  font.setPixelSize((points * 96 + 36) / 72);
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  return font;
}

}  // namespace vcl
