// The drawing file (.cad): its line forms, its checksum, and the one reader and
// writer of its records shared by every command that opens, merges or saves.
// Data in, data out: nothing here touches a window or the record tables.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/Records.h"

namespace cadfile {

constexpr int32_t ObjectsMarker = 1111111;
constexpr int32_t RoutsMarker = 7777777;
constexpr int32_t LinksMarker = 8888888;
constexpr int32_t EndMarker = 9999999;
constexpr int32_t FileVersionStamp = 111216;
// A link value names a rout element only within this range.
constexpr int32_t LastRoutNumber = Capacity - 1;

// Line 1 of the file. The work area is always in cm here.
struct CadHeader {
  int32_t MaterialType = 4;
  double MaterialThickness = 0.635;
  int32_t ColourIndex = -1;
  double WorkWidthCm = 58.7;
  double WorkHeightCm = 38.4;
  int32_t SmoothEdges = 0;
  int32_t VersionStamp = FileVersionStamp;
  int32_t CostFileFirstInt = -1;
};

// A whole drawing as the file carries it. Links has one entry per object that
// had a link line: its rout number, or -1 when the object is not routed.
struct CadDrawing {
  CadHeader Header;
  std::vector<DrawingObject> Objects;
  std::vector<DrawingObject> Routs;
  std::vector<int32_t> Links;
};

enum class CadError {
  None,
  CannotOpen,      // missing, not a plain file, unreadable
  BadChecksum,     // the computed sum and the stored one differ, or no sum can be taken
  BadHeader,       // line 1 short, not numbers, or a size of zero or less
  BadRecord,       // a record line short, not numbers, or out of range
  BadLink,         // a link line that holds no number, or more links than objects
  TooManyRecords,  // more than Capacity object or rout lines
  NotFinite,       // writing: a value that would be written as nan or inf
  CannotWrite,     // writing: the temporary file could not be written or renamed
};

struct CadReadOptions {
  // Open and start-up read the header; Merge and append skip lines 1 and 2 unread.
  bool ReadHeader = true;
  // Line 2 is passed over whatever it holds (the writer puts the objects marker there).
  bool SkipSecondLine = true;
};

struct CadReadResult {
  CadError Error = CadError::None;
  int64_t Line = 0;  // 1-based line at which reading failed
  CadDrawing Drawing;
};

// The drawing as the record tables hold it, written without copying them:
// records 0 to count - 1 of each table (counts held to 0 to Capacity; a null
// table holds none) and one link per object.
struct CadTablesView {
  CadHeader Header;
  const RecordTable* Objects = nullptr;
  int32_t ObjectCount = 0;
  const RecordTable* Routs = nullptr;
  int32_t RoutCount = 0;
  std::span<const int32_t> Links;
};

// ---- checksum

// The integer part of the sum of every number from the start up to and
// including the first number equal to EndMarker, wrapped to 32 bits; -1 when a
// token before it is not a finite number or the text ends first.
int32_t CadChecksum(std::string_view text);
// That checksum from the sum of those numbers; -1 when it is out of range.
int32_t CadChecksumOfSum(long double sum);
// The leading integer of the line after the first line whose leading integer
// is EndMarker; 0 when there is no such line.
int64_t StoredCadChecksum(std::string_view text);
// True when a sum can be taken and equals the stored one.
bool VerifyCadText(std::string_view text);

// ---- writing

// Line 1 without its line break.
std::string FormatCadHeader(const CadHeader& header);
// One record line without its line break; empty for a Type that has no form.
std::string FormatCadRecord(const DrawingObject& record);
// False when a value of the record's line would not be a finite number.
bool CadRecordIsFinite(const DrawingObject& record);
// Lines 1 to 8 (header to end marker), each ending in CR LF; NotFinite and an
// empty text when a header value or a record would not be a finite number.
CadError FormatCadLines(const CadDrawing& drawing, std::string& out);
// The whole file: lines 1 to 8 and the checksum; the checksum is left off when
// no sum can be taken (such a file fails verification).
CadError FormatCadFile(const CadDrawing& drawing, std::string& out, bool& checksumWritten);
CadError FormatCadFile(const CadTablesView& drawing, std::string& out, bool& checksumWritten);
// Saves the whole file safely (safesave::SaveFileSafely); the target is
// untouched on any failure. BadChecksum (target untouched) when the drawing's
// sum is -1, which no file can carry. For CannotWrite, `saveError` (when
// given) receives the error number (errno) of the step that failed.
CadError WriteCadFile(const std::string& path, const CadDrawing& drawing, int* saveError = nullptr);
CadError WriteCadFile(const std::string& path, const CadTablesView& drawing, int* saveError = nullptr);

// ---- reading

// The body and, when asked, the header. The text is assumed verified.
CadReadResult ParseCadText(std::string_view text, const CadReadOptions& options = {});
// Verifies the text's checksum and parses it: BadChecksum when it does not
// verify, otherwise what ParseCadText gives.
CadReadResult ReadCadText(std::string_view text, const CadReadOptions& options = {});
// The same into `result`, whose tables keep the storage they have: a caller
// that reads file after file into one result writes no fresh memory for the
// records of each.
void ReadCadText(std::string_view text, const CadReadOptions& options, CadReadResult& result);
// Reads the file, verifies its checksum and parses it.
CadReadResult ReadCadFile(const std::string& path, const CadReadOptions& options = {});

// ---- plain file access used by the above

// The whole content of a plain file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& out);
// Appends `content` at the end of an existing file.
bool AppendToFile(const std::string& path, std::string_view content);

}  // namespace cadfile
