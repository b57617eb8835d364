// The user's own folder for what the program keeps between runs (the settings
// SAVE writes): $XDG_CONFIG_HOME/nembrix, by default ~/.config/nembrix. The
// installed files are the defaults every user shares and are never written.
#pragma once
#include <string>

namespace userfolder {

// The folder from the two environment values (either may be null):
// XDG_CONFIG_HOME when it is an absolute path, else HOME + "/.config"; then
// "/nembrix". Empty when neither gives a folder.
std::string UserFolderFrom(const char* xdgConfigHome, const char* home);

// The folder for this process's environment.
std::string UserFolder();

// Creates the folder and its parents where missing; false when it cannot be
// made or a file stands in its place.
bool MakeUserFolder(const std::string& folder);
// The same, telling why: 0 when the folder is there, else the error number
// (errno): ENOENT for no folder at all, ENOTDIR or EEXIST where a file stands
// in the place of the folder or one of its parents, EACCES where a parent
// cannot be written.
int MakeUserFolderReportingWhy(const std::string& folder);

}  // namespace userfolder
