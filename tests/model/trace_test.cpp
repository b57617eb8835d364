// The call-trace ring, the trace file with folded mouse and timer runs, the
// developer keys and the state dump file.
#include <algorithm>
#include <sstream>
#include <vector>

#include "commands/trace_dumps.h"
#include "model/core/Trace.h"
#include "tests/support/harness.h"

namespace {

using nembrix::testing::Main;
using nembrix::testing::readFile;
using nembrix::testing::TempDir;
using nembrix::testing::Ui;

// Splits text at each newline; a last line without a newline is still kept, and an empty text
// gives no lines, so whole files compare as vectors.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Calling outer records three entries: outer at one depth and two calls of inner one level deeper.
void inner() { TRACE("Sample::inner"); }
void outer() {
  TRACE("Sample::outer");
  inner();
  inner();
}

// Tracing on with an empty ring; the switches put back afterwards.
class TraceTest : public nembrix::testing::NembrixTest {
 protected:
  // The switch is saved so that TearDown can restore it; TraceDepth starts at -1 so that the first
  // traced routine is recorded at depth 0.
  void SetUp() override {
    NembrixTest::SetUp();
    savedOff_ = TraceOff;
    TraceOff = 0;
    ClearTraceRing();
    TraceDepth = -1;
    TraceSaved = 0;
    StateDumpOn = 0;
  }
  void TearDown() override {
    ClearTraceRing();
    TraceDepth = -1;
    TraceOff = savedOff_;
    TraceSaved = 0;
    StateDumpOn = 0;
    NembrixTest::TearDown();
  }

 private:
  uint8_t savedOff_ = 0;
};

// Each TRACE raises the depth on entry and lowers it on return, so after outer the depth is back
// at -1.
TEST_F(TraceTest, RecordsEachRoutineWithItsDepth) {
  outer();
  ASSERT_EQ(TraceIndex, 3);
  EXPECT_STREQ(TraceNames[0], "Sample::outer");
  EXPECT_STREQ(TraceNames[1], "Sample::inner");
  EXPECT_STREQ(TraceNames[2], "Sample::inner");
  EXPECT_EQ(TraceDepths[0], 0);
  EXPECT_EQ(TraceDepths[1], 1);
  EXPECT_EQ(TraceDepths[2], 1);
  EXPECT_EQ(TraceDepth, -1);
}

TEST_F(TraceTest, RecordsNothingWhileOff) {
  TraceOff = 1;
  outer();
  EXPECT_EQ(TraceIndex, 0);
  EXPECT_EQ(TraceDepth, -1);
}

// Past TraceCapacity the index keeps counting (capacity + 3 here) but slot 0 stays empty; wrapping
// resets the index to 0, and it beeps 3 times only once a trace file has been saved.
TEST_F(TraceTest, AFullRingCountsOnWithoutStoringUntilTheTimerWrapsIt) {
  TraceIndex = TraceCapacity;
  outer();
  EXPECT_EQ(TraceIndex, TraceCapacity + 3);
  EXPECT_STREQ(TraceNames[0], "");
  WrapTraceRing();
  EXPECT_EQ(TraceIndex, 0);
  EXPECT_EQ(Ui().Beeps(), 0);
  TraceSaved = 1;
  TraceIndex = TraceCapacity;
  WrapTraceRing();
  EXPECT_EQ(Ui().Beeps(), 3);
}

// After key I the depth restarts at 1.
TEST_F(TraceTest, ClearingTheRingRestartsAtSlotZeroWithDepthOne) {
  // ClearTraceRing leaves the depth at 1, so inner enters at 2 and returns to 1.
  outer();
  ClearTraceRing();
  EXPECT_EQ(TraceIndex, 0);
  EXPECT_STREQ(TraceNames[1], "");
  inner();
  EXPECT_EQ(TraceDepths[0], 2);
  EXPECT_EQ(TraceDepth, 1);
}

// One trace, and the file it gives.
struct TraceCase {
  const char* name;
  std::vector<std::pair<const char*, int32_t>> entries;
  std::vector<std::string> expected;
};

// These routine names mark where mouse and timer runs begin and end; the stop lines get the run
// count appended.
const char* const kMouse = "TForm_Nembrix::MseMoved";
const char* const kMouseEnd = "ComputeClass::endofmousemove";
const char* const kTimer = "TForm_Nembrix::TimerEvent";
const char* const kTimerEnd = "ComputeClass::endoftimer";
const std::string kMouseStart = "======================================= mouse sequence start\\|/ ";
const std::string kMouseStop = "======================================= mouse sequence end   /|\\  seq. count =  ";
const std::string kTimerStart = "======================================= timer sequence start\\|/ ";
const std::string kTimerStop = "======================================= timer sequence end   /|\\  seq. count =  ";

// Each move is three entries, start marker, a nested call and the end marker, so n moves give 3n
// entries.
std::vector<std::pair<const char*, int32_t>> mouseMoves(int n) {
  std::vector<std::pair<const char*, int32_t>> e;
  for (int i = 0; i < n; ++i) {
    e.push_back({kMouse, 0});
    e.push_back({"ComputeClass::MinimumDistanceConsideringAllObjects", 1});
    e.push_back({kMouseEnd, 0});
  }
  return e;
}

// Splits the pairs into the two parallel arrays that TraceFileText takes; the vectors live until
// the call returns.
std::string fileOf(const std::vector<std::pair<const char*, int32_t>>& entries) {
  std::vector<const char*> names;
  std::vector<int32_t> depths;
  for (const auto& [n, d] : entries) {
    names.push_back(n);
    depths.push_back(d);
  }
  return TraceFileText(names.data(), depths.data(), static_cast<int32_t>(entries.size()));
}

TEST(TraceFile, FoldsMouseAndTimerRuns) {
  auto fiveMoves = mouseMoves(5);
  fiveMoves.insert(fiveMoves.begin(), {"TForm_Nembrix::Initialize", 0});
  fiveMoves.push_back({"TForm_Nembrix::Export1Click", 0});
  // Each entry prints as name, four spaces, depth; a run of one kind prints only its first
  // sequence between the start and stop lines, e.g. the second tick's X::y is left out and the
  // count reads 2.
  const TraceCase cases[] = {
      {"plain entries", {{"A::a", 0}, {"B::b", 1}}, {"A::a    0", "B::b    1"}},
      {"five mouse moves in a row",
       fiveMoves,
       {"TForm_Nembrix::Initialize    0", kMouseStart, "TForm_Nembrix::MseMoved    0",
        "ComputeClass::MinimumDistanceConsideringAllObjects    1", "ComputeClass::endofmousemove    0",
        kMouseStop + "5", "TForm_Nembrix::Export1Click    0"}},
      {"two ticks, then a move",
       {{kTimer, 0}, {kTimerEnd, 1}, {kTimer, 0}, {"X::y", 1}, {kTimerEnd, 1}, {kMouse, 0}, {kMouseEnd, 1}},
       {kTimerStart, "TForm_Nembrix::TimerEvent    0", "ComputeClass::endoftimer    1", kTimerStop + "2", kMouseStart,
        "TForm_Nembrix::MseMoved    0", "ComputeClass::endofmousemove    1", kMouseStop + "1"}},
      {"a move cut short by the end of the trace",
       {{kMouse, 0}, {"X::y", 1}},
       {kMouseStart, "TForm_Nembrix::MseMoved    0", "X::y    1", kMouseStop + "1"}},
  };
  // The case name is printed with any failure so the failing trace can be told apart.
  for (const TraceCase& c : cases) EXPECT_EQ(lines(fileOf(c.entries)), c.expected) << c.name;
}

// The header is out[0], and out[1] through out[1000] are the 1000 lines kept from the run,
// MseMoved and 999 X::y, so out[1001] must be something else.
TEST(TraceFile, AMoveWithoutItsEndMarkerIsCutAtAThousandLines) {
  std::vector<std::pair<const char*, int32_t>> e = {{kMouse, 0}};
  for (int i = 0; i < 1500; ++i) e.push_back({"X::y", 1});
  const std::vector<std::string> out = lines(fileOf(e));
  ASSERT_GE(out.size(), 1001u);
  EXPECT_EQ(out[0], kMouseStart);
  EXPECT_EQ(out[1000], "X::y    1");
  EXPECT_NE(out[1001], "X::y    1");
}

// A count equal to TraceCapacity is taken as a full ring and yields an empty file.
TEST(TraceFile, AFullRingGivesAnEmptyFile) {
  static const char* names[1] = {"A::a"};
  static int32_t depths[1] = {0};
  EXPECT_EQ(TraceFileText(names, depths, TraceCapacity), "");
}

// The first write asks for a path and sets TraceSaved; the second reuses the path and rewrites the
// whole ring, now 3 + 1 = 4 entries.
TEST_F(TraceTest, KeyCAsksForTheFileOnceThenOverwrites) {
  TempDir dir;
  const std::string path = dir.file("tracer.txt");
  outer();
  Ui().ExpectSaveDialog(path);
  EXPECT_TRUE(WriteTraceFile());
  EXPECT_EQ(lines(readFile(path)),
            (std::vector<std::string>{"Sample::outer    0", "Sample::inner    1", "Sample::inner    1"}));
  EXPECT_EQ(TraceSaved, 1);
  inner();
  EXPECT_TRUE(WriteTraceFile());  // no dialog this time
  EXPECT_EQ(lines(readFile(path)).size(), 4u);
  EXPECT_TRUE(Ui().AllAnswered());
}

// An empty path from the dialog counts as cancelled: nothing is written and TraceSaved stays 0.
TEST_F(TraceTest, KeyCWithACancelledDialogWritesNothing) {
  Ui().ExpectSaveDialog("");
  EXPECT_FALSE(WriteTraceFile());
  EXPECT_EQ(TraceSaved, 0);
}

// With tracing off, every key returns at once: WriteTraceFile reports true without a dialog, and
// the ring keeps its 3 entries.
TEST_F(TraceTest, DeveloperKeysDoNothingWhileTracingIsOff) {
  outer();
  TraceOff = 1;
  EXPECT_TRUE(WriteTraceFile());  // no dialog: a scripted interface would fail the test
  ToggleStateDumps();
  ClearTraceRing();
  EXPECT_EQ(StateDumpOn, 0);
  EXPECT_EQ(Ui().Beeps(), 0);
  EXPECT_EQ(TraceIndex, 3);
  EXPECT_TRUE(Ui().Calls().empty());
}

// The beep count adds up across calls: 10 on switching on, then 1 more on switching off.
TEST_F(TraceTest, KeyTSwitchesStateDumpsWithTenBeepsOnAndOneOff) {
  ToggleStateDumps();
  EXPECT_EQ(StateDumpOn, 1);
  EXPECT_EQ(Ui().Beeps(), 10);
  ToggleStateDumps();
  EXPECT_EQ(StateDumpOn, 0);
  EXPECT_EQ(Ui().Beeps(), 11);
}

using StateDumpTest = nembrix::testing::NembrixTest;

// The file is filled first so the test shows that Assign replaces it rather than appending.
TEST_F(StateDumpTest, ReplacesTheFileWithTheFlagsAndClickStates) {
  TempDir dir;
  const std::string path = dir.file("trackbegin.txt");
  nembrix::testing::writeFile(path, std::string(5000, 'x'));
  TForm_Nembrix& f = Main();
  f.drawline = 1;
  f.routprofsemiauto = 1;
  f.offsetauto = 1;
  f.tracecnt = 12;
  f.objnum = 345;
  ExecuterClass dump;
  dump.ClickStates[0] = 1;
  dump.ClickStates[62] = 1;
  dump.DumpFileName = path;
  dump.Assign();
  const std::vector<std::string> out = lines(readFile(path));
  ASSERT_EQ(out.size(), 98u);
  const std::pair<int, std::string> expected[] = {
      {0, "breakseg         0"},
      {8, "drawline         1"},
      {14, "routprofsemiauto 1"},
      {15, "tracecnt         12"},
      {16, "objnum           345"},
      {24, "snapintersection 0"},
      {33, "offsetauto       1"},
      {34, std::string(46, '~')},
      {35, "FirstLinePoint            1"},
      {36, "SecondLinePoint           0"},
      {89, "EraseRoutObject           0"},
      {97, "OffsetAutoWindow          1"},
  };
  for (const auto& [line, text] : expected) EXPECT_EQ(out[line], text) << "line " << line;
  // Flag names are padded to 17 columns, so index 16 is a space and the value starts at index 17.
  for (int i = 0; i < 34; ++i) {
    EXPECT_EQ(out[i][16], ' ') << "the name is filled to 17 columns, line " << i;
    EXPECT_NE(out[i][17], ' ') << "the value follows at column 18, line " << i;
  }
  // Each click line is a name padded to 26 columns plus a one-digit state.
  for (int i = 35; i < 98; ++i) EXPECT_EQ(out[i].size(), 27u) << "line " << i;
}

// Both the empty name and the unreachable folder are skipped without any call to the interface.
TEST_F(StateDumpTest, ADumpToAFileThatCannotBeWrittenIsSkippedSilently) {
  ExecuterClass dump;
  dump.DumpFileName = "";
  dump.Assign();
  dump.DumpFileName = "/nonexistent-folder/x/ESCbegin.txt";
  dump.Assign();
  EXPECT_TRUE(Ui().Calls().empty());
}

// Even with ClickStates[5] set on ExecuterObject, a key dump writes 0 for every click state.
TEST_F(StateDumpTest, AKeyDumpHasEveryClickStateZero) {
  TempDir dir;
  ExecuterObject.ClickStates[5] = 1;
  DumpKeyState(dir.file("ESCbegin.txt"));
  const std::vector<std::string> out = lines(readFile(dir.file("ESCbegin.txt")));
  ASSERT_EQ(out.size(), 98u);
  for (int i = 35; i < 98; ++i) EXPECT_EQ(out[i].back(), '0') << i;
}

}  // namespace
