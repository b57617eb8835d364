// Texts about the settings file and the price file that no message slot
// holds: a file that cannot be used at start-up, and a SAVE that failed, in
// English, French and Spanish (indexed by the language index of the main
// window; English for an index that names none).
#pragma once
#include <string>

// Why a file could not be read, from the error number of the failure
// (EACCES, EISDIR, EINVAL for a file that is not a plain file, ...).
std::string FileReadReasonText(int error, int language);
// Why a file could not be saved, from the error number of the failure
// (ENOSPC, EACCES, EROFS, EISDIR, ENOENT, ...).
std::string FileSaveReasonText(int error, int language);

// The start-up box for a settings file that is there but cannot be read, or
// whose line `line` (counted from 1) holds no number. `installedUsed` says
// whether the installed settings are used instead or the program's own.
std::string SettingsFileNotReadText(const std::string& path, int error, bool installedUsed, int language);
std::string SettingsLineNotNumberText(const std::string& path, int line, bool installedUsed, int language);

// The start-up box for a price file that is there but cannot be read, or
// whose value `value` (counted from 1) holds no number.
std::string PriceFileNotReadText(const std::string& path, int error, int language);
std::string PriceValueNotNumberText(const std::string& path, int value, int language);

// The box of a SAVE of the configuration window that failed.
std::string SettingsNotSavedText(const std::string& path, int error, int language);
