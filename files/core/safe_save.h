// Saving a file so that a failure at any point leaves the previous file whole:
// the one way the program replaces a file's content (drawings, settings, CNC
// programs, logs). Data in, success out: nothing here touches a window.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace safesave {

// Writes `content` to a new temporary file with a unique name beside `path`
// (in the same folder, so the rename cannot cross file systems), checks every
// write, flushes it to the disk, gives it the mode of the file it replaces (or
// the usual mode for a new file), checks the close and renames it over `path`.
// A symbolic link at `path` keeps pointing at the file it names, whose content
// is replaced. False, with `path` untouched and no temporary file left, when
// any step fails.
bool SaveFileSafely(const std::string& path, std::string_view content);

// Writes all of `content` to an open file descriptor, going on after short
// writes and interruptions; false on the first failed write.
bool WriteWhole(int fd, std::string_view content);

// For tests: called with the temporary file's path and the target after the
// temporary file is written and closed, just before the rename. Returning true
// stops the save there as if the process had been killed: the temporary file
// stays, the target is untouched, and the save reports failure. An empty
// function (the default) lets every save go through.
using InterruptHook = std::function<bool(const std::string& temporary, const std::string& target)>;
void SetInterruptHookForTests(InterruptHook hook);

}  // namespace safesave
