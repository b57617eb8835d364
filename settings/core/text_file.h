// Reading one of the program's own text files (the settings file, the price
// file) whole, telling a file that is not there from one that is there but
// cannot be read. Pure file access: nothing here touches a window.
#pragma once
#include <string>

namespace settingsfile {

struct TextFileRead {
  enum class State { Read, Missing, CannotRead };
  State Outcome = State::Missing;
  // For CannotRead, the error number (errno): EACCES without permission to
  // read, EISDIR for a folder, EINVAL for a device or anything else that is
  // not a plain file, or what reading it failed with.
  int Error = 0;
  std::string Text;  // the whole file, for Read
};

// Reads the file at `path`. An empty path, or one where nothing is (nor one
// of its folders), is Missing.
TextFileRead ReadTextFile(const std::string& path);

}  // namespace settingsfile
