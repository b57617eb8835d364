// The main window: its controls, the start state the constructor sets up
// (tables, ticks, installation folder, pictures, English texts) and its lifetime.
#include "app/Nembrix1.h"

#include <clocale>
#include <string>

#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "settings/core/user_folder.h"
#include "texts/MessageTexts.h"

TForm_Nembrix* Form_Nembrix = nullptr;
std::string CommandLine;

namespace {
// The pictures of the installation folder, in the order of PictureBitmaps.
const char* const kPictureFiles[15] = {
    "inp_num.bmp",         "inp_rot_line.bmp",        "inp_trans.bmp",           "sel_win.bmp",
    "sel_seg.bmp",         "dupli_on.bmp",            "dupli_off.bmp",           "para_hori_3pts.bmp",
    "para_verti_3pts.bmp", "para_hori_2pts_tang.bmp", "para_verti_2pts_tang.bmp", "config_mat_hrdplast.bmp",
    "config_mot_3stp0svr.bmp", "config_cnc_mach3.bmp", "leadrefpic1.bmp"};
const char kTipSelectCommand[] = "TIP : 'select a MENU Command'";
}  // namespace

TForm_Nembrix::TForm_Nembrix() {
  Form_Nembrix = this;
  SetCaption("Nembrix");
  createMainMenu();
  createControls();
  createDepthGauge();
  OnShow = [this](TObject* s) { Initialize(s); };
  OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { MseMoved(s, sh, x, y); };
  OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { MseDwnClkEvent(s, b, sh, x, y); };
  OnKeyDown = [this](TObject* s, int& key, TShiftState sh) { EscKeyPress(s, key, sh); };
  KeyPreview = true;
  connectViewMenu();
  setUpFileCommands();

  // The fields already hold their start values (NembrixFields); what follows
  // is the state kept outside them.
  AttributeObject.PenStyleForDrawing();
  // Numbers and texts convert with '.' whatever the system's regional settings.
  std::setlocale(LC_NUMERIC, "C");
  StaticText4->SetCaption(kTipSelectCommand);
  Panel2->SetVisible(false);
  for (TEdit* e : PropertyEdits) e->SetVisible(false);

  ClearEveryTable();
  tickDefaultOptions();

  InstallFolder = ReadRegistryString(
      "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + ProductTitle, "InstallLocation");
  UserFolder = userfolder::UserFolder();
  loadPictures();

  LanguageIndex = 0;
  FillEnglishMessageTable(AttributeObject.MessageTable);
  tickMachineMenu();
  markDrawingSaved();
}

TForm_Nembrix::~TForm_Nembrix() {
  delete Timer1;
  // The menu's items go before the window that shows their bar.
  delete MainMenu1;
  MainMenu1 = nullptr;
  if (Form_Nembrix == this) Form_Nembrix = nullptr;
}

// The pictures and the icon come from the installation folder only; without
// one, or when a file cannot be read, the picture stays empty.
void TForm_Nembrix::loadPictures() {
  for (int i = 0; i < 15; ++i) {
    PictureBitmaps[i].Clear();
    if (!InstallFolder.empty()) PictureBitmaps[i].LoadFromFile(InstallFolder + "/" + kPictureFiles[i]);
  }
  Icon = TIcon();
  if (!InstallFolder.empty() && Icon.LoadFromFile(InstallFolder + "/nxlogo.ico")) SetIcon(Icon);
}

void TForm_Nembrix::createControls() {
  SetClientWidth(1024);
  SetClientHeight(700);

  ScrollBar1 = new TScrollBar(this, TScrollKind::sbHorizontal);
  ScrollBar2 = new TScrollBar(this, TScrollKind::sbVertical);
  ScrollBar1->SetHeight(16);
  ScrollBar2->SetWidth(16);

  Shape1 = new TShape(this);
  Shape2 = new TShape(this);
  Shape1->Brush.Color = clInfoBk;
  Shape2->Brush.Color = clInfoBk;
  Shape1->SetBounds(0, 0, ReadOutWidth, 34);
  Shape2->SetBounds(ReadOutWidth, 0, 400, 34);
  StaticText2 = new TStaticText(this);
  StaticText3 = new TStaticText(this);
  StaticText4 = new TStaticText(this);
  StaticText5 = new TStaticText(this);
  StaticText2->SetBounds(0, 0, ReadOutWidth, 17);
  StaticText3->SetBounds(0, 17, ReadOutWidth, 17);
  StaticText4->SetBounds(ReadOutWidth, 0, 400, 17);
  StaticText5->SetBounds(ReadOutWidth, 17, 400, 17);
  StaticText2->Name = "StaticText2";
  StaticText3->Name = "StaticText3";
  StaticText4->Name = "StaticText4";
  StaticText5->Name = "StaticText5";
  StaticText5->SetCaption("F1:INFO  F3:SNAP  F5:TIP  F7:OPTIONS  F9:REDO  ESC:CANCEL");

  Panel1 = new TPanel(this);
  Panel1->SetBounds(0, 0, 104, 520);
  createOptionPanel();
  createPropertiesPanel();

  Timer1 = new TTimer();
  Timer1->SetInterval(200);
  Timer1->OnTimer = [this](TObject* s) { TimerEvent(s); };
  LayoutStatusAndPanels();
}

// The properties panel: eighteen read-only lines, beside the option panel.
void TForm_Nembrix::createPropertiesPanel() {
  Panel2 = new TPanel(this);
  Panel2->SetBounds(0, 1, 197, 433);
  TEdit** edits[18] = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8,  &Edit9,
                       &Edit10, &Edit12, &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18, &Edit19};
  TFont lineFont;
  lineFont.Name = "MS Sans Serif";
  lineFont.Color = clBlue;
  TFont headingFont = lineFont;
  headingFont.Color = clBlack;
  headingFont.Bold = true;
  for (int i = 0; i < 18; ++i) {
    TEdit* e = *edits[i] = new TEdit(this);
    e->Name = "Edit" + std::to_string(i < 10 ? i + 1 : i + 2);
    e->SetReadOnly(true);
    e->SetBounds(2, 2 + 24 * i, 193, 21);
    e->SetFont(i == 0 ? headingFont : lineFont);
    PropertyEdits[i] = e;
  }
  Edit1->SetHint("This is the type of material you are using.");
}

// The option panel from top to bottom: input, snaps, selection, duplicate and
// parabola. The snap boxes start disabled, as object snap starts off.
void TForm_Nembrix::createOptionPanel() {
  int y = 4;
  auto label = [&](TLabel*& l, const char* caption) {
    l = new TLabel(Panel1);
    l->SetCaption(caption);
    l->SetBounds(4, y, 96, 14);
    y += 16;
  };
  auto box = [&](TCheckBox*& b, const char* caption) {
    b = new TCheckBox(Panel1);
    b->SetCaption(caption);
    b->SetBounds(4, y, 96, 17);
    y += 17;
  };
  auto image = [&](TImage*& i) {
    i = new TImage(Panel1);
    i->SetBounds(4, y, 48, 32);
    y += 38;
  };
  label(Label2, "INPUT");
  box(Rotation, "Rotation");
  box(Translation, "Translation");
  image(Image1);
  label(Label3, "SNAP");
  box(Nearest, "Nearest*");
  box(Center, "Center");
  box(Grid, "Grid*");
  box(MidPoint, "MidPoint");
  box(EndPoint, "EndPoint");
  box(Vertex, "Vertex");
  box(Tangent, "Tangent");
  box(Point, "Point");
  box(Intersection, "Intersection*");
  y += 4;
  label(Label4, "SELECT");
  image(Image3);
  label(DUPLICATE, "DUPLICATE");
  image(Image4);
  label(Label5, "PARABOLA");
  image(Image5);
  disableSnapBoxes();
}

namespace {
// What the layout of the status lines and panels depends on, as it stood
// when they were last put in place.
struct LayoutInputs {
  int clientWidth, clientHeight, barHeight, barWidth, panelWidth;
  bool statusLines;
  uint64_t placements;
  bool operator==(const LayoutInputs&) const = default;
};
LayoutInputs laidOut{-1, -1, -1, -1, -1, false, 0};
}  // namespace

// Every timer tick asks for the layout: while the sizes it follows are the
// same and no control was placed since, everything is still where it goes.
void TForm_Nembrix::LayoutStatusAndPanels() {
  int cw = ClientWidth(), ch = ClientHeight();
  const LayoutInputs now{cw, ch, ScrollBar1->Height(), ScrollBar2->Width(), Panel1->Width(), StatusLinesVisible != 0,
                         TControl::PlacementChanges()};
  if (now == laidOut) return;
  ScrollBar1->SetBounds(0, ch - ScrollBar1->Height(), cw - ScrollBar2->Width(), ScrollBar1->Height());
  ScrollBar2->SetBounds(cw - ScrollBar2->Width(), 0, ScrollBar2->Width(), ch - ScrollBar1->Height());
  int H = ch - ScrollBar1->Height();
  int W = cw - ScrollBar2->Width();
  if (StatusLinesVisible) {
    StaticText2->SetTop(H - 35);
    StaticText4->SetTop(StaticText2->Top());
    StaticText3->SetTop(StaticText2->Top() + 17);
    StaticText5->SetTop(StaticText2->Top() + 17);
    StaticText2->SetWidth(ReadOutWidth);
    StaticText3->SetWidth(ReadOutWidth);
    StaticText4->SetWidth(W - StaticText2->Width() - 1);
    StaticText5->SetWidth(StaticText4->Width());
    Shape1->SetTop(StaticText2->Top());
    Shape2->SetTop(StaticText4->Top());
    Shape2->SetWidth(StaticText4->Width() + 1);
  }
  // The properties panel stands just left of the option panel, its lines
  // inside it: neither covers the other's texts.
  Panel1->SetLeft(cw - ScrollBar2->Width() - 1 - Panel1->Width());
  Panel2->SetLeft(Panel1->Left() - Panel2->Width());
  for (TEdit* e : PropertyEdits) e->SetLeft(Panel2->Left() + 2);
  laidOut = now;
  laidOut.placements = TControl::PlacementChanges();
}
