// Start-up readers of config.txt and cost.txt applied to the main window, its
// Machine menu and the converter: the user's own settings file where SAVE has
// written one, else the installed defaults; the installed cost file. A user's
// settings file or a cost file that is there but cannot be used (unreadable,
// or a value that is no number or one the program cannot use) is named in a
// box with what was wrong and what is used in its place; nothing of it is
// taken.
#include <sstream>
#include <utility>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/core/convcl.h"
#include "settings/core/config_file.h"
#include "settings/core/cost_file.h"
#include "settings/core/leading_number.h"
#include "settings/core/text_file.h"
#include "texts/MessageSlots.h"
#include "texts/SettingsFileTexts.h"

namespace {

using settingsfile::TextFileRead;

// Beep, then the warning box naming the missing file.
void ReportMissing(MessageSlot slot) {
  Beep();
  Tell(slot, FileWarningCaption);
}

// Beep, then the warning box saying why a file was not used.
void ReportUnused(const std::string& text) {
  Beep();
  Tell(text, FileWarningCaption);
}

// A settings file as the reader takes it: its lines, or why it is not used.
struct SettingsFile {
  std::string Path;
  TextFileRead::State Outcome = TextFileRead::State::Missing;
  int Error = 0;  // why it cannot be read
  settingsfile::LineProblem Unusable;  // the first line whose value cannot be used
  std::vector<std::string> Lines;
  bool Usable() const { return Outcome == TextFileRead::State::Read && Unusable.Line == 0; }
  bool Missing() const { return Outcome == TextFileRead::State::Missing; }
};

SettingsFile LoadSettingsFile(const std::string& path) {
  using namespace settingsfile;
  SettingsFile file;
  file.Path = path;
  TextFileRead read = ReadTextFile(path);
  file.Outcome = read.Outcome;
  file.Error = read.Error;
  if (read.Outcome != TextFileRead::State::Read) return file;
  std::istringstream in(read.Text);
  file.Lines = ReadTextLines(in, ConfigLineCount, ConfigLineLength);
  file.Unusable = FirstUnusableLine(file.Lines);
  return file;
}

// The box for a settings file that is there but not used.
void ReportUnusable(const SettingsFile& file, bool installedUsed, int language) {
  ReportUnused(file.Outcome == TextFileRead::State::CannotRead
                   ? SettingsFileNotReadText(file.Path, file.Error, installedUsed, language)
                   : SettingsLineText(file.Path, file.Unusable.Line, file.Unusable.Text,
                                      file.Unusable.Fault == settingsfile::ValueFault::NoNumber, installedUsed,
                                      language));
}

}  // namespace

std::string TForm_Nembrix::InstallFilePath(const std::string& name) const {
  // Files of the installation are never looked up in the current folder.
  if (InstallFolder.empty()) return "";
  return InstallFolder + "/" + name;
}

std::string TForm_Nembrix::UserFilePath(const std::string& name) const {
  if (UserFolder.empty()) return "";
  return UserFolder + "/" + name;
}

void TForm_Nembrix::ReadSettingsFile() {
  const SettingsFile user = LoadSettingsFile(UserFilePath("config.txt"));
  // The installed defaults are read as they stand: a line there without a
  // number reads as 0, and a file that cannot be read counts as missing.
  const SettingsFile installed = user.Usable() ? SettingsFile{} : LoadSettingsFile(InstallFilePath("config.txt"));
  const bool installedRead = installed.Outcome == TextFileRead::State::Read;
  // A user file that is there but cannot be used is named, with what is read
  // in its place.
  if (!user.Usable() && !user.Missing()) ReportUnusable(user, installedRead, LanguageIndex);
  if (!user.Usable() && !installedRead) {
    // Every setting keeps the program's own value.
    ReportMissing(ConfigFileMissing);
    return;
  }
  const SettingsFile& file = user.Usable() ? user : installed;
  using namespace settingsfile;
  UnitFlags units{Converter.MetricUnits, Converter.ImperialUnits};
  auto language = [this](int index) {
    if (index == 0) englishfunc();
    else if (index == 1) frenchfunc();
    else spanishfunc();
  };
  ReadConfig(file.Lines, *this, units, language);
  Converter.MetricUnits = units.MetricUnits;
  Converter.ImperialUnits = units.ImperialUnits;
  // The unit switch that follows shows what was read in the Machine menu.
}

bool TForm_Nembrix::SettingsLinesAtNextStart(std::vector<std::string>& lines, std::string* path) const {
  SettingsFile file = LoadSettingsFile(UserFilePath("config.txt"));
  if (!file.Usable()) file = LoadSettingsFile(InstallFilePath("config.txt"));
  if (file.Outcome != TextFileRead::State::Read) return false;
  lines = std::move(file.Lines);
  if (path) *path = file.Path;
  return true;
}

void TForm_Nembrix::ReadCostFile() {
  const std::string path = InstallFilePath("cost.txt");
  const TextFileRead read = settingsfile::ReadTextFile(path);
  if (read.Outcome == TextFileRead::State::Missing) {
    ReportMissing(CostFileMissing);
    return;
  }
  // The prices keep the program's own values.
  if (read.Outcome == TextFileRead::State::CannotRead) {
    ReportUnused(PriceFileNotReadText(path, read.Error, LanguageIndex));
    return;
  }
  if (const settingsfile::CostProblem bad = settingsfile::FirstUnusableCostValue(read.Text); bad.Value != 0) {
    ReportUnused(PriceValueText(path, bad.Value, bad.Text, bad.Fault == settingsfile::ValueFault::NoNumber,
                                LanguageIndex));
    return;
  }
  settingsfile::ReadCostText(read.Text, *this);
}
