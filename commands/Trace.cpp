// The trace file, the developer keys and the state dumps.
#include "commands/trace_dumps.h"
#include "model/core/Trace.h"

#include <string_view>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "files/core/safe_save.h"
#include "model/ComputeClass.h"

ExecuterClass ExecuterObject;
std::string TrackBeginFileName, TrackEndFileName, EscBeginFileName, EscEndFileName, TraceFileName;

// The body only leaves a trace entry; its name is the end marker that TraceFileText looks for to
// close a folded mouse sequence, and endoftimer below does the same for timer sequences.
void ComputeClass::endofmousemove() { TRACE("ComputeClass::endofmousemove"); }
void ComputeClass::endoftimer() { TRACE("ComputeClass::endoftimer"); }

namespace {

// A name at or beyond the width comes back unchanged, so a long name pushes its value further
// right instead of being cut.
std::string padded(const char* name, size_t width) {
  std::string s = name;
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// Replaces the file's content through the one safe save.
bool replaceFile(const std::string& path, const std::string& text) {
  // An empty path writes nothing and reports failure, which WriteTraceFile relies on when no name
  // was ever chosen.
  return !path.empty() && safesave::SaveFileSafely(path, text);
}

struct FlagRow {
  const char* name;
  int32_t (*value)(const NembrixFields&);
};

// The macro turns each field's name into the row's label and a lambda that reads that same field,
// so the label and the value cannot drift apart.
#define FLAG_ROW(field) {#field, [](const NembrixFields& n) -> int32_t { return n.field; }}
const FlagRow flagRows[] = {
    FLAG_ROW(breakseg),         FLAG_ROW(breaksegsel),     FLAG_ROW(copyseg),    FLAG_ROW(copysegsel),
    FLAG_ROW(pasteseg),         FLAG_ROW(mirrorseg),       FLAG_ROW(mirrorsegsel), FLAG_ROW(drawpoint),
    FLAG_ROW(drawline),         FLAG_ROW(drawcircle),      FLAG_ROW(drawarc),    FLAG_ROW(drawspline),
    FLAG_ROW(rotateseg),        FLAG_ROW(routprof),        FLAG_ROW(routprofsemiauto), FLAG_ROW(tracecnt),
    FLAG_ROW(objnum),           FLAG_ROW(mergesel),        FLAG_ROW(scalesel),   FLAG_ROW(eraseseg),
    FLAG_ROW(oriset),           FLAG_ROW(snapon),          FLAG_ROW(snapgrid),   FLAG_ROW(pt2set),
    FLAG_ROW(snapintersection), FLAG_ROW(inputtransenter), FLAG_ROW(winchk),     FLAG_ROW(winoriset),
    FLAG_ROW(inputrotenter),    FLAG_ROW(zoomwin),         FLAG_ROW(modify),     FLAG_ROW(eraserout),
    FLAG_ROW(protrusion),       FLAG_ROW(offsetauto),
};
#undef FLAG_ROW
// Guards the row count so that adding or dropping a flag without updating this count fails to
// compile.
static_assert(sizeof(flagRows) / sizeof(flagRows[0]) == 34);

// The save dialog that asks for the dump file names.
TSaveDialog& dumpDialog() {
  // One dialog for the whole run, so the name the user picked stays in it between calls.
  static TSaveDialog dialog;
  return dialog;
}

bool isName(const char* const* names, int32_t i, int32_t index, const char* name) {
  // An index outside the written entries or the buffer, or a null name, counts as no match instead
  // of being read.
  if (i < 0 || i >= index || i >= TraceCapacity || names[i] == nullptr) return false;
  return std::string_view(names[i]) == name;
}

std::string entryLine(const char* const* names, const int32_t* depths, int32_t i) {
  // A null name prints as empty; each line is the name, four blanks and its call depth.
  return std::string(names[i] ? names[i] : "") + "    " + std::to_string(depths[i]) + "\n";
}

// One kind of folded sequence: its opening routine, end marker and lines.
struct SequenceKind {
  const char* opener;
  const char* marker;
  const char* startLine;
  const char* endLine;
};

const SequenceKind mouseKind = {"TForm_Nembrix::MseMoved", "ComputeClass::endofmousemove",
                                "======================================= mouse sequence start\\|/ ",
                                "======================================= mouse sequence end   /|\\  seq. count =  "};
const SequenceKind timerKind = {"TForm_Nembrix::TimerEvent", "ComputeClass::endoftimer",
                                "======================================= timer sequence start\\|/ ",
                                "======================================= timer sequence end   /|\\  seq. count =  "};

// Folds the sequence that opens at i, if any; returns whether one opened there.
bool foldSequence(const SequenceKind& kind, const char* const* names, const int32_t* depths, int32_t index,
                  int32_t& i, int32_t& runCount, std::string& out) {
  bool opened = false;
  if (isName(names, i, index, kind.opener)) {
    int32_t following = 0;
    // Counts the entries after the opener up to the marker, stopping at 1000 or at the last
    // written entry. Example: opener at 10, marker at 13 gives following 2 and length 3.
    while (following < 1000 && i + 1 + following < index && !isName(names, i + 1 + following, index, kind.marker))
      ++following;
    const int32_t length = 1 + following;
    // Only the first sequence of a run is written out, from the opener through the marker (10 to
    // 13 in the example); later repeats are only counted.
    if (runCount == 0) {
      out += kind.startLine;
      out += "\n";
      for (int32_t j = i, lines = 0; j <= i + length && j < index && lines < 1000; ++j, ++lines)
        out += entryLine(names, depths, j);
    }
    ++runCount;
    // Moves i onto the marker, so the caller's ++i steps past it and the marker line is never
    // written twice.
    i += length;
    opened = true;
  }
  // The run closes, with its count, as soon as the next entry does not open another sequence of
  // the same kind.
  if (runCount > 0 && !isName(names, i + 1, index, kind.opener)) {
    out += kind.endLine + std::to_string(runCount) + "\n";
    runCount = 0;
  }
  return opened;
}

}  // namespace

const char* const ClickStateNames[ClickStateCount] = {
    "FirstLinePoint",           "SecondLinePoint",           "FirstSegmentPointArc",      "SecondSegmentPointArc",
    "ThirdSegmentPointArc",     "FirstSegmentPointCircle",   "SecondSegmentPointCircle",  "FirstSegmentSpline",
    "SecondSegmentSpline",      "ThirdSegmentSpline",        "SnapLineFirstLinePoint",    "SnapLineSecondLinePoint",
    "SnapCircleFirstLinePoint", "SnapCircleSecondLinePoint", "SnapSplineFirstLinePoint",  "SnapSplineSecondLinePoint",
    "SnapPointFirstLinePoint",  "SnapPointSecondLinePoint",  "SnapPointCirclePoint",      "SnapPointSplinePoint",
    "SnapLineCirclePoint",      "SnapCircleCirclePoint",     "SnapSplineCirclePoint",     "SnapLineSplinePoint",
    "SnapCircleSplinePoint",    "SnapSplineSplinePoint",     "EraseSegment",              "CopySegment",
    "SetBasePoint",             "PasteSegment",              "BreakSegment",              "BreakSupport",
    "RotateSegment",            "MirrorSegment",             "MirrorSupport",             "WindowOrigin",
    "EraseWindow",              "CopyWindow",                "MirrorWindow",              "PasteWindow",
    "PasteMerge",               "RoutSemiAutoWindow",        "ScaleSegment",              "ScaleWindow",
    "ZoomOrigin",               "ZoomWindow",                "RoutProfil",                "RoutProfilSemiAuto",
    "Point",                    "SnapLinePoint",             "SnapCirclePoint",           "SnapSplinePoint",
    "BreakSegModifyWinchk",     "ModifyObject",              "EraseRoutObject",           "ModifyWindow",
    "EraseRoutWindow",          "ProtrudeFocusPoint",        "ProtrudeSegment",           "ProtrudeWindow",
    "OffsetAutoFocusPoint",     "OffsetAutoSegment",         "OffsetAutoWindow",
};

std::string StateDumpText(const NembrixFields& f, const uint8_t (&states)[ClickStateCount]) {
  std::string out;
  // 34 flag lines with names padded to 17 columns, then a line of 46 tildes, then one line per
  // click state padded to 26 columns.
  for (const FlagRow& row : flagRows) out += padded(row.name, 17) + std::to_string(row.value(f)) + "\n";
  out += std::string(46, '~') + "\n";
  for (int i = 0; i < ClickStateCount; ++i) out += padded(ClickStateNames[i], 26) + std::to_string(states[i]) + "\n";
  return out;
}

std::string TraceFileText(const char* const* names, const int32_t* depths, int32_t index) {
  std::string out;
  int32_t mouseRun = 0, timerRun = 0;
  // Each pass lets the mouse fold and then the timer fold move i forward. An entry that neither
  // fold consumed is written as a plain line.
  for (int32_t i = 0; i < index && index < TraceCapacity; ++i) {
    const bool mouse = foldSequence(mouseKind, names, depths, index, i, mouseRun, out);
    const bool timer = foldSequence(timerKind, names, depths, index, i, timerRun, out);
    // The i < index test is needed because a fold can move i up to index.
    if (!mouse && !timer && i < index) out += entryLine(names, depths, i);
  }
  return out;
}

void ExecuterClass::Assign() {
  TRACE("ExecuterClass::Assign");
  // Before the main window exists there are no flags to read, so nothing is written; a failed save
  // is ignored.
  if (Form_Nembrix == nullptr) return;
  replaceFile(DumpFileName, StateDumpText(*Form_Nembrix, ClickStates));
}

void DumpKeyState(const std::string& fileName) {
  // Every click state is zeroed before the dump, so this dump shows the flags with all states at
  // 0.
  for (uint8_t& s : ExecuterObject.ClickStates) s = 0;
  ExecuterObject.DumpFileName = fileName;
  ExecuterObject.Assign();
}

void ToggleStateDumps() {
  if (TraceOff) return;
  StateDumpOn = StateDumpOn ? 0 : 1;
  // Ten beeps mean the dumps are now on and one beep means they are off.
  const int beeps = StateDumpOn ? 10 : 1;
  for (int i = 0; i < beeps; ++i) Beep();
}

bool WriteTraceFile() {
  if (TraceOff) return true;
  TSaveDialog& dialog = dumpDialog();
  // Only the first save asks for a name, with tracer.txt as the default. Cancelling keeps the
  // previous name, which may be empty, so the save fails and the next call asks again.
  if (!TraceSaved) {
    dialog.FileName = "tracer.txt";
    if (dialog.Execute()) TraceFileName = dialog.FileName;
    AskFocusBack();
  }
  if (!replaceFile(TraceFileName, TraceFileText(TraceNames, TraceDepths, TraceIndex))) return false;
  if (!TraceSaved) {
    dialog.FileName.clear();
    // Once a save has succeeded, later calls reuse TraceFileName without asking.
    TraceSaved = 1;
  }
  return true;
}

void ClearTraceRing() {
  if (TraceOff) return;
  // Names are set to empty strings rather than null, and the depth starts again at 1.
  for (const char*& name : TraceNames) name = "";
  for (int32_t& depth : TraceDepths) depth = 0;
  TraceIndex = 0;
  TraceDepth = 1;
}

void WrapTraceRing() {
  // Only a full buffer wraps; writing then starts again at 0 over the oldest entries. There are
  // three beeps if a trace file has already been saved.
  if (TraceOff || TraceIndex < TraceCapacity) return;
  TraceIndex = 0;
  if (TraceSaved)
    for (int i = 0; i < 3; ++i) Beep();
}
