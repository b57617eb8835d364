// File > Merge as a person uses it, and the library pieces of the text and
// symbol tools: the part of another drawing file put in front of the routs or
// after them, placed by two clicks or a typed translation, undone in one step;
// files that cannot be taken whole are refused and change nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "cam/core/gcode_writer.h"
#include "cam/core/rout_script.h"
#include "files/cad_tables.h"
#include "files/core/cad_format.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

const char kWhere[] = "Merged Object at Beginning of Rout.";
const char kCorrupted[] = "File Corrupted !  ";
const char kNotOpen[] = "File not open.";
const char kTooLarge[] = "The drawing cannot take this file";

DrawingObject LineRecord(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawingObject r = BlankRecord;
  r.Type = Line;
  r.X1 = x1, r.Y1 = y1, r.X2 = x2, r.Y2 = y2;
  return r;
}

DrawingObject PointRecord(int32_t x, int32_t y, int32_t tap) {
  DrawingObject r = BlankRecord;
  r.Type = Point;
  r.X1 = r.X2 = x, r.Y1 = r.Y2 = y;
  r.ThreadType = tap;
  return r;
}

DrawingObject CircleRecord(int32_t cx, int32_t cy, int32_t radius) {
  DrawingObject r = BlankRecord;
  r.Type = Circle;
  r.X3 = cx, r.Y3 = cy, r.Radius = radius, r.EndAngle = 1296000;
  r.X1 = r.X2 = cx + radius, r.Y1 = r.Y2 = cy;
  return r;
}

DrawingObject Moved(DrawingObject o, int32_t dx, int32_t dy) {
  o.X1 += dx, o.X2 += dx, o.Y1 += dy, o.Y2 += dy;
  if (o.Type == Circle) o.X3 += dx, o.Y3 += dy;
  return o;
}

// A drawing file holding the objects, the rout elements and one link per object.
void WriteDrawing(const std::string& path, const std::vector<DrawingObject>& objects,
                  const std::vector<DrawingObject>& routs, const std::vector<int32_t>& links) {
  cadfile::CadDrawing d;
  d.Objects = objects, d.Routs = routs, d.Links = links;
  ASSERT_EQ(cadfile::WriteCadFile(path, d), cadfile::CadError::None);
}

// Lines 1 to 8 as given, followed by their checksum: a file that verifies.
std::string WithChecksum(const std::string& lines) {
  return lines + std::to_string(cadfile::CadChecksum(lines));
}

class MergeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Main().Canvas()->SetSize(1000, 700, draw::Background());
    Main().DrillDiameter = 0.3175, Main().DepthOfCut = 0.4;
  }
  void TearDown() override {
    if (Main().InputTranslationOn) Main().InputTranslation1->Click();
    Main().KeepOutOn = 0;
    EngineTest::TearDown();
  }

  // The open drawing: line A routed as element 0, circle B not routed; the
  // state an undo goes back to.
  void BuildOpenDrawing() {
    a = AddLine(100, 100, 200, 100);
    b = Add(Circle, 300, 300, 340, 300);
    Route(a);
    DrawObject.Undo();
  }

  // The merged file: line C routed as its element 0, point D (tap 4) not routed.
  const DrawingObject C = LineRecord(14400, 28800, 28800, 28800);
  const DrawingObject D = PointRecord(20000, 40000, 4);
  std::string WriteMergedFile() {
    const std::string path = dir.file("part.cad");
    WriteDrawing(path, {C, D}, {C}, {0, -1});
    return path;
  }

  void Merge(const std::string& path, int answer) {
    Ui().ExpectOpenDialog(path);
    Ui().ExpectMessageBox(answer, kWhere);
    Main().Merge1->Click();
  }

  // Everything a merge may change, the tables as the drawing file writes them.
  struct State {
    std::string file;
    std::vector<int> selected;
    int32_t before, insertAt;
    bool operator==(const State&) const = default;
  };
  static State Now() {
    const TForm_Nembrix& m = Main();
    State s;
    bool written = false;
    cadfile::FormatCadFile(cadfile::CadDrawingFromTables(cadfile::CadHeader{}, m.objnum, m.tracecnt), s.file, written);
    for (int32_t i = 0; i < std::min(m.objnum + 2, Capacity); ++i) s.selected.push_back(SelectedFlags[i]);
    s.before = m.RoutCountBeforeMerge, s.insertAt = m.MergeRoutInsertIndex;
    return s;
  }

  static std::vector<int> Selection() {
    std::vector<int> s;
    for (int32_t i = 0; i < Main().objnum; ++i) s.push_back(SelectedFlags[i]);
    return s;
  }
  static std::vector<int> Links() {
    std::vector<int> l;
    for (int32_t i = 0; i < Main().objnum; ++i) l.push_back(InRoutFlags[i] ? RoutNumbers[i] : -1);
    return l;
  }

  int32_t a = -1, b = -1;
  TempDir dir;
};

// The merged part comes in at its file's coordinates, in front of the routs or
// after them, selected; the placement by two clicks moves it and its rout
// element; one undo gives the drawing back; saved and opened again it is whole.
TEST_F(MergeTest, MergeInFrontOrAfterThenPlaceByTwoClicks) {
  struct Case {
    const char* name;
    int answer;
    std::vector<int> order;  // 0 A, 1 B, 2 C, 3 D
    std::vector<int> routOrder;
    std::vector<int> links;
    std::vector<int> selected;
    int32_t insertAt;
  };
  const Case cases[] = {
      {"in front", IDYES, {2, 3, 0, 1}, {2, 0}, {0, -1, 1, -1}, {1, 1, 0, 0}, 1},
      {"after", IDNO, {0, 1, 2, 3}, {0, 2}, {0, -1, 1, -1}, {0, 0, 1, 1}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    m.SetCaption("Nembrix : open.cad");
    m.CurrentFileName = "open.cad";
    BuildOpenDrawing();
    m.markDrawingSaved();
    const Drawing before = Current();
    const DrawingObject all[] = {ObjectArray[a], ObjectArray[b], C, D};

    Merge(WriteMergedFile(), c.answer);
    ASSERT_EQ(m.objnum, 4);
    ASSERT_EQ(m.tracecnt, 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ObjectArray[i], all[c.order[size_t(i)]]) << i;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(RoutArray[i], all[c.routOrder[size_t(i)]]) << i;
    EXPECT_EQ(Links(), c.links);
    EXPECT_EQ(Selection(), c.selected);
    EXPECT_EQ(m.RoutCountBeforeMerge, 1);
    EXPECT_EQ(m.MergeRoutInsertIndex, c.insertAt);
    EXPECT_EQ(ComputeObject.integritycheck(), 0);
    EXPECT_EQ(Tip(), "TIP : 'click to define INITIAL location for MERGE objects'");
    EXPECT_EQ(m.mergesel + m.copyseg + m.oriset + m.drawline, 4);
    // The merge is not a save: the file and title stay, the drawing counts as changed.
    EXPECT_EQ(m.Caption(), "Nembrix : open.cad");
    EXPECT_EQ(m.CurrentFileName, "open.cad");
    EXPECT_TRUE(m.drawingmodifiedfunc());

    clickAt(400, 400);
    EXPECT_EQ(Tip(), "TIP : 'click to define FINAL location for MERGE OBJECT(s)'");
    moveTo(450, 420);
    clickAt(500, 460);
    const int32_t dx = Units(500) - Units(400), dy = Units(460) - Units(400);
    for (int i = 0; i < 4; ++i) {
      const int which = c.order[size_t(i)];
      EXPECT_EQ(ObjectArray[i], which >= 2 ? Moved(all[which], dx, dy) : all[which]) << i;
    }
    for (int i = 0; i < 2; ++i) {
      const int which = c.routOrder[size_t(i)];
      EXPECT_EQ(RoutArray[i], which >= 2 ? Moved(all[which], dx, dy) : all[which]) << i;
    }
    EXPECT_EQ(Selection(), std::vector<int>(4, 0));
    EXPECT_EQ(m.mergesel + m.copyseg + m.pasteseg + m.oriset + m.drawline, 0);
    EXPECT_EQ(ComputeObject.integritycheck(), 0);
    const Drawing placed = Current();

    // Saved and opened again, the merged drawing comes back whole.
    const std::string saved = dir.file(std::string(c.name) + ".cad");
    Ui().ExpectSaveDialog(saved);
    m.Save1->Click();
    Ui().ExpectOpenDialog(saved);
    m.Open1->Click();
    EXPECT_EQ(Current().objects, placed.objects);
    EXPECT_EQ(Current().routs, placed.routs);
    EXPECT_EQ(Links(), c.links);

    // Merge and placement are one undo step.
    m.varinitnewcadobjects();
    BuildOpenDrawing();
    Merge(WriteMergedFile(), c.answer);
    clickAt(400, 400);
    clickAt(500, 460);
    m.Undo2->Click();
    EXPECT_EQ(Current(), before);
  }
}

// Typed in the Input Parameters box, the translation moves the merged part
// at once; an entry that is no number leaves it where its file put it.
TEST_F(MergeTest, TypedTranslationPlacesTheMergedPart) {
  TForm_Nembrix& m = Main();
  m.InputTranslation1->Click();
  BuildOpenDrawing();
  const Drawing before = Current();
  Merge(WriteMergedFile(), IDYES);
  TForm_InputParameter& box = *Form_InputParameter;
  EXPECT_TRUE(box.Visible());
  EXPECT_FALSE(m.Enabled());
  EXPECT_EQ(Tip(), "TIP : 'Enter x and y TRANSLATION in Input Parameter Box'");
  box.Edit_X1->SetText("2.5");
  box.Edit_X2->SetText("-1");
  box.Butn_Continue->Click();
  EXPECT_FALSE(box.Visible());
  EXPECT_TRUE(m.Enabled());
  EXPECT_EQ(ObjectArray[0], Moved(C, 14173, -5669));
  EXPECT_EQ(ObjectArray[1], Moved(D, 14173, -5669));
  EXPECT_EQ(RoutArray[0], Moved(C, 14173, -5669));
  EXPECT_EQ(RoutArray[1], before.routs[0]);
  EXPECT_EQ(ObjectArray[2], before.objects[size_t(a)]);
  EXPECT_EQ(m.mergesel + m.copyseg + m.pasteseg + m.copysegsel, 0);
  m.Undo2->Click();
  EXPECT_EQ(Current(), before);

  Merge(WriteMergedFile(), IDNO);
  box.Edit_X1->SetText("two");
  Ui().ExpectMessageBox(IDOK, "Translation values outside limits or Entry Invalid.");
  box.Butn_Continue->Click();
  EXPECT_FALSE(box.Visible());
  EXPECT_TRUE(m.Enabled());
  ASSERT_EQ(m.objnum, 4);
  EXPECT_EQ(ObjectArray[2], C);
  EXPECT_EQ(ObjectArray[3], D);
  EXPECT_EQ(m.mergesel + m.copyseg, 0);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
}

// Escape, closing the box, or a new Merge accept a pending placement where it
// stands; a cancelled dialog or question leaves the command cancelled only.
TEST_F(MergeTest, PendingPlacementIsAcceptedWhereItStands) {
  TForm_Nembrix& m = Main();
  BuildOpenDrawing();
  const std::string part = WriteMergedFile();
  Merge(part, IDNO);
  const int32_t undoSlot = m.UndoSlot;
  key(27);
  EXPECT_EQ(Tip(), "TIP : 'select a MENU Command'");
  EXPECT_EQ(m.objnum, 4);
  EXPECT_EQ(ObjectArray[2], C);
  EXPECT_EQ(Selection(), std::vector<int>(4, 0));
  EXPECT_NE(m.UndoSlot, undoSlot) << "Escape pushes the undo step";

  m.InputTranslation1->Click();
  Merge(part, IDNO);
  Form_InputParameter->Close();
  EXPECT_TRUE(m.Enabled());
  EXPECT_EQ(m.objnum, 6);
  EXPECT_EQ(ObjectArray[5], D);
  EXPECT_EQ(m.mergesel, 0);

  // Pending, then Merge again: the dialog cancelled or the question answered Cancel.
  for (const bool atQuestion : {false, true}) {
    SCOPED_TRACE(atQuestion ? "question" : "dialog");
    Merge(part, IDYES);
    Form_InputParameter->Close();  // typed translation: the box is up
    ASSERT_EQ(m.mergesel, 0);
    m.InputTranslation1->Click();
    Merge(part, IDYES);
    EXPECT_EQ(m.MergeRoutInsertIndex, 1);
    const int32_t count = m.objnum;
    Ui().ExpectOpenDialog(atQuestion ? part : "");
    if (atQuestion) Ui().ExpectMessageBox(IDCANCEL, kWhere);
    m.Merge1->Click();
    EXPECT_EQ(m.objnum, count);
    EXPECT_EQ(m.mergesel, 0);
    EXPECT_EQ(m.MergeRoutInsertIndex, -1);
    EXPECT_EQ(Selection(), std::vector<int>(size_t(count), 0));
    EXPECT_EQ(ComputeObject.integritycheck(), 0);
    m.InputTranslation1->Click();
  }
}

// A file that cannot be taken whole is refused with its message and the
// drawing, its links and the merge bookkeeping stay exactly as they were.
TEST_F(MergeTest, RefusedFilesChangeNothing) {
  const std::string good = WriteMergedFile();
  const std::string sound = readFile(good);
  const std::string lines = sound.substr(0, sound.rfind('\n') + 1);
  struct Hostile {
    const char* name;
    std::string content;  // empty: no such file
    const char* message;
  };
  const Hostile cases[] = {
      {"missing", "", kNotOpen},
      {"link changed after the save", [&] {
         std::string s = sound;
         s.replace(s.find("8888888 \r\n0 "), 12, "8888888 \r\n1 ");
         return s;
       }(), kCorrupted},
      {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), kCorrupted},
      {"short record", WithChecksum("4 0.635 -1 38 22 0 111216 -1\n1111111 \n3 0 0 5669\n7777777 \n8888888 \n9999999 \n"),
       kCorrupted},
      {"coordinate past 32 bits",
       WithChecksum("4 0.635 -1 38 22 0 111216 -1\n1111111 \n3 0 0 3000000000 0 0.3 0.4\n7777777 \n8888888 \n-1 \n9999999 \n"),
       kCorrupted},
      {"more links than objects", WithChecksum(lines.substr(0, lines.find("9999999")) + "-1 \n9999999 \n"), kCorrupted},
      {"link to a rout the file lacks",
       WithChecksum("4 0.635 -1 38 22 0 111216 -1\n1111111 \n3 0 0 50 0 0.3 0.4\n7777777 \n8888888 \n0 \n9999999 \n"),
       kCorrupted},
      {"rout of another kind",
       WithChecksum("4 0.635 -1 38 22 0 111216 -1\n1111111 \n3 0 0 50 0 0.3 0.4\n7777777 \n6 0 0 0.3 0.4 0\n8888888 \n0 "
                    "\n9999999 \n"),
       kCorrupted},
  };
  TForm_Nembrix& m = Main();
  BuildOpenDrawing();
  m.RoutCountBeforeMerge = 1;
  const State before = Now();
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file(std::string(c.name) + ".cad");
    if (!c.content.empty()) writeFile(path, c.content);
    Ui().ExpectOpenDialog(path);
    Ui().ExpectMessageBox(IDOK, c.message);
    m.Merge1->Click();
    EXPECT_TRUE(Ui().AllAnswered());
    const vcl::testing::UiRecord& box = Ui().Calls().back();
    EXPECT_EQ(box.caption, "      Warning !");
    if (std::string(c.message) == kCorrupted) {
      EXPECT_EQ(box.text, kCorrupted + path);
    }
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(m.mergesel, 0);
  }
}

// A merge that would pass the capacity of either table is refused whole.
TEST_F(MergeTest, MergePastTheCapacityIsRefused) {
  TForm_Nembrix& m = Main();
  const std::string part = WriteMergedFile();  // two objects, one rout element
  for (const bool routs : {false, true}) {
    SCOPED_TRACE(routs ? "rout table" : "object table");
    m.varinitnewcadobjects();
    // Room for one object too few, or a full rout table.
    m.objnum = routs ? Capacity - 2 : Capacity - 1;
    for (int32_t i = 0; i < m.objnum; ++i) ObjectArray[i] = LineRecord(i, 0, i, 100);
    if (routs) {
      for (int32_t i = 0; i < Capacity; ++i) RoutArray[i] = LineRecord(i, 0, i, 100);
      m.tracecnt = Capacity;
    }
    const State before = Now();
    Ui().ExpectOpenDialog(part);
    Ui().ExpectMessageBox(IDOK, kTooLarge);
    m.Merge1->Click();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(m.mergesel, 0);
  }
}

// A drawing at the full size the file allows, 100,000 objects each with its
// rout element, goes through Save As, New and Open whole; merged into itself
// it is refused and nothing changes; merged into a new drawing it just fits.
TEST_F(MergeTest, FullDrawingSavedReopenedAndMergedIntoItself) {
  TForm_Nembrix& m = Main();
  m.varinitnewcadobjects();
  for (int32_t i = 0; i < Capacity; ++i) {
    const int32_t x = (i % 1000) * 100, y = (i / 1000) * 100;
    const DrawingObject o = i % 3 == 0   ? LineRecord(x, y, x + 50, y + 50)
                            : i % 3 == 1 ? CircleRecord(x, y, 40)
                                         : PointRecord(x, y, i % 19);
    ObjectArray[i] = o;
    // Routed back to front: the links are not just the identity.
    RoutArray[Capacity - 1 - i] = o;
    InRoutFlags[i] = 1;
    RoutNumbers[i] = Capacity - 1 - i;
  }
  m.objnum = m.tracecnt = Capacity;
  const State full = Now();
  const std::string path = dir.file("full.cad");
  Ui().ExpectSaveDialog(path);
  m.Save1->Click();
  ASSERT_FALSE(m.drawingmodifiedfunc());

  m.New1->Click();
  ASSERT_EQ(m.objnum, 0);
  Ui().ExpectOpenDialog(path);
  m.Open1->Click();
  ASSERT_EQ(m.objnum, Capacity);
  ASSERT_EQ(m.tracecnt, Capacity);
  EXPECT_EQ(Now(), full);

  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDOK, kTooLarge);
  m.Merge1->Click();
  EXPECT_EQ(Now(), full);
  EXPECT_EQ(m.mergesel, 0);
  EXPECT_FALSE(m.drawingmodifiedfunc());

  // Into a new drawing the whole file fits, its links as they were; once
  // more on top of it is refused.
  m.New1->Click();
  Merge(path, IDNO);
  key(27);  // the placement is accepted where the file put it
  ASSERT_EQ(m.objnum, Capacity);
  ASSERT_EQ(m.tracecnt, Capacity);
  EXPECT_EQ(Now().file, full.file);
  const State merged = Now();
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDOK, kTooLarge);
  m.Merge1->Click();
  EXPECT_EQ(Now(), merged);
}

// Merged in front, the part is machined first: the program goes to the
// merged line's start before any other rout.
TEST_F(MergeTest, GCodeOfAFrontMergeCutsTheMergedPartFirst) {
  TForm_Nembrix& m = Main();
  BuildOpenDrawing();
  Merge(WriteMergedFile(), IDYES);
  key(27);
  std::vector<DrawingObject> routs;
  for (int32_t i = 0; i < m.tracecnt; ++i) routs.push_back(RoutArray[i]);
  std::vector<int32_t> codes(routs.size());
  cam::ComputeChainCodes(routs, -1, codes);
  const cam::ScriptResult script = cam::MillingRoutScript(routs, codes, cam::PassSettings{});
  const std::string program = cam::TranslateRoutScript(script.Text, cam::GCodeSettings{}, cam::Machine::Mill);
  const size_t firstMove = program.find("G00 X");
  ASSERT_NE(firstMove, std::string::npos);
  EXPECT_EQ(program.substr(firstMove, program.find('\n', firstMove) - firstMove), "G00 X25.400000 Y50.800000");
}

// ---------------------------------------------------------------- appendfunc

// The library piece: line L routed as its element 0, point P (tap 3) not routed.
const DrawingObject L = LineRecord(10, 20, 30, 40);
const DrawingObject P = PointRecord(5, 5, 3);

// L and P at 200 % moved by (100, -50), with the current drill and a depth.
DrawingObject Changed(const DrawingObject& o, double depth) {
  DrawingObject r = o.Type == Line ? LineRecord(120, -10, 160, 30) : PointRecord(110, -40, 3);
  r.DrillDiameter = 0.47625;
  r.Depth = depth;
  return r;
}

struct AppendCase {
  const char* name;
  int insertMode;
  bool notRouted, keepOut;
  // The objects after the call: 'E' the open drawing's line, 'L', 'P' the piece's.
  std::string order;
  std::string routOrder;
  std::vector<int> links;
  double depth;
  int32_t insertAt;
};

constexpr double kKeptOut = -1000000.0;
const AppendCase kAppendCases[] = {
    {"AppendRouted", 0, false, false, "ELP", "EL", {0, 1, -1}, 0.25, -1},
    {"AppendNotRouted", 0, true, false, "ELP", "E", {0, -1, -1}, 0.25, -1},
    {"AppendNotRoutedKeptOut", 0, true, true, "ELP", "E", {0, -1, -1}, kKeptOut, -1},
    {"AppendRoutedIgnoresKeepOut", 0, false, true, "ELP", "EL", {0, 1, -1}, 0.25, -1},
    {"InsertRouted", 1, false, false, "LPE", "LE", {0, -1, 1}, 0.25, 1},
    {"InsertNotRouted", 1, true, false, "LPE", "E", {-1, -1, 0}, 0.25, -1},
    {"InsertNotRoutedKeptOut", 1, true, true, "LPE", "E", {-1, -1, 0}, kKeptOut, -1},
};

class AppendTest : public MergeTest, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(AppendTest, PieceLandsAsTheModeSays) {
  const AppendCase& c = GetParam();
  TForm_Nembrix& m = Main();
  const int32_t e = AddLine(100, 100, 200, 100);
  Route(e);
  const DrawingObject E = ObjectArray[e];
  SelectedFlags[e] = 1;
  m.DrillDiameter = 0.47625, m.DepthOfCut = 0.25, m.KeepOutOn = c.keepOut;
  const std::string path = dir.file("piece.cad");
  WriteDrawing(path, {L, P}, {L}, {0, -1});

  ASSERT_TRUE(m.appendfunc(path, 200, c.insertMode, true, m.MergeRoutInsertIndex, 100, -50, c.notRouted));
  auto record = [&](char name) { return name == 'E' ? E : Changed(name == 'L' ? L : P, c.depth); };
  ASSERT_EQ(m.objnum, int32_t(c.order.size()));
  ASSERT_EQ(m.tracecnt, int32_t(c.routOrder.size()));
  for (size_t i = 0; i < c.order.size(); ++i) {
    EXPECT_EQ(ObjectArray[int32_t(i)], record(c.order[i])) << i;
    EXPECT_EQ(SelectedFlags[i], c.order[i] != 'E') << i;
  }
  for (size_t i = 0; i < c.routOrder.size(); ++i) {
    DrawingObject want = record(c.routOrder[i]);
    if (c.routOrder[i] == 'L') want.Depth = 0.25;
    EXPECT_EQ(RoutArray[int32_t(i)], want) << i;
  }
  EXPECT_EQ(Links(), c.links);
  EXPECT_EQ(m.MergeRoutInsertIndex, c.insertAt);
  EXPECT_EQ(m.RoutCountBeforeMerge, 1);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
  EXPECT_EQ(m.mergesel, 0) << "the caller starts the placement";
}

INSTANTIATE_TEST_SUITE_P(Modes, AppendTest, ::testing::ValuesIn(kAppendCases),
                         [](const ::testing::TestParamInfo<AppendCase>& i) { return std::string(i.param.name); });

// A text of two pieces inserted in front, the later piece first: every piece
// selected, the routs of both in front, and the placement moves them all.
TEST_F(MergeTest, SeriesInFrontIsPlacedAsOne) {
  TForm_Nembrix& m = Main();
  const int32_t e = AddLine(100, 100, 200, 100);
  Route(e);
  const DrawingObject E = ObjectArray[e];
  DrawObject.Undo();
  const Drawing before = Current();
  const std::string first = dir.file("first.cad"), second = dir.file("second.cad");
  const DrawingObject p1 = LineRecord(0, 0, 100, 0), p2 = CircleRecord(50, 50, 20);
  const DrawingObject q1 = LineRecord(200, 0, 300, 0), q2 = LineRecord(300, 0, 300, 100);
  WriteDrawing(first, {p1, p2}, {}, {-1, -1});
  WriteDrawing(second, {q1, q2}, {q2, q1}, {1, 0});

  ASSERT_TRUE(m.appendfunc(first, 100, 1, true, m.MergeRoutInsertIndex, 0, 0, false));
  EXPECT_EQ(m.MergeRoutInsertIndex, -1);
  Ui().ExpectMessageBox(IDOK, kNotOpen);
  EXPECT_FALSE(m.appendfunc(dir.file("missing.cad"), 100, 1, false, m.MergeRoutInsertIndex, 0, 0, false));
  ASSERT_TRUE(m.appendfunc(second, 100, 1, false, m.MergeRoutInsertIndex, 0, 0, false));
  EXPECT_EQ(m.MergeRoutInsertIndex, 2);
  ASSERT_EQ(m.objnum, 5);
  const std::vector<DrawingObject> objects(&ObjectArray[0], &ObjectArray[0] + 5);
  auto current = [](DrawingObject o) {
    o.DrillDiameter = Main().DrillDiameter, o.Depth = Main().DepthOfCut;
    return o;
  };
  EXPECT_EQ(objects, (std::vector<DrawingObject>{current(q1), current(q2), current(p1), current(p2), E}));
  EXPECT_EQ(Selection(), (std::vector<int>{1, 1, 1, 1, 0}));
  EXPECT_EQ(Links(), (std::vector<int>{1, 0, -1, -1, 2}));
  EXPECT_EQ(ComputeObject.integritycheck(), 0);

  m.InputTranslation1->Click();
  m.mergefunc();
  Form_InputParameter->Edit_X1->SetText("1");
  Form_InputParameter->Edit_X2->SetText("");
  Form_InputParameter->Butn_Continue->Click();
  const int32_t cm = 5669;
  EXPECT_EQ(ObjectArray[0], Moved(current(q1), cm, 0));
  EXPECT_EQ(ObjectArray[3], Moved(current(p2), cm, 0));
  EXPECT_EQ(ObjectArray[4], E);
  EXPECT_EQ(RoutArray[0], Moved(current(q2), cm, 0));
  EXPECT_EQ(RoutArray[1], Moved(current(q1), cm, 0));
  EXPECT_EQ(RoutArray[2], E);
  m.Undo2->Click();
  EXPECT_EQ(Current(), before);
}

// The callers' mistakes read nothing and say nothing; a piece too large for
// the coordinates or the tables is refused with its message.
TEST_F(MergeTest, RefusedPiecesChangeNothing) {
  TForm_Nembrix& m = Main();
  BuildOpenDrawing();
  const std::string path = dir.file("piece.cad");
  WriteDrawing(path, {L, P}, {L}, {0, -1});
  const State before = [&] {
    m.RoutCountBeforeMerge = m.tracecnt;
    return Now();
  }();
  EXPECT_FALSE(m.appendfunc(path, 100, 2, true, -1, 0, 0, false));
  EXPECT_FALSE(m.appendfunc(path, 0, 0, true, -1, 0, 0, false));
  Ui().ExpectMessageBox(IDOK, "outside the coordinates");
  EXPECT_FALSE(m.appendfunc(path, 100, 0, true, -1, 2147483640, 0, false));
  Ui().ExpectMessageBox(IDOK, kCorrupted);
  writeFile(path, "3 0 0 1 1 0.3 0.4\n");
  EXPECT_FALSE(m.appendfunc(path, 100, 1, true, -1, 0, 0, false));
  EXPECT_EQ(Now(), before);

  m.objnum = Capacity - 1;
  WriteDrawing(path, {L, P}, {L}, {0, -1});
  const State full = Now();
  Ui().ExpectMessageBox(IDOK, kTooLarge);
  EXPECT_FALSE(m.appendfunc(path, 100, 0, true, -1, 0, 0, false));
  EXPECT_EQ(Now(), full);
}

}  // namespace
}  // namespace nembrix::testing
