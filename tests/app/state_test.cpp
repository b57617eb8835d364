// The main window's start state, its colour mapping and the two resets for a
// new drawing and for a drawing about to be read from a file.
#include <clocale>
#include <filesystem>
#include <functional>
#include <memory>
#include <type_traits>

#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/convcl.h"
#include "tests/support/harness.h"
#include "vcl/sysutils.h"

namespace nembrix::testing {
namespace {

// A second main window built while the test runs; the harness's window is the
// main window again afterwards.
class FreshWindow {
 public:
  // Stores the global main-window pointer before the second window is built. previous_ is declared
  // before window_, so it is initialised first and still holds the harness's window when
  // make_unique runs.
  FreshWindow() : previous_(Form_Nembrix), window_(std::make_unique<TForm_Nembrix>()) {}
  // Destroys the second window before pointing the global back, so the code after the scope only
  // ever sees the harness's window again.
  ~FreshWindow() {
    window_.reset();
    Form_Nembrix = previous_;
  }
  TForm_Nembrix& operator*() { return *window_; }
  TForm_Nembrix* operator->() { return window_.get(); }

 private:
  TForm_Nembrix* previous_;
  std::unique_ptr<TForm_Nembrix> window_;
};

// Points the installation folder at `folder` for one scope.
class InstallFolderAt {
 public:
  // Sets the data-folder override when built and clears it with a null pointer when destroyed, so
  // the lookup goes back to normal even when expectations inside the scope fail.
  explicit InstallFolderAt(const std::string& folder) { vcl::SetDataFolderOverride(&folder); }
  ~InstallFolderAt() { vcl::SetDataFolderOverride(nullptr); }
};

// Pairs a field's printed name with a reader that widens the field to double, so one table covers
// integer, flag, floating and array-element fields alike.
struct FieldCase {
  const char* name;
  std::function<double(const NembrixFields&)> get;
};
// Stringises the expression for the failure message and builds the reader from it. For example,
// FIELD(ZoomHistory[9].Zoom) is named "ZoomHistory[9].Zoom" and returns m.ZoomHistory[9].Zoom as a
// double.
#define FIELD(expr) {#expr, [](const NembrixFields& m) { return double(m.expr); }}

// Fields later subsystems rely on. Their values live in the initialisers of
// NembrixFields only; what they do shows in the tests of the shipped settings
// file, the start ticks and the resets.
const FieldCase kStartFields[] = {
    FIELD(objnum), FIELD(tracecnt), FIELD(MergeRoutInsertIndex), FIELD(UndoSlot),
    FIELD(NearestRoutObjectDistance), FIELD(RotateObjectIndex), FIELD(PropertiesObjectIndex), FIELD(Marker1X),
    FIELD(Marker2Y), FIELD(ProtrusionValue), FIELD(ProtrusionWidth), FIELD(ZoomFactor),
    FIELD(LastMoveZoomFactor), FIELD(ZoomHistory[9].Zoom), FIELD(PixelsPerCm), FIELD(CmPerPixel),
    FIELD(WorkWidth), FIELD(WorkHeight), FIELD(GridSpacing), FIELD(GridVisible), FIELD(StartupRepaintPhase),
    FIELD(snapon), FIELD(snapcenter), FIELD(snapmidpoint), FIELD(snapendpoint), FIELD(snapnearest),
    FIELD(snapgrid), FIELD(snappoint), FIELD(SavedSnapFlags[0]), FIELD(SavedSnapFlags[3]),
    FIELD(SavedSnapFlags[4]), FIELD(DuplicateOn), FIELD(InputRotationOn), FIELD(InputTranslationOn),
    FIELD(TwoPointsTangentOn), FIELD(StatusLinesVisible), FIELD(OptionPanelVisible), FIELD(SmoothEdgesOn),
    FIELD(KeepOutOn), FIELD(RoutPenWidth), FIELD(DrawPenWidth), FIELD(CanvasTraceWidthCoefficient),
    FIELD(ArrowLength), FIELD(SavedPenColor), FIELD(ShowRout), FIELD(ShowRoutArrow), FIELD(CanvasDrawingColor),
    FIELD(PrintFileName), FIELD(PointSnapTolerance), FIELD(ParabolaDiscriminantTolerance),
    FIELD(ArcDiscriminantTolerance), FIELD(IntersectionRangeTolerance), FIELD(ArcPointTolerance),
    FIELD(LanguageIndex), FIELD(ContinuousRoutingTolerance), FIELD(HoldZDistance), FIELD(DrillDiameter),
    FIELD(DepthOfCut), FIELD(DepthOfSingleCut), FIELD(MaterialSingleCutDepths[1]),
    FIELD(MaterialSingleCutDepths[2]), FIELD(FinishDepthOfCut), FIELD(LinkDepthToMaterial), FIELD(FilletRadius),
    FIELD(FirstRoutLocation), FIELD(RapidMoveRate), FIELD(DownCutRate), FIELD(IssueG61G64),
    FIELD(IssueLineNumbers), FIELD(SpindleRpm), FIELD(EllipseDeltaDegrees), FIELD(WheelScrollIncrement),
    FIELD(ParabolaDeltaX), FIELD(CostFileFirstInt), FIELD(CostTable[0]), FIELD(CostTable[10]),
    FIELD(OffsetChainFirstRadius),
};

// Adds nothing to the harness fixture; it only groups the start-state tests.
class StateTest : public NembrixTest {};

// The constructor leaves every field at its initialiser.
TEST_F(StateTest, ConstructionKeepsEveryFieldAtItsInitialiser) {
  FreshWindow w;
  const NembrixFields start;
  // The window is passed where a const NembrixFields& is expected, so it must be one. Comparing it
  // against a default-built NembrixFields takes the expected values straight from the initialisers
  // rather than from numbers repeated here.
  for (const FieldCase& c : kStartFields) EXPECT_DOUBLE_EQ(c.get(*w), c.get(start)) << c.name;
  EXPECT_EQ(w->CurrentFileName, "");
  EXPECT_EQ(w->SavedTipText, "");
}

TEST_F(StateTest, ConstructionClearsEveryTableOverTheWholeCapacity) {
  // Dirties the global tables before the window exists, at the first and last indices and inside
  // an undo row, so that only a constructor clearing the whole capacity passes.
  DrawingObject line = BlankRecord;
  line.Type = Line;
  ObjectArray[7] = line;
  RoutArray[99999] = line;
  UndoObjectArrays[9][3] = line;
  WorkObjectArray[5] = line;
  RoutNumbers[99999] = 4;
  UndoRoutNumbers[2][10] = 4;
  // DrawPending and PrintPending read 1 when cleared, so the dirty value written here is 0.
  DrawPending[99999] = 0;
  PrintPending[0] = 0;
  SelectedFlags[99999] = MarkedFlags[1] = VisitedFlags[2] = 1;
  FreshWindow w;
  EXPECT_EQ(ObjectArray[7], BlankRecord);
  // SavedObjectArray was not dirtied above; it is still checked to be blank after construction.
  EXPECT_EQ(SavedObjectArray[7], BlankRecord);
  EXPECT_EQ(RoutArray[99999], BlankRecord);
  EXPECT_EQ(UndoObjectArrays[9][3], BlankRecord);
  EXPECT_EQ(WorkObjectArray[5], BlankRecord);
  // Rout numbers are cleared to -1, not 0.
  EXPECT_EQ(RoutNumbers[99999], -1);
  EXPECT_EQ(UndoRoutNumbers[2][10], -1);
  EXPECT_EQ(DrawPending[99999], 1);
  EXPECT_EQ(PrintPending[0], 1);
  EXPECT_EQ(SelectedFlags[99999] + MarkedFlags[1] + VisitedFlags[2], 0);
}

TEST_F(StateTest, WindowStartsWithTipMenuTicksAndHiddenPropertiesPanel) {
  FreshWindow w;
  EXPECT_EQ(w->StaticText4->Caption(), "TIP : 'select a MENU Command'");
  EXPECT_FALSE(w->Panel2->Visible());
  // Every property edit starts hidden, not only the panel that holds them.
  for (TEdit* e : w->PropertyEdits) EXPECT_FALSE(e->Visible());
  // Each menu item with the tick the constructor must leave on it. The caption is printed on a
  // failure so the item can be told apart.
  const std::pair<TMenuItem*, bool> ticks[] = {
      {w->Center1, true},     {w->MidPoint1, true},        {w->EndPoint1, true},     {w->Segment1, true},
      {w->Duplicate1, true},  {w->InputRotation1, true},   {w->RoutElements1, true}, {w->Nearest1, false},
      {w->Grid2, false},      {w->Vertex1, false},         {w->Tangent1, false},     {w->Point2, false},
      {w->Intersection1, false}, {w->Window1, false},      {w->InputTranslation1, false},
      {w->Tangent2pts1, false}, {w->ShowRoutArrow1, false}, {w->Grid1, false}};
  for (auto [item, on] : ticks) EXPECT_EQ(item->Checked(), on) << item->Caption();
  // Object snap (F3) is off, so the panel's snap boxes are unusable.
  EXPECT_FALSE(w->Center->Enabled());
  EXPECT_EQ(w->Label5->Caption(), "PARABOLA");
}

TEST_F(StateTest, ConstructorFillsTheEnglishTextsIncludingTheParabolaLabels) {
  // Empties all 600 message slots and marks five of them stale. Any slot filled afterwards was
  // filled by the constructor.
  std::string* t = AttributeObject.MessageTable;
  for (int slot = 0; slot < 600; ++slot) t[slot].clear();
  for (int slot : {63, 78, 266, 502, 503}) t[slot] = "stale";
  FreshWindow w;
  EXPECT_EQ(t[78], "TIP : 'select a MENU Command'");
  EXPECT_EQ(t[266], "Snap (F3) : OFF");
  EXPECT_EQ(t[502], "2PTS+TANGENT");
  EXPECT_EQ(t[503], "3 POINTS");
  // Slot 63 was marked stale and must come back empty, so the constructor overwrites slots instead
  // of only filling empty ones.
  EXPECT_EQ(t[63], "");
  int filled = 0;
  for (int slot = 0; slot < 600; ++slot) filled += !t[slot].empty();
  // Pins the exact number of non-empty English texts, so adding or dropping a text anywhere in the
  // table changes this count.
  EXPECT_EQ(filled, 429);
  for (int slot = 272; slot <= 299; ++slot) EXPECT_EQ(t[slot], "") << slot;
  EXPECT_EQ(t[377], "");
}

TEST_F(StateTest, NumbersConvertWithAPointWhateverTheRegionalSettings) {
  // Tries comma-decimal locales in turn and keeps the first one installed. If none is installed,
  // the test still checks that the constructor leaves LC_NUMERIC at "C".
  for (const char* comma : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"})
    if (std::setlocale(LC_NUMERIC, comma)) break;
  FreshWindow w;
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  // strtod and snprintf both follow LC_NUMERIC, so these read and write a point only if the
  // constructor really set "C".
  EXPECT_DOUBLE_EQ(std::strtod("0.3175", nullptr), 0.3175);
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 2.5);
  EXPECT_STREQ(text, "2.5");
}

// Picture indices by file, in the order the option panel uses them.
TEST_F(StateTest, PicturesComeFromTheInstallationFolderOnly) {
  // A temporary folder serves as the installation folder and receives copies of files from the
  // real data folder.
  TempDir install;
  const std::string data = vcl::DataFolder();
  // Stops the test if the real data folder lacks the pictures, because the copies below would
  // otherwise be meaningless.
  ASSERT_TRUE(vcl::FileExists(data + "/sel_win.bmp")) << data;
  // Only three of the fifteen pictures are installed; the others stay empty.
  for (const char* name : {"inp_num.bmp", "sel_win.bmp", "leadrefpic1.bmp", "nxlogo.ico"})
    writeFile(install.file(name), readFile(data + "/" + name));
  InstallFolderAt at(install.path());
  FreshWindow w;
  EXPECT_EQ(w->InstallFolder, install.path());
  // Only indices 0, 3 and 14 hold a picture. The other twelve stay empty, so a missing file leaves
  // its slot empty without failing construction.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(w->PictureBitmaps[i].Empty(), i != 0 && i != 3 && i != 14) << i;
  // The icon comes from the copied nxlogo.ico.
  EXPECT_FALSE(w->Icon.Empty());
}

// Without an installation folder nothing is looked up in the current folder.
TEST_F(StateTest, WithoutInstallationFolderPicturesStayEmpty) {
  // Puts a real picture in a temporary working folder, so any lookup relative to the current
  // folder would find it.
  TempDir cwd;
  writeFile(cwd.file("inp_num.bmp"), readFile(vcl::DataFolder() + "/inp_num.bmp"));
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(cwd.path());
  {
    // An empty override stands for having no installation folder at all.
    InstallFolderAt none("");
    FreshWindow w;
    EXPECT_EQ(w->InstallFolder, "");
    for (const TBitmap& b : w->PictureBitmaps) EXPECT_TRUE(b.Empty());
    EXPECT_TRUE(w->Icon.Empty());
  }
  // The inner block ends first, so the window and the override are gone before the working folder
  // is restored. EXPECT does not return early, so this line is always reached.
  std::filesystem::current_path(previous);
}

// ---------------------------------------------------------------- colours

struct ColourCase {
  // The drawing-colour setting and the background setting, the colour asked for, whether it is
  // asked as a background, and the colour pencolorfunc must return.
  int drawing, background;
  TColor colour;
  byte isBackground;
  TColor expected;
};
// Drawing settings 1 to 5 map clRed to black, red, green, blue and white, while 0 and 6 keep it.
// Background settings 1 to 4 map clBtnFace, asked as a background, to white, black, clAppWorkSpace
// and clBtnFace. For example, {4, 0, clRed, 0} gives clBlue, while {4, 0, clRed, 1} keeps clRed
// because a background is never mapped by the drawing setting.
const ColourCase kColours[] = {
    {0, 0, clRed, 0, clRed},          {0, 0, clBtnFace, 1, clBtnFace},  {0, 0, clGreen, 0, clGreen},
    {1, 0, clRed, 0, clBlack},        {2, 0, clRed, 0, clRed},          {3, 0, clRed, 0, clGreen},
    {4, 0, clRed, 0, clBlue},         {5, 0, clRed, 0, clWhite},        {6, 0, clRed, 0, clRed},
    {4, 0, clRed, 1, clRed},          {4, 0, clGreen, 0, clGreen},      {4, 2, clBtnFace, 1, clBlack},
    {0, 1, clBtnFace, 1, clWhite},    {0, 2, clBtnFace, 1, clBlack},    {0, 3, clBtnFace, 1, clAppWorkSpace},
    {0, 4, clBtnFace, 1, clBtnFace},  {0, 2, clBtnFace, 0, clBtnFace},  {0, 2, clRed, 1, clRed},
    {5, 1, clBtnFace, 0, clBtnFace},
};

class ColourTest : public NembrixTest {
 protected:
  // Puts both settings back to 0 and re-applies the drawing pen before the base teardown. Without
  // this, the canvas pen would stay blue for the next test.
  void TearDown() override {
    Main().CanvasDrawingColor = Main().CanvasBackgroundColor = 0;
    AttributeObject.PenStyleForDrawing();
    NembrixTest::TearDown();
  }
};

TEST_F(ColourTest, OnlyNormalRedAndTheBackgroundFollowTheSettings) {
  TForm_Nembrix& m = Main();
  for (const ColourCase& c : kColours) {
    m.CanvasDrawingColor = c.drawing;
    m.CanvasBackgroundColor = c.background;
    // Passes the window itself as pencolorfunc's first argument.
    EXPECT_EQ(m.pencolorfunc(&m, c.colour, c.isBackground), c.expected)
        << "drawing " << c.drawing << " background " << c.background << " colour " << std::hex << c.colour
        << " isBackground " << int(c.isBackground);
  }
}

TEST_F(ColourTest, DrawingPenIsTheMappedRedWidthOneSolid) {
  TForm_Nembrix& m = Main();
  m.CanvasDrawingColor = 4;
  // Sets an unusual width and style first, so the expectations show that PenStyleForDrawing
  // overwrites them rather than leaving them alone.
  m.Canvas()->Pen.Width = 5;
  m.Canvas()->Pen.Style = TPenStyle::psDashDotDot;
  AttributeObject.PenStyleForDrawing();
  EXPECT_EQ(m.Canvas()->Pen.Color, clBlue);
  EXPECT_EQ(m.Canvas()->Pen.Width, 1);
  EXPECT_EQ(m.Canvas()->Pen.Style, TPenStyle::psSolid);
  EXPECT_EQ(m.Canvas()->Pen.Mode, TPenMode::pmCopy);
}

// ---------------------------------------------------------------- resets

// A value both resets leave alone, whatever it was.
constexpr double kKept = 1e300;

// One field with its getter and setter, the dirty value written into it, and what each reset must
// leave. kKept in a column means the reset must leave the dirty value unchanged.
struct ResetCase {
  const char* name;
  std::function<double(const TForm_Nembrix&)> get;
  std::function<void(TForm_Nembrix&, double)> set;
  double dirty, afterNewDrawing, afterOpenedDrawing;
};
// The setter casts the double to the field's own type. decltype(m.expr) is a reference because
// m.expr is an lvalue, hence the remove_reference. Each afterNewDrawing or afterOpenedDrawing
// entry is either the value that reset sets or kKept.
#define RESET_ROW(expr, dirty, objects, project)                                                   \
  {#expr, [](const TForm_Nembrix& m) { return double(m.expr); },                                    \
   [](TForm_Nembrix& m, double v) { m.expr = static_cast<std::remove_reference_t<decltype(m.expr)>>(v); }, \
   dirty, objects, project}

// Field, a value a user's session may leave, and what each reset makes of it.
const ResetCase kResetFields[] = {
    RESET_ROW(objnum, 5, 0, kKept), RESET_ROW(tracecnt, 5, 0, 0), RESET_ROW(ObjectCountBeforeMerge, 3, 0, kKept),
    RESET_ROW(RoutCountBeforeMerge, 3, 0, kKept), RESET_ROW(MergeRoutInsertIndex, 2, -1, kKept),
    RESET_ROW(UndoObjectCounts[3], 4, 0, kKept), RESET_ROW(UndoRoutCounts[9], 4, 0, kKept),
    RESET_ROW(UndoSlot, 3, 0, kKept), RESET_ROW(NearestRoutObjectDistance, 5, 1000000, kKept),
    RESET_ROW(NearestRoutObjectIndex, 7, 0, kKept), RESET_ROW(PropertiesObjectIndex, 7, -1, kKept),
    RESET_ROW(RotateObjectIndex, 7, -1, kKept), RESET_ROW(drawline, 1, 0, 0), RESET_ROW(copysegsel, 1, 0, 0),
    RESET_ROW(offsetauto, 1, 0, 0), RESET_ROW(pt2set, 1, 0, 0), RESET_ROW(zoomwin, 1, 0, 0),
    RESET_ROW(PropertiesPanelVisible, 1, 0, kKept), RESET_ROW(ZoomSavedFlags[0], 1, kKept, kKept),
    RESET_ROW(CapacityWarned95, 1, 0, kKept), RESET_ROW(InputValue1, 2.5, 0, kKept),
    RESET_ROW(InputDepthValue, 2.5, 0, kKept), RESET_ROW(InputSingleCutValue, 2.5, kKept, kKept),
    RESET_ROW(Marker1X, 10, -1, kKept), RESET_ROW(ZoomHistoryCount, 3, 0, kKept),
    RESET_ROW(ZoomHistory[2].Zoom, 4, 1, kKept), RESET_ROW(RedoPaste, 1, 0, kKept),
    RESET_ROW(RedoProtrudeWindow, 1, 0, kKept), RESET_ROW(snapon, 1, 0, 0), RESET_ROW(snapgrid, 1, 0, 0),
    RESET_ROW(snapcenter, 0, 1, 1), RESET_ROW(snappoint, 1, 0, 0), RESET_ROW(SavedSnapFlags[1], 0, 1, 1),
    RESET_ROW(SavedSnapFlags[6], 1, 0, 0), RESET_ROW(DuplicateOn, 0, 1, 1), RESET_ROW(InputRotationOn, 0, 1, 1),
    RESET_ROW(InputTranslationOn, 1, 0, 0), RESET_ROW(TwoPointsTangentOn, 1, 0, 0),
    RESET_ROW(inputrotenter, 1, 0, kKept), RESET_ROW(winchk, 1, 0, 0), RESET_ROW(StatusLinesVisible, 0, 1, 1),
    RESET_ROW(ShowRout, 0, 1, 1), RESET_ROW(ShowRoutArrow, 1, 0, 0), RESET_ROW(GridSpacing, 20, 10, 10),
    RESET_ROW(GridVisible, 1, 0, 0), RESET_ROW(ZoomFactor, 2, 1, 1), RESET_ROW(LastMoveZoomFactor, 2, 1, 1),
    RESET_ROW(ViewOriginX, 30, 0, 0), RESET_ROW(LastMoveOriginY, 30, 0, 0), RESET_ROW(ScrollY, 40, 0, 0),
    RESET_ROW(LastPointScrollX, 5, 0, 0), RESET_ROW(ScrollRedrawPending, 1, 0, 0),
    RESET_ROW(OffsetSide, 1, kKept, 0), RESET_ROW(ToolFirstStepDone, 1, kKept, 0),
    RESET_ROW(OffsetChainFirstRadius, 3, kKept, 1), RESET_ROW(RepaintGuard, 1, 0, 0), RESET_ROW(WorkWidthPixels, 123, 800, kKept),
    RESET_ROW(WorkWidth, 40, kKept, kKept), RESET_ROW(DrillDiameter, 0.47625, kKept, kKept),
    RESET_ROW(DepthOfCut, 1.0, kKept, kKept), RESET_ROW(SpindleRpm, 1000, kKept, kKept),
    RESET_ROW(CanvasDrawingColor, 3, kKept, kKept), RESET_ROW(LanguageIndex, 2, kKept, kKept),
    RESET_ROW(MaterialSingleCutDepths[0], 0.3, kKept, kKept),
};

// Leaves the window as a session might: fields, tables, controls, texts.
void dirtyEverything(TForm_Nembrix& m) {
  // Writes every row's dirty value, including the rows neither reset touches, so the kKept
  // expectations have something to keep.
  for (const ResetCase& c : kResetFields) c.set(m, c.dirty);
  DrawingObject line = BlankRecord;
  line.Type = Line;
  // Index 0 and index 99999 test the first and last entries, so a clear that stops at the object
  // count fails.
  for (int i : {0, 99999}) {
    ObjectArray[i] = SavedObjectArray[i] = RoutArray[i] = UndoObjectArrays[4][i] = WorkObjectArray[i] = line;
    RoutNumbers[i] = UndoRoutNumbers[4][i] = 2;
    InRoutFlags[i] = SelectedFlags[i] = LastEditFlags[i] = MarkedFlags[i] = 1;
    // 0 is the dirty value here, since a cleared DrawPending reads 1.
    DrawPending[i] = 0;
  }
  // The file name and installation folder are checked afterwards: the new-drawing reset clears
  // only the file name, and the opened-drawing reset keeps both.
  m.CurrentFileName = "/tmp/part.cad";
  m.InstallFolder = "/opt/install";
  m.Panel2->SetVisible(true);
  m.Edit3->SetVisible(true);
  m.StaticText4->SetCaption("TIP : 'click on OBJECT to COPY'");
  m.StaticText3->SetCaption("Snap (F3) : ON");
  m.StaticText5->SetVisible(false);
  m.Grid1->SetChecked(true);
  m.Grid1->SetCaption("Grid ?");
  m.Nearest1->SetChecked(true);
  m.Center1->SetChecked(false);
  m.Window1->SetChecked(true);
  m.RoutElements1->SetChecked(false);
  m.Center->SetEnabled(true);
}

class ResetTest : public NembrixTest {
 protected:
  // The harness puts fields and tables back; the opened-drawing reset puts
  // back the status lines and the grid item the test changed.
  void TearDown() override {
    // Runs the opened-drawing reset before the base teardown, because only it puts back the status
    // lines and grid item that dirtyEverything changed.
    Main().varinitnewcadproject();
    NembrixTest::TearDown();
  }
  // Chooses the column through a pointer to member. For OffsetSide, dirty 1, the new-drawing
  // column is kKept, so 1 is expected; the opened-drawing column is 0, so 0 is expected.
  void expectFields(double ResetCase::*after) {
    for (const ResetCase& c : kResetFields) {
      double expected = c.*after == kKept ? c.dirty : c.*after;
      EXPECT_DOUBLE_EQ(c.get(Main()), expected) << c.name;
    }
  }
};

TEST_F(ResetTest, NewDrawingResetsExactlyItsFields) {
  dirtyEverything(Main());
  Main().varinitnewcadobjects();
  expectFields(&ResetCase::afterNewDrawing);
  EXPECT_EQ(Main().CurrentFileName, "");
  // The installation folder survives a new drawing, unlike the file name.
  EXPECT_EQ(Main().InstallFolder, "/opt/install");
}

TEST_F(ResetTest, OpenedDrawingResetsExactlyItsFields) {
  dirtyEverything(Main());
  Main().varinitnewcadproject();
  expectFields(&ResetCase::afterOpenedDrawing);
  // The opened-drawing reset keeps the file name.
  EXPECT_EQ(Main().CurrentFileName, "/tmp/part.cad");
  EXPECT_EQ(Main().InstallFolder, "/opt/install");
}

// Entries past the counts are cleared too, over the whole capacity.
TEST_F(ResetTest, NewDrawingClearsTablesAndSavedCopiesButKeepsWorkMarks) {
  dirtyEverything(Main());
  Main().varinitnewcadobjects();
  for (int i : {0, 99999}) {
    EXPECT_EQ(ObjectArray[i], BlankRecord);
    EXPECT_EQ(SavedObjectArray[i], BlankRecord);
    EXPECT_EQ(UndoObjectArrays[4][i], BlankRecord);
    EXPECT_EQ(RoutArray[i], BlankRecord);
    EXPECT_EQ(RoutNumbers[i], -1);
    EXPECT_EQ(UndoRoutNumbers[4][i], -1);
    EXPECT_EQ(InRoutFlags[i] + SelectedFlags[i] + LastEditFlags[i], 0);
    // The work table and the marked flags are not cleared by a new drawing.
    EXPECT_EQ(WorkObjectArray[i].Type, Line);
    EXPECT_EQ(MarkedFlags[i], 1);
  }
}

// A new drawing hands the memory of the side arrays back instead of writing
// them: every entry, on every page of each array and of each undo row, reads
// as cleared afterwards and takes a write again, and the arrays beside the
// cleared ones (laid out next to them) keep what they held.
TEST_F(ResetTest, NewDrawingClearsEveryEntryOfTheSideArraysAndNothingBeside) {
  // Fills every entry over the whole capacity. RoutNumbers gets i, so only index -1 would match
  // the cleared value, and every entry written here must change.
  for (int32_t i = 0; i < Capacity; ++i) {
    InRoutFlags[i] = SelectedFlags[i] = LastEditFlags[i] = RedoResultFlags[i] = 1;
    MarkedFlags[i] = VisitedFlags[i] = 1;
    PrintPending[i] = 0;
    RoutNumbers[i] = i;
    for (int s = 0; s < 10; ++s) UndoInRoutFlags[s][i] = UndoLastEditFlags[s][i] = 1, UndoRoutNumbers[s][i] = i;
  }
  Main().varinitnewcadobjects();
  int32_t wrong = 0, kept = 0;
  for (int32_t i = 0; i < Capacity; ++i) {
    wrong += InRoutFlags[i] + SelectedFlags[i] + LastEditFlags[i] + RedoResultFlags[i] + (RoutNumbers[i] != -1);
    for (int s = 0; s < 10; ++s)
      wrong += UndoInRoutFlags[s][i] + UndoLastEditFlags[s][i] + (UndoRoutNumbers[s][i] != -1);
    // PrintPending, MarkedFlags and VisitedFlags must keep their values: three points per index,
    // hence 3 * Capacity.
    kept += MarkedFlags[i] + VisitedFlags[i] + (PrintPending[i] == 0);
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(kept, 3 * Capacity);
  // 4095 and 4096 sit on either side of a 4096-entry boundary. Writing after the reset and reading
  // the value back shows the cleared memory still takes a write: 7 + 7 = 14 and 1 + 1 = 2.
  for (int32_t i : {0, 4095, 4096, 50000, 99999}) {
    RoutNumbers[i] = UndoRoutNumbers[9][i] = 7;
    LastEditFlags[i] = UndoLastEditFlags[3][i] = 1;
    EXPECT_EQ(RoutNumbers[i] + UndoRoutNumbers[9][i], 14) << i;
    EXPECT_EQ(LastEditFlags[i] + UndoLastEditFlags[3][i], 2) << i;
  }
}

// The opened-drawing reset clears the drawing and rout tables and their in-rout and selected
// flags. It leaves the saved copies, the undo rows and the last-edit flags as they were.
TEST_F(ResetTest, OpenedDrawingLeavesSavedCopiesAndUndoToTheReader) {
  dirtyEverything(Main());
  Main().varinitnewcadproject();
  for (int i : {0, 99999}) {
    EXPECT_EQ(ObjectArray[i], BlankRecord);
    EXPECT_EQ(RoutArray[i], BlankRecord);
    EXPECT_EQ(RoutNumbers[i], -1);
    EXPECT_EQ(InRoutFlags[i] + SelectedFlags[i], 0);
    EXPECT_EQ(SavedObjectArray[i].Type, Line);
    EXPECT_EQ(UndoObjectArrays[4][i].Type, Line);
    EXPECT_EQ(UndoRoutNumbers[4][i], 2);
    EXPECT_EQ(LastEditFlags[i], 1);
  }
}

TEST_F(ResetTest, BothResetsRestoreTheOptionTicksAndDisableTheSnapBoxes) {
  // Runs both resets through a pointer to member, dirtying the window again each time because the
  // first reset has already cleaned it.
  for (auto reset : {&TForm_Nembrix::varinitnewcadobjects, &TForm_Nembrix::varinitnewcadproject}) {
    TForm_Nembrix& m = Main();
    dirtyEverything(m);
    (m.*reset)();
    EXPECT_FALSE(m.Nearest1->Checked());
    EXPECT_TRUE(m.Center1->Checked());
    EXPECT_FALSE(m.Window1->Checked());
    EXPECT_TRUE(m.Segment1->Checked());
    EXPECT_TRUE(m.RoutElements1->Checked());
    EXPECT_FALSE(m.Center->Enabled());
  }
}

TEST_F(ResetTest, NewDrawingHidesThePropertiesPanelAndLeavesTheStatusLines) {
  TForm_Nembrix& m = Main();
  dirtyEverything(m);
  m.varinitnewcadobjects();
  EXPECT_FALSE(m.Panel2->Visible());
  EXPECT_FALSE(m.Edit3->Visible());
  // The new-drawing reset leaves the tip, the snap line and the grid item exactly as the session
  // left them.
  EXPECT_EQ(m.StaticText4->Caption(), "TIP : 'click on OBJECT to COPY'");
  EXPECT_EQ(m.StaticText3->Caption(), "Snap (F3) : ON");
  EXPECT_TRUE(m.Grid1->Checked());
  EXPECT_EQ(m.Grid1->Caption(), "Grid ?");
}

TEST_F(ResetTest, OpenedDrawingResetsStatusLinesTipAndGridItem) {
  TForm_Nembrix& m = Main();
  dirtyEverything(m);
  m.varinitnewcadproject();
  // dirtyEverything already made the panel visible; this checks that the opened-drawing reset does
  // not hide it.
  EXPECT_TRUE(m.Panel2->Visible());
  EXPECT_EQ(m.StaticText4->Caption(), "TIP : 'select a MENU Command'");
  // The snap line is padded with 34 spaces.
  EXPECT_EQ(m.StaticText3->Caption(), "Snap (F3) : OFF" + std::string(34, ' '));
  EXPECT_EQ(m.StaticText2->Width(), TForm_Nembrix::ReadOutWidth);
  EXPECT_TRUE(m.StaticText5->Visible());
  EXPECT_FALSE(m.Grid1->Checked());
}

TEST_F(ResetTest, OpenedDrawingNamesTheGridItemInTheCurrentLanguage) {
  const std::pair<int, const char*> kCaptions[] = {{0, "Grid"}, {1, "Grille"}, {2, "Grid"}};
  for (auto [language, caption] : kCaptions) {
    Main().LanguageIndex = language;
    // Clears the caption before each pass, so a caption left by the previous language cannot
    // satisfy the check.
    Main().Grid1->SetCaption("");
    Main().varinitnewcadproject();
    EXPECT_EQ(Main().Grid1->Caption(), caption) << language;
  }
}

// The work area in pixels at zoom 1 after a new drawing, by unit system.
TEST_F(ResetTest, NewDrawingRecomputesTheWorkAreaInPixels) {
  struct Case {
    uint8_t metric;
    double width, height;
    int32_t pixelsWide, pixelsHigh;
  };
  // The expected values match width times 20 for metric and width times 50.8 for imperial, cut
  // toward zero. For example, 24 × 50.8 = 1219.2 gives 1219, 16 × 50.8 = 812.8 gives 812, and 0.04
  // × 20 = 0.8 gives 0.
  const Case kCases[] = {{1, 58.7, 38.4, 1174, 768}, {0, 24.0, 16.0, 1219, 812}, {1, 0.04, 0.06, 0, 1}};
  const uint8_t metric = Converter.MetricUnits, imperial = Converter.ImperialUnits;
  for (const Case& c : kCases) {
    Converter.MetricUnits = c.metric;
    Converter.ImperialUnits = !c.metric;
    Main().WorkWidth = c.width;
    Main().WorkHeight = c.height;
    // ZoomFactor is set to 3, yet the expected pixels are at zoom 1, because the reset sets the
    // zoom back to 1 before measuring.
    Main().ZoomFactor = 3.0;
    Main().varinitnewcadobjects();
    EXPECT_EQ(Main().WorkWidthPixels, c.pixelsWide) << c.width;
    EXPECT_EQ(Main().WorkHeightPixels, c.pixelsHigh) << c.height;
  }
  // Puts back the unit flags and the first case's work size. These run even after a failed
  // expectation, because EXPECT does not return.
  Converter.MetricUnits = metric;
  Converter.ImperialUnits = imperial;
  Main().WorkWidth = 58.7;
  Main().WorkHeight = 38.4;
}

// Only the reset for a new drawing repaints the work area.
TEST_F(ResetTest, NewDrawingRepaintsTheWorkAreaAndTheOtherDoesNot) {
  TForm_Nembrix& m = Main();
  TCanvas& c = *m.Canvas();
  // Grows the canvas to the client size when it is smaller, so the sampled pixel lies inside the
  // area being painted.
  if (c.Width() < m.ClientWidth()) c.SetSize(m.ClientWidth(), m.ClientHeight());
  m.varinitnewcadobjects();
  // The first new-drawing reset paints the work area; the colour it left at the sampled pixel
  // becomes the reference.
  const TColor background = c.Pixel(53, 47);
  c.SetPixel(53, 47, clBlue);
  m.varinitnewcadproject();
  // The pixel is still blue, so the opened-drawing reset did not repaint.
  EXPECT_EQ(c.Pixel(53, 47), clBlue);
  m.varinitnewcadobjects();
  EXPECT_EQ(c.Pixel(53, 47), background);
}

}  // namespace
}  // namespace nembrix::testing
