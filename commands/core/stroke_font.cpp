// The stroke fonts' tables (base sizes, advance widths) and the letter files.
#include "commands/core/stroke_font.h"

#include <array>
#include <cmath>

#include "files/core/cad_format.h"
#include "model/core/convcl.h"

namespace strokefont {

namespace {

constexpr int kLetterCount = LastLetterCode - FirstLetterCode + 1;
// One advance an entry, codes 32 to 126 in order; 0 marks a character the
// table does not list.
using WidthTable = std::array<double, kLetterCount>;

// Outline: a simplex sans-serif stroke font; every advance but the blank's is
// a whole number of the font's grid step, 0.05862 cm. The closing bracket has
// no entry.
constexpr WidthTable kOutline = {
    0.76235, 0.5862, 0.5862, 1.23102, 1.1724, 1.1724, 1.52412, 0.70344,    // blank ! " # $ % & '
    0.82068, 0.82068, 0.93792, 1.52412, 0.46896, 1.52412, 0.5862, 1.1724,  // ( ) * + , - . /
    1.1724, 1.1724, 1.1724, 1.1724, 1.1724, 1.1724, 1.1724, 1.1724,        // 0 to 7
    1.1724, 1.1724, 0.5862, 0.5862, 1.40688, 1.52412, 1.40688, 1.05516,    // 8 9 : ; < = > ?
    1.28964, 1.05516, 1.23102, 1.23102, 1.23102, 1.11378, 1.05516, 1.23102,  // @ A B C D E F G
    1.28964, 0.46896, 0.93792, 1.23102, 0.99654, 1.40688, 1.28964, 1.28964,  // H I J K L M N O
    1.23102, 1.28964, 1.23102, 1.1724, 0.93792, 1.28964, 1.05516, 1.40688,   // P Q R S T U V W
    1.1724, 1.05516, 1.1724, 0.82068, 1.1724, 0, 1.28964, 1.7586,            // X Y Z [ \ ] ^ _
    0.70344, 1.11378, 1.11378, 1.05516, 1.11378, 1.05516, 0.70344, 1.11378,  // ` a b c d e f g
    1.11378, 0.46896, 0.5862, 0.99654, 0.46896, 1.7586, 1.11378, 1.11378,    // h i j k l m n o
    1.11378, 1.11378, 0.76206, 0.99654, 0.70344, 1.11378, 0.93792, 1.28964,  // p q r s t u v w
    0.99654, 0.93792, 0.99654, 0.82068, 0.46896, 0.82068, 1.52412,           // x y z { | } ~
};

// Verdana: a wider sans-serif; no entry for the closing bracket either.
constexpr WidthTable kVerdana = {
    1.27247, 1.27282, 2.0828, 2.42993, 2.19851, 3.64305, 2.89278, 1.0414,      // blank ! " # $ % & '
    1.61995, 1.61995, 1.85138, 2.89278, 1.27282, 3.00849, 1.27282, 2.66135,    // ( ) * + , - . /
    3.04, 3.04, 3.04, 3.04, 3.04, 3.04, 3.04, 3.04,                            // 0 to 7
    3.04, 3.04, 1.27282, 1.27282, 2.77706, 2.89278, 2.77706, 2.19851,          // 8 9 : ; < = > ?
    3.1242, 2.31422, 2.31422, 2.42993, 2.42993, 2.19851, 2.0828, 2.42993,      // @ A B C D E F G
    2.54564, 1.42512, 1.96709, 2.42993, 1.96709, 2.77706, 2.54564, 2.54564,    // H I J K L M N O
    2.31422, 2.54564, 2.31422, 2.31422, 1.96709, 2.54564, 2.31422, 3.34775,    // P Q R S T U V W
    2.31422, 2.19851, 2.31422, 1.61995, 1.61995, 0, 2.54564, 2.31422,          // X Y Z [ \ ] ^ _
    1.38853, 2.31422, 2.31422, 2.0828, 2.31422, 2.0828, 1.61995, 2.31422,      // ` a b c d e f g
    2.31422, 0.929218658, 1.0414, 2.19851, 1.0414, 3.293189846, 2.31422, 2.19851,  // h i j k l m n o
    2.31422, 2.31422, 1.61995, 1.96709, 1.27282, 2.31422, 1.85138, 2.77706,    // p q r s t u v w
    2.0828, 1.85138, 2.0828, 1.61995, 0.929218658, 1.61995, 2.77706,           // x y z { | } ~
};

// Arial: capitals and digits only; every other character takes the default.
constexpr WidthTable kArial = {
    1.5, 0, 0, 0, 0, 0, 0, 0,                               // blank ! " # $ % & '
    0, 0, 0, 0, 0, 0, 0, 0,                                 // ( ) * + , - . /
    3.04, 3.04, 3.04, 3.04, 3.04, 3.04, 3.04, 3.04,         // 0 to 7
    3.04, 3.04, 0, 0, 0, 0, 0, 0,                           // 8 9 : ; < = > ?
    0, 3.65, 4.26, 4.26, 4.26, 3.85, 3.65, 4.26,            // @ A B C D E F G
    4.46, 1.52, 3.24, 4.26, 3.45, 4.55, 4.46, 4.25,         // H I J K L M N O
    4.26, 4.46, 4.26, 4.06, 3.24, 4.46, 3.65, 5.15,         // P Q R S T U V W
    4.06, 3.65, 4.06, 3.04, 3.04, 0, 3.04, 0,               // X Y Z [ \ ] ^ _
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,         // ` a to o
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,            // p to z { | } ~
};

struct FontTables {
  FontInfo Info;
  const WidthTable* Widths;  // null for a font without letter files
  double Factor;
};

constexpr std::array<FontTables, 5> kFonts = {{
    {{"Outline", "library/Outline", 1.4, 1.05516}, &kOutline, 1.0},
    {{"Verdana", "library/Verdana", 2.54, 2.31422}, &kVerdana, 1.0},
    {{"Arial", "library/Arial", 4.38591, 4.17513}, &kArial, 1.14387},
    {{"New Romain", "library", 6.0, 4.0}, nullptr, 1.0},
    {{"Custom", "library", 6.0, 4.0}, nullptr, 1.0},
}};

// The font of a font code once its routing bits are taken off; -1 for none.
int FontOf(int fontCode) {
  const int font = fontCode & ~0xC0;
  return font >= 0 && font < int(kFonts.size()) ? font : -1;
}

}  // namespace

const FontInfo& FontRow(int font) {
  return kFonts[font >= 0 && font < int(kFonts.size()) ? font : 0].Info;
}

std::optional<double> WidthEntryCm(int code, int font) {
  if (font < 0 || font >= int(kFonts.size()) || !kFonts[font].Widths || !HasLetterFile(code)) return std::nullopt;
  const double width = (*kFonts[font].Widths)[code - FirstLetterCode];
  if (width <= 0.0) return std::nullopt;
  return width;
}

double AdvanceCm(int code, int fontCode) {
  const int font = FontOf(fontCode);
  if (font < 0 || !kFonts[font].Widths) return DefaultAdvanceCm;
  return WidthEntryCm(code, font).value_or(DefaultAdvanceCm) * kFonts[font].Factor;
}

bool HasLetterFile(int code) { return code >= FirstLetterCode && code <= LastLetterCode; }

double LetterAdvanceCm(int code, int fontCode) {
  return AdvanceCm(HasLetterFile(code) ? code : ' ', fontCode);
}

int32_t AdvanceUnits(double advanceCm, double scalePercent, double unitsPerCm) {
  return RoundHalfAway(0.01 * scalePercent * advanceCm * unitsPerCm);
}

std::string LetterFilePath(const std::string& installFolder, int code, int fontCode) {
  std::string path = installFolder.empty() ? std::string(".") : installFolder;
  const int font = FontOf(fontCode);
  if (font < 0) return path;
  path += '/';
  path += kFonts[font].Info.Folder;
  if (HasLetterFile(code)) path += "/chr" + std::to_string(code) + ".cad";
  return path;
}

Letter LoadLetter(const std::string& installFolder, int code, int fontCode) {
  Letter letter;
  letter.AdvanceCm = LetterAdvanceCm(code, fontCode);
  if (!HasLetterFile(code) || FontOf(fontCode) < 0) return letter;
  cadfile::CadReadOptions options;
  options.ReadHeader = false;
  cadfile::CadReadResult read = cadfile::ReadCadFile(LetterFilePath(installFolder, code, fontCode), options);
  if (read.Error != cadfile::CadError::None) return letter;
  letter.Found = true;
  letter.Objects = std::move(read.Drawing.Objects);
  return letter;
}

}  // namespace strokefont
