// The main window's checksum services for drawing files: taking the sum of a
// file, appending it after a save, and verifying a file before it is read.
#include <string>

#include "app/Nembrix1.h"
#include "files/core/cad_format.h"

int TForm_Nembrix::checkSumDouble(const std::string& path) {
  std::string text;
  if (!cadfile::ReadWholeFile(path, text)) return -1;
  return cadfile::CadChecksum(text);
}

bool TForm_Nembrix::writeCheckSumDouble(const std::string& path) {
  int sum = checkSumDouble(path);
  if (sum == -1) return false;
  return cadfile::AppendToFile(path, std::to_string(sum));
}

byte TForm_Nembrix::verifyCheckSum(const std::string& path) {
  std::string text;
  if (!cadfile::ReadWholeFile(path, text)) return 0;
  return cadfile::VerifyCadText(text) ? 1 : 0;
}
