#include "vcl/sysutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>

namespace vcl {

namespace {
// Switches this thread to the "C" locale for as long as it lives, so numbers
// are written and read with '.' whatever locale the desktop asked for.
class ClassicNumbers {
 public:
  ClassicNumbers() {
    static locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    previous_ = classic ? uselocale(classic) : locale_t(nullptr);
  }
  ~ClassicNumbers() {
    if (previous_) uselocale(previous_);
  }
  ClassicNumbers(const ClassicNumbers&) = delete;
  ClassicNumbers& operator=(const ClassicNumbers&) = delete;

 private:
  locale_t previous_;
};

std::string format(const char* fmt, int precision, double value) {
  ClassicNumbers classic;
  char buf[512];
  std::snprintf(buf, sizeof buf, fmt, precision, value);
  return buf;
}

double parse(const char* text, char** end) {
  ClassicNumbers classic;
  return std::strtod(text, end);
}

std::optional<std::string> dataFolderOverride;
}  // namespace

std::string FloatToStrF(double value, TFloatFormat fmt, int precision, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  precision = precision < 1 ? 1 : (precision > 18 ? 18 : precision);
  digits = digits < 0 ? 0 : (digits > 18 ? 18 : digits);
  bool fixed = fmt == TFloatFormat::ffFixed || fmt == TFloatFormat::ffNumber;
  // Fixed falls back to the exponent form when the integer part needs more
  // digits than the precision.
  if (fixed && !(value != 0.0 && std::fabs(value) >= std::pow(10.0, precision))) {
    // The value is first rounded to `precision` significant digits, then
    // written with exactly `digits` decimals.
    double rounded = parse(format("%.*e", precision - 1, value).c_str(), nullptr);
    std::string s = format("%.*f", digits, rounded);
    if (s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
    if (fmt == TFloatFormat::ffNumber) {
      size_t start = (s[0] == '-') ? 1 : 0;
      size_t point = s.find('.');
      if (point == std::string::npos) point = s.size();
      for (long i = long(point) - 3; i > long(start); i -= 3) s.insert(size_t(i), 1, ',');
    }
    return s;
  }
  if (fmt == TFloatFormat::ffGeneral) return format("%.*G", precision, value);
  // Exponent form: d.ddd with `precision` significant digits, E, sign, at least
  // `digits` exponent digits.
  std::string s = format("%.*E", precision - 1, value);
  size_t e = s.find('E');
  std::string exp = s.substr(e + 2);
  while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
  int minDigits = digits < 1 ? 1 : (digits > 4 ? 4 : digits);
  if (int(exp.size()) < minDigits) exp.insert(0, size_t(minDigits) - exp.size(), '0');
  return s.substr(0, e) + "E" + s[e + 1] + exp;
}

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  // General form: 15 significant digits without trailing zeros; the exponent
  // form (1.5E-6) below 0.00001 or past 15 integer digits.
  double magnitude = std::fabs(value);
  if (value == 0.0) return "0";
  if (magnitude >= 0.00001 && magnitude < 1e15) {
    double rounded = parse(format("%.*e", 14, value).c_str(), nullptr);
    int intDigits = magnitude >= 1 ? int(std::floor(std::log10(std::fabs(rounded)))) + 1 : 0;
    std::string s = format("%.*f", std::max(0, 15 - intDigits), rounded);
    if (s.find('.') != std::string::npos) {
      while (!s.empty() && s.back() == '0') s.pop_back();
      if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
  }
  std::string s = format("%.*E", 14, value);
  size_t e = s.find('E');
  std::string mant = s.substr(0, e);
  while (mant.find('.') != std::string::npos && (mant.back() == '0' || mant.back() == '.')) {
    bool dot = mant.back() == '.';
    mant.pop_back();
    if (dot) break;
  }
  char sign = s[e + 1];
  std::string exp = s.substr(e + 2);
  while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
  return mant + "E" + (sign == '-' ? "-" : "") + exp;
}

std::string IntToStr(long long value) { return std::to_string(value); }

bool TryStrToFloat(const std::string& text, double& value) {
  size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return false;
  size_t e = text.find_last_not_of(" \t");
  std::string t = text.substr(b, e - b + 1);
  // Only plain decimal numbers: no hex, no "inf" or "nan".
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  char* end = nullptr;
  double v = parse(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool TryStrToInt(const std::string& text, int& value) {
  size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return false;
  size_t e = text.find_last_not_of(" \t");
  std::string t = text.substr(b, e - b + 1);
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(t.c_str(), &end, 10);
  if (end == t.c_str() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
  value = int(v);
  return true;
}

double StrToFloatDef(const std::string& text, double fallback) {
  double v;
  return TryStrToFloat(text, v) ? v : fallback;
}

bool FileExists(const std::string& path) {
  QFileInfo info(QString::fromStdString(path));
  return info.exists() && info.isFile();
}

void SetDataFolderOverride(const std::string* folder) {
  if (folder)
    dataFolderOverride = *folder;
  else
    dataFolderOverride.reset();
}

std::string DataFolder() {
  if (dataFolderOverride) return *dataFolderOverride;
  // Beside the executable: <dir>/../share/nembrix (installed, and the build
  // tree's bin/ folder), then the build tree's own data folder.
  QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
  if (!exeDir.isEmpty()) {
    QDir d(exeDir + "/../share/nembrix");
    if (d.exists()) return QDir::cleanPath(d.absolutePath()).toStdString();
  }
  if (QDir(NEMBRIX_BUILD_DATA_DIR).exists()) return NEMBRIX_BUILD_DATA_DIR;
  if (QDir(NEMBRIX_INSTALL_DATA_DIR).exists()) return NEMBRIX_INSTALL_DATA_DIR;
  return {};
}

std::string ReadRegistryString(const std::string& keyPath, const std::string& valueName) {
  (void)keyPath;
  if (valueName == "InstallLocation") return DataFolder();
  return {};
}

}  // namespace vcl
