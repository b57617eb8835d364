// Saving a file so that a failure at any point leaves the previous file whole:
// the one way the program replaces a file's content (drawings, settings, CNC
// programs, logs). Data in, success out: nothing here touches a window.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace safesave {

// Writes `content` to a new temporary file beside `path` (in the same folder,
// so the rename cannot cross file systems), checks every write, flushes it to
// the disk, gives it the mode of the file it replaces (or the usual mode for a
// new file), checks the close and renames it over `path`. A symbolic link at
// `path` keeps pointing at the file it names, whose content is replaced. False,
// with `path` untouched and no temporary file left, when any step fails.
//
// Where the file system allows it the temporary file has no name while it is
// written (O_TMPFILE) and gets one only for the rename, so a save cut short
// by a crash or a power cut leaves nothing behind. Elsewhere it is named
// ".<name>.nembrix-XXXXXX" from the start, and each successful save of a file
// removes that file's temporaries that no running save is writing (a save
// holds a lock on its own): the leftovers of an earlier save cut short. A
// name too long for that form (it adds 16 bytes) gets the temporary
// ".nembrix-<16 hex digits of a hash of the name>-XXXXXX" instead, so every
// name the file system allows can be saved.
//
// The new file gets the replaced file's mode when its owner may read and
// write that file; otherwise the owner gets read and write added, so a save
// never leaves a file its owner cannot read back.
bool SaveFileSafely(const std::string& path, std::string_view content);

// What a save came to: Error is 0 when the file is in place, else the error
// number (errno) of the step that failed, among them ENOSPC or EDQUOT for a
// full disk, EACCES or EPERM for a folder that cannot be written, EROFS for a
// read-only disk, EISDIR when `path` names a folder, ENOENT when its folder
// does not exist.
struct SaveStatus {
  int Error = 0;
  bool Saved() const { return Error == 0; }
};

// SaveFileSafely, telling why a save failed.
SaveStatus SaveFileReportingWhy(const std::string& path, std::string_view content);

// Writes all of `content` to an open file descriptor, going on after short
// writes and interruptions; false on the first failed write, with errno set.
bool WriteWhole(int fd, std::string_view content);

// For tests: called after the new content is written and flushed, once while
// it has no name yet (`temporary` empty; only where the file system gives
// unnamed files) and once with the temporary file's name, just before the
// rename over `target`. Returning true stops the save there as if the process
// had been killed: an unnamed file vanishes with its descriptor, a named one
// stays, the target is untouched, and the save reports failure. An empty
// function (the default) lets every save go through.
using InterruptHook = std::function<bool(const std::string& temporary, const std::string& target)>;
void SetInterruptHookForTests(InterruptHook hook);

// For tests: false makes every save use a named temporary file from the
// start, as on a file system without unnamed files. True is the default.
void SetUnnamedTemporariesForTests(bool allowed);

}  // namespace safesave
