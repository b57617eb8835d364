// Number and text conversions with '.' as the decimal separator, files and the
// installation folder.
#pragma once
#include <string>

namespace vcl {

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// The classic conversions: fixed with `digits` decimals, falling back to the
// exponent form when the value needs more than `precision` significant digits
// before the point.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);
// Shortest general form with 15 significant digits.
std::string FloatToStr(double value);
std::string IntToStr(long long value);
// Whole text must be a number (blanks around it allowed); '.' decimal separator.
bool TryStrToFloat(const std::string& text, double& value);
bool TryStrToInt(const std::string& text, int& value);
// Returns `fallback` when the text is not a number.
double StrToFloatDef(const std::string& text, double fallback);

bool FileExists(const std::string& path);

// The one registry value the program reads: "InstallLocation" answers the data
// folder that ships beside the executable. Every other value is empty.
std::string ReadRegistryString(const std::string& keyPath, const std::string& valueName);
// The data folder: <prefix>/share/nembrix when installed, <build>/share/nembrix
// in a build tree; empty when neither exists.
std::string DataFolder();
// Tests and tools may point the data folder elsewhere (empty text: none).
void SetDataFolderOverride(const std::string* folder);

}  // namespace vcl
