// The main window: its controls, its shared working state (NembrixFields) and
// the handlers every subsystem defines in its own folder.
#pragma once
#include <string>

#include "app/NembrixFields.h"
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

  // ---- main menu items (names of the stored layout; see app/main_menu.cpp)
  TMenuItem *File1, *Open1, *New1, *Import1, *Save2, *Save1, *Merge1, *ExportDXF1, *ImportGCode1, *PrintSetup1,
      *Print1, *Exit1;
  TMenuItem *Options1, *Grid1, *GridIncrease, *GrigSmaller, *Snap1, *Nearest1, *Center1, *Grid2, *MidPoint1,
      *EndPoint1, *Vertex1, *Tangent1, *Point2, *Intersection1, *Duplicate1, *InputRotation1, *InputTranslation1,
      *Tangent2pts1, *KeepOut1;
  TMenuItem *Draw1, *Line1, *Arc1, *Spine1, *Point1;
  TMenuItem *Edit11, *Copy1, *Rotate1, *Mirror1, *Break1, *Scale1, *Protrusion1, *Attributes1, *Undo2, *Redo1,
      *AutomaticContourOffseting1;
  TMenuItem *Wizard1;
  TMenuItem *Select1, *Segment1, *Window1;
  TMenuItem *Zoom1, *x151, *Window2, *Unzoom1, *Extent1, *Reset1;
  TMenuItem *Erase1, *Segment2, *Routs1;
  TMenuItem *Units1, *Metric1, *Imperial1;
  TMenuItem *View1, *InfoF11, *Tip1, *PropertiesF71, *RoutElements1, *ShowRoutArrow1, *Refresh2;
  TMenuItem *Machine1, *MaterialSelection1, *Work12x16, *Work24x32, *WorkCustom2, *BiteDremel181,
      *DrillDiameter04763cm1, *DrillCustom1, *DepthofCut500cm1, *DepthofCut1, *DepthofSingleCutcm, *ThreadHole1,
      *none1, *SmoothEdges1, *Rout1, *RoutSemiAutomatic1, *Export1, *Export2;
  TMenuItem* TapItems[18] = {};  // Tap11 .. Tap181
  TMenuItem *Configuration1, *Configuration2;
  TMenuItem *Transmit1, *ComputeCost1;
  TMenuItem *Language1, *English1, *French1, *Spanish1;
  TMenuItem *Help1, *HelpTopics1, *About1;

  // ---- subsystem 2: main window, start-up and view
  void Initialize(TObject* sender);
  void TimerEvent(TObject* sender);
  void MseMoved(TObject* sender, TShiftState shift, int X, int Y);
  void MseDwnClkEvent(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  // Places the status lines and the right-hand panels for the current client size.
  void LayoutStatusAndPanels();

  // ---- subsystem 4: keys
  void EscKeyPress(TObject* sender, int& key, TShiftState shift);

 private:
  void createControls();
  void createMainMenu();
};

extern TForm_Nembrix* Form_Nembrix;
// The first command-line argument: the drawing to open at start-up.
extern std::string CommandLine;
