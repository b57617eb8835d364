// Texts about the settings file and the price file that no message slot
// holds: a file that cannot be used at start-up, a SAVE that failed, and the
// reason of any save that failed, in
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
// whose line `line` (counted from 1), holding `value`, holds no number
// (`noNumber`) or a value the program cannot use. `installedUsed` says
// whether the installed settings are used instead or the program's own.
std::string SettingsFileNotReadText(const std::string& path, int error, bool installedUsed, int language);
std::string SettingsLineText(const std::string& path, int line, const std::string& value, bool noNumber,
                             bool installedUsed, int language);

// The start-up box for a price file that is there but cannot be read, or
// whose value `value` (counted from 1), `text`, is no number (`noNumber`) or
// a price the program cannot use.
std::string PriceFileNotReadText(const std::string& path, int error, int language);
std::string PriceValueText(const std::string& path, int value, const std::string& text, bool noNumber, int language);

// A box's "File not saved." (`notSaved`, in the language) with the reason of
// the failure in words on the next line; `notSaved` alone for error 0 (the
// save was cancelled, or its failure already said).
std::string NotSavedText(const std::string& notSaved, int error, int language);

// The main window's status line after a SAVE of the configuration window
// wrote the settings to `path`.
std::string SettingsSavedText(const std::string& path, int language);

// The box of a SAVE of the configuration window that failed.
std::string SettingsNotSavedText(const std::string& path, int error, int language);
