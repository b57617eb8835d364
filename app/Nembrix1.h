// The main window: its controls, its shared working state (NembrixFields) and
// the handlers every subsystem defines in its own folder.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/core/NembrixFields.h"
#include "engine/core/click_states.h"
#include "model/core/Records.h"
#include "vcl/vcl.h"

class TForm_Nembrix : public TForm, public NembrixFields {
 public:
  TForm_Nembrix();
  ~TForm_Nembrix() override;

  // ---- controls (names of the stored layout)
  TMainMenu* MainMenu1 = nullptr;
  TTimer* Timer1 = nullptr;
  TScrollBar* ScrollBar1 = nullptr;  // horizontal
  TScrollBar* ScrollBar2 = nullptr;  // vertical
  TStaticText* StaticText2 = nullptr;  // cursor read-out
  // The read-out and the snap line below it are this wide: room for five
  // digits before the point in both coordinates, in either unit, so the
  // largest work area reads whole.
  static constexpr int ReadOutWidth = 256;
  TStaticText* StaticText3 = nullptr;  // snap state
  TStaticText* StaticText4 = nullptr;  // tip line
  TStaticText* StaticText5 = nullptr;  // key legend
  TShape* Shape1 = nullptr;
  TShape* Shape2 = nullptr;
  TPanel* Panel1 = nullptr;  // option panel
  TPanel* Panel2 = nullptr;  // properties panel
  // The properties panel's read-only fields; there is no Edit11.
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TEdit* Edit3 = nullptr;
  TEdit* Edit4 = nullptr;
  TEdit* Edit5 = nullptr;
  TEdit* Edit6 = nullptr;
  TEdit* Edit7 = nullptr;
  TEdit* Edit8 = nullptr;
  TEdit* Edit9 = nullptr;
  TEdit* Edit10 = nullptr;
  TEdit* Edit12 = nullptr;
  TEdit* Edit13 = nullptr;
  TEdit* Edit14 = nullptr;
  TEdit* Edit15 = nullptr;
  TEdit* Edit16 = nullptr;
  TEdit* Edit17 = nullptr;
  TEdit* Edit18 = nullptr;
  TEdit* Edit19 = nullptr;
  // The eighteen fields in order Edit1..Edit10, Edit12..Edit19.
  TEdit* PropertyEdits[18] = {};
  // The option panel's controls inside Panel1 (app/Nembrix1.cpp creates them).
  TLabel* Label2 = nullptr;  // "INPUT"
  TCheckBox *Rotation = nullptr, *Translation = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label3 = nullptr;  // "SNAP"
  TCheckBox *Nearest = nullptr, *Center = nullptr, *Grid = nullptr, *MidPoint = nullptr, *EndPoint = nullptr,
            *Vertex = nullptr, *Tangent = nullptr, *Point = nullptr, *Intersection = nullptr;
  TLabel* Label4 = nullptr;  // "SELECT"
  TImage* Image3 = nullptr;
  TLabel* DUPLICATE = nullptr;
  TImage* Image4 = nullptr;
  TLabel* Label5 = nullptr;  // "PARABOLA", later the parabola construction
  TImage* Image5 = nullptr;
  // The pictures and the icon of the installation folder, loaded by the
  // constructor; one that cannot be loaded stays empty.
  TBitmap PictureBitmaps[15];
  TIcon Icon;

  // ---- main menu items (names of the stored layout); app/main_menu.cpp holds
  // the command table that creates them and connects their handlers
  TMenuItem *File1, *Open1, *New1, *Import1, *Save2, *Save1, *Merge1, *ExportDXF1, *ImportGCode1, *PrintSetup1,
      *Print1, *Exit1;
  TMenuItem *Options1, *Grid1, *GridIncrease, *GrigSmaller, *Snap1, *Nearest1, *Center1, *Grid2, *MidPoint1,
      *EndPoint1, *Vertex1, *Tangent1, *Point2, *Intersection1, *Duplicate1, *InputRotation1, *InputTranslation1,
      *Tangent2pts1, *KeepOut1;
  TMenuItem *Draw1, *Line1, *Arc1, *Spine1, *Point1;
  TMenuItem *Edit11, *Copy1, *Rotate1, *Mirror1, *Break1, *Scale1, *Protrusion1, *Attributes1, *Undo2, *Redo1,
      *AutomaticContourOffseting1;
  TMenuItem *Wizard1, *Pocket1, *Text1, *Leader1, *Hatch1, *Fillet1, *Ellipse1, *SquareRectangle1,
      *ElectricalSymbol1, *MechanicalSymbol1, *DraftingSymbol1, *DrawingTemplate1;
  TMenuItem *Select1, *Segment1, *Window1;
  TMenuItem *Zoom1, *x151, *Window2, *Unzoom1, *Extent1, *Reset1;
  TMenuItem *Erase1, *Segment2, *Routs1;
  TMenuItem *Units1, *Metric1, *Imperial1;
  TMenuItem *View1, *InfoF11, *Tip1, *PropertiesF71, *RoutElements1, *ShowRoutArrow1, *Refresh2, *N3DRendering1;
  TMenuItem *Machine1, *MaterialSelection1, *Work12x16, *Work24x32, *WorkCustom2, *BiteDremel181,
      *DrillDiameter04763cm1, *DrillCustom1, *DepthofCut500cm1, *DepthofCut1, *DepthofSingleCutcm, *ThreadHole1,
      *none1, *SmoothEdges1, *Rout1, *RoutSemiAutomatic1, *Export1, *Export2;
  TMenuItem* TapItems[18] = {};  // Tap11 .. Tap181
  TMenuItem *Configuration1, *Configuration2;
  TMenuItem *Transmit1, *ComputeCost1;
  TMenuItem *Language1, *English1, *French1, *Spanish1;
  TMenuItem *Help1, *HelpTopics1, *QuickStartVideo1, *About1;
  // Help > Quick Start Video: four submenus of tutorial topics.
  TMenuItem *BasicOperation1, *UsingMouse1, *UsingShortcuts1, *UsingZoom1, *UsingSnap1, *DrawingObjects1,
      *ObjectInfo1, *ImportaDXFFile1, *ExportaDXFFile1;
  TMenuItem *AdvancedTopics1, *ChangingAttributes1, *CreateaPocket1, *UsingdxfLetters1;
  TMenuItem *Routing1, *RoutingaLetter1, *UsingAutomaticOffset1, *ExportGCode1, *MergingaPart1;
  TMenuItem *GCode1, *G00andG011, *G90andG911, *G02andG031, *G20andG211, *G64andG611, *Miscellaneous1;

  // ---- subsystem 2: main window, start-up and view
  void Initialize(TObject* sender);
  void TimerEvent(TObject* sender);
  void MseMoved(TObject* sender, TShiftState shift, int X, int Y);
  void MseDwnClkEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  // Places the status lines and the right-hand panels for the current client size.
  void LayoutStatusAndPanels();
  // The colour to use for `colour`: the drawing-colour setting maps the normal
  // red, the background setting the button face used as background.
  TColor pencolorfunc(TForm_Nembrix* form, TColor colour, byte isBackground);
  // Clean state for a new drawing (thorough, repaints) or for one about to be
  // read from a file (leaves counts, saved copies and undo to the reader).
  void varinitnewcadobjects();
  void varinitnewcadproject();
  // All that varinitnewcadproject resets but the record tables, for an open
  // that then gives the tables the file's records whole.
  void resetAllButRecords();
  // Clears the work area and draws the whole drawing again (nothing while
  // RepaintsHeld is set).
  void fullRepaint();
  // The working copies of a copy, move or rotation go: the drawing returns to
  // the last undo snapshot (commands/escape.cpp).
  void revertWorkingCopies();
  // Opens the Input Parameters box for the offsets of a copy, move or merge.
  void askTypedTranslation();
  // Redraws the rubber band, selection window or circle of the command in
  // progress at the current scroll offsets (app/feedback.cpp).
  void linewindowcirclemousedrawfunc();
  // View: zoom and its history (app/zoom.cpp), scrolling (app/scroll.cpp),
  // option toggles (app/toggles.cpp), the timer's paint requests (app/timer.cpp).
  void connectViewMenu();
  void Factor1Click(TObject* sender);
  void Window2Click(TObject* sender);
  void ZoomExtentClick(TObject* sender);
  void Unzoom1Click(TObject* sender);
  void Reset1Click(TObject* sender);
  void ZoomHistoryClear();
  void ZoomHistoryPush();
  void ViewChangeRedraw(bool clearFirst, bool pushHistory);
  void HoriScroll(TObject* sender, TScrollCode code, int& pos);
  void VertScroll(TObject* sender, TScrollCode code, int& pos);
  void VertScrollfunc(int pos);
  void MseWheelDown(TObject* sender, TShiftState shift, int X, int Y, bool& handled);
  void MseWheelUp(TObject* sender, TShiftState shift, int X, int Y, bool& handled);
  void SnapNearestClickEvent(TObject* sender);
  void SnapCenterClickEvent(TObject* sender);
  void SnapGridClickEvent(TObject* sender);
  void SnapMidPointClickEvent(TObject* sender);
  void SnapEndPointClickEvent(TObject* sender);
  void SnapVertexClickEvent(TObject* sender);
  void Tangent1Click(TObject* sender);
  void SnapPointClickEvent(TObject* sender);
  void Intersection1Click(TObject* sender);
  void Duplicate1Click(TObject* sender);
  void InputRotation1Click(TObject* sender);
  void InputTranslation1Click(TObject* sender);
  void Tangent2pts1Click(TObject* sender);
  void Grid1Click(TObject* sender);
  void GridBiggerClick(TObject* sender);
  void GridSmallerClick(TObject* sender);
  void OptionSELECTMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionDUPLICATEMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Option2PTSTANGENTMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Panel1Entered(TObject* sender);
  void OptionNearestMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionCenterMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionGridMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionMidPointMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionEndPointMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionVertexMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionTangentMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionPointMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionIntersectionMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionRotationMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void OptionTranslationMouseDwnEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  // Enter handlers of the panel's check boxes: the focus goes back on the next tick.
  void RotationEnter(TObject* sender);
  void TranslationEnter(TObject* sender);
  void NearestEnter(TObject* sender);
  void CenterEnter(TObject* sender);
  void GridEnter(TObject* sender);
  void MidPointEnter(TObject* sender);
  void EndPointEnter(TObject* sender);
  void VertexEnter(TObject* sender);
  void TangentEnter(TObject* sender);
  void PointEnter(TObject* sender);
  void IntersectionEnter(TObject* sender);
  void Border(TObject* sender);
  void OnResizeEvent(TObject* sender);
  void MainMenu1OnChangeEvent(TObject* sender);

  // ---- subsystem 2: printing and page setup (app/printing.cpp)
  TPrinterSetupDialog PrinterSetupDialog1;
  TPrintDialog PrintDialog1;
  void PrintSetup1Click(TObject* sender);
  void Print1Click(TObject* sender);

  // ---- subsystem 2: help (app/help.cpp): the manual, the tutorial topics, About
  void HelpTopics1Click(TObject* sender);
  void About1Click(TObject* sender);
  void UsingMouseClkEvent(TObject* sender);
  void UsingShortcutClkEvent(TObject* sender);
  void UsingZoomClkEvent(TObject* sender);
  void UsingSnapClkEvent(TObject* sender);
  void DrawObjectsClkEvent(TObject* sender);
  void ObjectInfoClkEvent(TObject* sender);
  void ImportDXFClkEvent(TObject* sender);
  void ExportDXFClkEvent(TObject* sender);
  void ChangeAttributesClkEvent(TObject* sender);
  void CreatePocketClkEvent(TObject* sender);
  void UsingLettersClkEvent(TObject* sender);
  void RoutLetterClkEvent(TObject* sender);
  void AutoOffsetClkEvent(TObject* sender);
  void ExportGCodeClkEvent(TObject* sender);
  void MergePartClkEvent(TObject* sender);
  void G00andG011Click(TObject* sender);
  void G90andG911Click(TObject* sender);
  void G02andG031Click(TObject* sender);
  void G20andG211Click(TObject* sender);
  void G64andG611Click(TObject* sender);
  void Miscellaneous1Click(TObject* sender);

  // ---- subsystem 2: mouse movement, mouse buttons, properties panel
  void MseMovedfunc(int32_t X, int32_t Y);
  // Shows the object the last mouse move found within 10 pixels, or the
  // material, or hides the panel.
  void MseDwnClkEventObjPropfunc(int32_t X, int32_t Y);
  void InfoF11Click(TObject* sender);
  void ShowDepthGauge(bool show);
  void ShowPropertyLines(bool show);
  // The depth gauge in the option panel: material, walls and the cut.
  TShape* Shape3 = nullptr;
  TShape* Shape4 = nullptr;
  TBevel* Bevel7 = nullptr;
  TBevel* Bevel8 = nullptr;

  // ---- subsystem 3: the click engine
  void MseDwnClkEventfunc(int32_t X, int32_t Y);
#include "engine/click_steps.inc"

  // ---- subsystem 4: keys and live previews
  void EscKeyPress(TObject* sender, int& key, TShiftState shift);
  void EscKeyPressfunc(int& key);
  void RedoClkfunc();
  void Redo1Click(TObject* sender);
  // ---- subsystem 4: command arming (commands/arming.cpp), undo (commands/undo.cpp)
  void DrawLineClickEvent(TObject* sender);
  void DrawArcClickEvent(TObject* sender);
  void DrawSpineClickEvent(TObject* sender);
  void DrawPointClickEvent(TObject* sender);
  void EraseSegmentClickEvent(TObject* sender);
  void Copy1Click(TObject* sender);
  void Rotate1Click(TObject* sender);
  void Mirror1Click(TObject* sender);
  void Break1Click(TObject* sender);
  void ScaleClick(TObject* sender);
  void Rout1Click(TObject* sender);
  void RoutSemiAutoClick(TObject* sender);
  void Segment1Click(TObject* sender);
  void Window1Click(TObject* sender);
  void KeepOut1Click(TObject* sender);
  void Work24x32Click(TObject* sender);
  void Work24x32func();
  void Undo2Click(TObject* sender);
  void UndoClkfunc();
  // A line chain in progress goes on from the last of its points the drawing
  // still holds (commands/undo.cpp).
  void resumeLineChain();
  void Attributes1Click(TObject* sender);
  void Protrusion1Click(TObject* sender);
  void Routs1Click(TObject* sender);
  void clearCommandSet();
  // The Wizard menu (commands/wizard_entries.cpp): the pocket window, the
  // entries of the wizard tools armed by their own (`sender` finds the tool's
  // row in wizard::kTools) and the parts-library notes.
  void Pocket1Click(TObject* sender);
  void WizardToolClick(TObject* sender);
  void ElecSymbOnClickEvent(TObject* sender);
  void MechSymbOnClickEvent(TObject* sender);
  void DraftingSymbOnClickEvent(TObject* sender);
  void DrawingTemplateOnClickEvent(TObject* sender);
  // Wizard > Text shows the text window (commands/Form_Text.cpp); after the
  // placement of a text of several letters the engine runs the letter loop.
  void TextOnClickEvent(TObject* sender);
  void TextCharacterFilesLoop();
  // The text just inserted follows the cursor by the left end of its base
  // line, shown at once, and lands where the next click is.
  void startTextPlacement();
  // Wizard > Hatch and View > 3D Rendering, both laid out invisible.
  void HatchOnClickEvent(TObject* sender);
  void N3DRendering1Click(TObject* sender);
  // Wizard > Leader: fills and shows the leader window (commands/Form_Leader.cpp).
  void LeaderOnClickEvent(TObject* sender);
  // Arms the wizard tool `kind` under offsetauto and writes its tip; with
  // `byWindow` the next click starts a window (copyseg, drawline, oriset set)
  // instead of leaving drawing mode.
  void armWizardTool(int32_t kind, bool byWindow);
  byte EllipseStepNoteShown = 0;  // the ellipse step note shows once a run
  // View toggles, Refresh and Work : Custom (app/view_menu.cpp).
  void Tip1Click(TObject* sender);
  void PropertiesF71Click(TObject* sender);
  void RoutElements1Click(TObject* sender);
  void DisplayRoutArrowClicked(TObject* sender);
  void Refresh2Click(TObject* sender);
  void WorkCustom2Click(TObject* sender);
  void showStatusLines(bool show);
  void toggleStatusLines();
  void toggleOptionPanel();
  // Cancels what is in progress as Escape does, leaves drawing mode, arms
  // `command` alone and shows its first tip (by window, by object).
  void armCommand(byte CommandFields::*command, int tipByWindow, int tipByObject);
  // Escape's cancel (commands/escape.cpp) and the selection mode switch.
  void escapeCancel();
  void selectModefunc(byte byWindow);
  // A copy, move or rotation in progress has appended working copies.
  bool workingCopiesLive() const;
  void MveMergeObjfunc(int32_t X, int32_t Y);
  void MveCopyObjfunc(int32_t X, int32_t Y);
  void MveRotateObjfunc(int32_t X, int32_t Y);

  // ---- subsystem 5: CNC programs (cam/export_*.cpp)
  TSaveDialog SaveDialog2;  // the rout script (.rs)
  TSaveDialog SaveDialog3;  // the G-code (.nc)
  byte ThroughCutWarningShown = 0;  // the through-cut warning shows once a run
  void Export1Click(TObject* sender);  // rout script and milling G-code
  void Export2Click(TObject* sender);  // rout script and lathe G-code
  // File > Import G-Code: a program read into a new drawing, and its report (cam/import_gcode.cpp).
  TOpenDialog OpenDialog4;  // the program (.nc)
  TSaveDialog SaveDialog5;  // the report (.txt)
  void ImportGCode1Click(TObject* sender);
  // Edit > Automatic Contour Offseting and the offset of one object by the
  // tool radius to the side of a point (cam/auto_offset.cpp).
  void AutoContOffsetClick(TObject* sender);
  void offsetautosegmentfunc(double clickX, double clickY, int32_t objectIndex, bool keepSource,
                             bool restartOnSideChange);

  // ---- subsystem 6: drawing files
  // The sum of a drawing file's numbers up to its end marker; -1 when unreadable.
  int checkSumDouble(const std::string& path);
  // Appends the checksum to the file just written; false when it cannot.
  bool writeCheckSumDouble(const std::string& path);
  // 1 when the file's stored checksum equals its computed one.
  byte verifyCheckSum(const std::string& path);
  // Start-up: opens the drawing named by CommandLine (app/open_commandline.cpp).
  void opencommandlinefunc();
  // Verifies and reads a drawing file into the tables, makes it the saved state
  // and every undo slot, and clears the redo state; on a refused file it shows
  // why and changes nothing (app/open_commandline.cpp).
  bool readcadfilefunc(const std::string& path);
  // The drawing just loaded becomes the saved state and every undo slot, and
  // no redo state of the previous drawing survives (app/open_commandline.cpp).
  void adoptLoadedDrawing();
  // The File menu's drawing commands and the unsaved-changes guard
  // (files/file_commands.cpp, files/saved_state.cpp).
  TOpenDialog OpenDialog1;
  TSaveDialog SaveDialog1;
  // Who runs the guard: each asks its own question.
  enum class GuardCaller { OpenOrImport, New, Exit, CloseWindow };
  void setUpFileCommands();
  void Open1Click(TObject* sender);
  void FileNewClickEvent(TObject* sender);
  void FileSaveClickEvent(TObject* sender);
  void FileSaveAsClickEvent(TObject* sender);
  void Exit1Click(TObject* sender);
  void CloseWindowClicked(TObject* sender, TCloseAction& action);
  // Hides the window and ends the process with exit code 0.
  void cleardynamemallocexitappfunc();
  // Writes the drawing to `path` safely; false (the old file untouched) when it could not.
  // False when the drawing was not saved; `saveError` (when given) then holds
  // the errno of the failure, or 0 when it was told already.
  bool writecadfilefunc(const std::string& path, int* saveError = nullptr);
  // True when the drawing differs from its state at the last save, open or new.
  bool drawingmodifiedfunc();
  // Makes the drawing as it stands the saved state.
  void markDrawingSaved();
  // Offers to save a changed drawing; true when the caller may go on (saved,
  // discarded on No, or unchanged), false when it must stop and keep the drawing.
  bool savecurrentworkspacefunc(GuardCaller caller);
  // File > Import .DXF and File > Export .DXF (files/dxf_commands.cpp).
  TOpenDialog OpenDialog3;  // .dxf to import
  TSaveDialog SaveDialog4;  // .dxf to export
  void ImportDXFClickEvent(TObject* sender);
  void FileExportDXFClickEvent(TObject* sender);
  // File > Merge and the library pieces of the text and symbol tools
  // (files/merge_commands.cpp). appendfunc puts one piece in front of the
  // tables (insertMode 1) or after them (0), scaled about the file's origin
  // and moved by (dx, dy); mergefunc then starts the placement of the part.
  TOpenDialog OpenDialog2;  // the drawing to merge
  void Merge1Click(TObject* sender);
  void mergefunc();
  bool appendfunc(const std::string& path, double scalePercent, int insertMode, bool firstPiece, int routInsertIndex,
                  int32_t dx, int32_t dy, bool notRouted);

  // ---- subsystem 7: settings and units
  // The unit switch: screen scale, converter, work area, ticks and captions.
  void metricfunc();
  void imperialfunc();
  void UnitMetricClickEvent(TObject* sender);
  void UnitImperialClickEvent(TObject* sender);
  // Start-up readers of config.txt (the user's own, else the installed one)
  // and cost.txt (installed); a missing file is reported after a beep and the
  // defaults stay.
  void ReadSettingsFile();
  void ReadCostFile();
  // The lines of the settings file the next start puts in force (the user's
  // own where it can be used, else the installed one); false when it reads none.
  // `path`, when given, receives the file those lines come from.
  bool SettingsLinesAtNextStart(std::vector<std::string>& lines, std::string* path = nullptr) const;
  // The path of a file of the installation folder; empty when there is none.
  std::string InstallFilePath(const std::string& name) const;
  // The path of a file of the user's own folder; empty when there is none.
  std::string UserFilePath(const std::string& name) const;
  // Configuration > Configuration: fills the configuration window and shows it
  // (settings/config_panel_fill.cpp); the fill of its unit-bearing controls.
  void Configuration1Click(TObject* sender);
  void configdispvalunitchangefunc();
  // The Machine menu shown from the settings in force (settings/machine_menu_state.cpp):
  // each group's tick, the unit-bearing and custom captions and the depth of
  // one pass, after links and defaults the values no longer follow are dropped
  // and the depth per pass is the material's. Every change of those settings,
  // of the material, of the unit or of the language calls it.
  void showMachineSettings();
  // The depth of one roughing pass the export takes: the material's entry of
  // MaterialSingleCutDepths, or DepthOfSingleCut for a material of no kind.
  double singleCutInForce() const;
  // The Machine menu settings (settings/machine_menu.cpp).
  void Work12x16Click(TObject* sender);
  void applyWorkPreset(int preset);  // 0 Work12x16, 1 Work24x32
  void BiteDremel181Click(TObject* sender);
  void DrillDiameter04763cm1Click(TObject* sender);
  void chooseDrillPreset(double drillCm);
  // With the custom depth ticked, a depth of cut past `limit` becomes the limit.
  void clampCustomDepth(double limit);
  void DepthofCut500cm1Click(TObject* sender);
  void DrillCustom1Click(TObject* sender);
  void DepthofCut1Click(TObject* sender);
  // Shows the Input Parameters box for the setting whose pending byte is given.
  void openInputSetting(uint8_t& pending);
  double maxfinishdepthfunc();  // the deepest object, at least 0
  void none1Click(TObject* sender);
  void TapClick(int tap);  // Tap #1 .. Tap #18
  void SmoothEdges1Click(TObject* sender);
  // Communicate > Compute Cost (settings/cost_estimate.cpp): the total, or
  // nothing when the estimate was refused (and said so).
  void ComputeCost1Click(TObject* sender);
  // Machine > Material Selection (settings/Form_DesignSelect.cpp).
  void MaterialSelect(TObject* sender);
  std::optional<double> ComputeCostfunc();

  // ---- subsystem 8: languages
  void englishfunc();
  void frenchfunc();
  void spanishfunc();
  // The Language menu's entries: each only switches to its language.
  void English1Click(TObject* sender);
  void French1Click(TObject* sender);
  void Spanish1Click(TObject* sender);
  // Every menu entry that has captions in the languages, in `language`, from
  // the menu table (app/main_menu.cpp), and the taps of the Thread Hole menu.
  void writeMenuCaptions(int language);

 private:
  void createControls();
  void createMainMenu();
  // mouse movement and the properties panel (app/mouse.cpp, app/properties_panel.cpp)
  void createDepthGauge();
  void findNearestObjects(int32_t X, int32_t Y);
  void drawLineRubberBand(int32_t X, int32_t Y);
  void drawWindowRubberBand(int32_t X, int32_t Y);
  void drawCircleRubberBand(int32_t X, int32_t Y, int32_t right, int32_t bottom);
  void drawAreaFrame();
  void showObjectProperties(int32_t index);
  void showMaterialOrHide();
  // constructor steps and the resets (app/Nembrix1.cpp, app/resets.cpp)
  void createOptionPanel();
  void createPropertiesPanel();
  void loadPictures();
  void tickDefaultOptions();
  void resetViewToOrigin();
  void resetSnapsAndOptions();
  void disableSnapBoxes();
  // view: zoom, scrolling, option toggles and the timer's steps
  void connectScrolling();
  void connectOptionToggles();
  void connectRepaintRequests();
  void zoomHistoryPop();
  void zoomTipReset();
  void eraseLineRubberBand();
  bool reanchorLine();
  void drawMarkers(TColor color);
  void scrollTo(int32_t& offset, int32_t& lastMove, int pos);
  void wheelStep(int delta);
  void toggleOrdinarySnap(int index);
  void toggleExclusiveSnap(int index);
  std::string gridCaption() const;
  void gridStep(int direction);
  void updateSingleCutCaption();
  // The ticks and captions of showMachineSettings alone, changing no setting.
  void tickMachineMenu();
  void warnCapacity();
  void drawAreaBorder();
  bool returnFocus();
  // printing and help (app/printing.cpp, app/help.cpp)
  void printPage();
  void openHelpFile(const std::string& name);
  void openHelpTopic(const std::string& stem);
  // the File menu (files/file_commands.cpp) and the status lines a reset shows
  void resetStatusLinesAndGrid();
  bool integrityFault();
  enum class NameChoice { Chosen, Cancelled, Declined };
  NameChoice chooseSaveName(std::string& path);
  bool saveDrawingTo(const std::string& path, int& saveError);
};

extern TForm_Nembrix* Form_Nembrix;

namespace click {
// Judges the click from the command, step and snap bytes and the object the
// last mouse move found under the cursor (engine/click_states.cpp).
Snapshot Evaluate(const TForm_Nembrix& f);
}  // namespace click

// The circle rubber band as last drawn by the mouse move; the command feedback
// draws it again after a scroll or repaint.
extern DrawingObject RubberBandCircle;
// The first command-line argument: the drawing to open at start-up.
extern std::string CommandLine;

// Table clears shared by the constructor and the resets (app/resets.cpp):
// every drawing table with its saved and undo copies and rout links; the
// selection, last-edit and redo marks; and all of it with the work table and
// the work marks, as at start-up.
void ClearDrawingTables();
void ClearObjectFlags();
void ClearEveryTable();
