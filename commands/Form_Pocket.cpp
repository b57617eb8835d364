// The pocket and tab window: five pages of parameters under one Create button
// whose caption follows the page; Create checks the page's values, stores them
// in cm and arms the page's tool for the click engine.
#include "commands/Form_Pocket.h"

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/draw_windows.h"
#include "commands/wizard_tools.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

TForm_Pocket* Form_Pocket = nullptr;

const char* const TForm_Pocket::PictureFiles[13] = {
    "pocket_circ1.bmp", "pocket_circ2.bmp", "pocket_circ3.bmp", "pocket_circ4.bmp",
    "pocket_cont1.bmp", "pocket_cont2.bmp", "pocket_cont3.bmp", "pocket_cont4.bmp",
    "pocket_zone1.bmp", "pocket_zone2.bmp", "pocket_zone3.bmp", "pocket_zone4.bmp",
    "tab_cutaway.bmp"};

namespace {

constexpr double kInchPerCmShown = 0.3937007874015747699;
constexpr int kPictureWidth = 128, kPictureHeight = 96;
constexpr int kTabPicture = 12;

const char* const kPageCaptions[TForm_Pocket::PageCount] = {"Circular", "Contour", "Zig-Zag Zone",
                                                            "Contour of Revolution", "Tab"};
// The Create caption by page: as the window is shown, and after a page change.
const char* const kCreateOnShow[TForm_Pocket::PageCount] = {
    "Create a Circular Pocket", "Create a Pocket Defined by a Closed Contour", "Create a Pocket Defined by a Zone",
    "Create a Pocket by Carving a Zone", "Create a Tab"};
const char* const kCreateOnPageChange[TForm_Pocket::PageCount] = {
    "Create a Circular Pocket", "Create a Pocket Defined by a Closed Contour",
    "Create a Zig-Zag Pocket by Specifying a Zone", "Create a Surface of Revolution Defined by a Closed Contour",
    "Create a Tab"};

const char* const kCircularTexts[4] = {
    "Select a full circle:\nthe pocket size is\napplied to it.",
    "Without a pocket size\nthe pocket is a full\ncircular pocket.",
    "With a pocket size, a\nclick inside the circle\nmakes an inner pocket,\na click outside an\nouter pocket.",
    "The drill diameter must\nbe the same when the\ncircle is drawn and\nwhen the pocket is\napplied."};
const char* const kContourTexts[4] = {
    "The contour must be\nclosed: use the snap\nor the grid when\njoining objects.",
    "A click inside the\ncontour makes an\ninner pocket.",
    "A click outside the\ncontour makes an\nouter pocket.",
    "The drill diameter must\nbe the same when the\ncontour is drawn and\nwhen the pocket is\napplied."};
const char* const kZoneTexts[4] = {
    "Select the FIRST point\nof the window.",
    "Select the SECOND point\nof the window.",
    "The zig-zag zone\nis created.",
    "View > Display Rout\nArrow shows the\nrouting direction of\nthe zig-zag pocket."};
const char* const kRevolutionLabels[3] = {"In Material Depth Per Pass Roughing (cm)",
                                          "In Material Depth Per Pass Finishing (cm)",
                                          "Out of Material Clearance (cm)"};

const char* const kTabDepthMeaning =
    "depth : how deep the cut over the tab goes,\nfrom the surface of the work down to the\ntop of the tab.";


bool metric() { return Converter.MetricUnits != 0; }

// A stored length (cm) in the user's unit, as the edits show it.
std::string shownLength(double cm) {
  return FloatToStrF(metric() ? cm : cm * kInchPerCmShown, TFloatFormat::ffFixed, 5, 3);
}

// A text of several lines, as high as its lines.
TLabel* newText(TWinControl* parent, int left, int top, int width, const std::string& text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  TLabel* l = new TLabel(parent);
  l->SetBounds(left, top, width, 15 * lines);
  l->SetCaption(text);
  return l;
}

TLabel* newLabel(TWinControl* parent, int left, int top, int width, int height, const std::string& caption) {
  TLabel* l = new TLabel(parent);
  l->SetBounds(left, top, width, height);
  l->SetCaption(caption);
  return l;
}

TEdit* newEdit(TWinControl* parent, int left, int top) {
  TEdit* e = new TEdit(parent);
  e->SetBounds(left, top, 90, 24);
  return e;
}

TCheckBox* newCheckBox(TWinControl* parent, int left, int top, const std::string& caption) {
  TCheckBox* c = new TCheckBox(parent);
  c->SetBounds(left, top, 160, 22);
  c->SetCaption(caption);
  return c;
}

void setEditUsable(TEdit* edit, bool usable, TColor usableColour) {
  edit->SetEnabled(usable);
  edit->SetColor(usable ? usableColour : clInactiveCaption);
}

void refuse(const Said& text) {
  Beep();
  Tell(text);
}

}  // namespace

TForm_Pocket::TForm_Pocket() {
  Form_Pocket = this;
  SetCaption("Pocket Wizard");
  SetClientWidth(600);
  SetClientHeight(470);
  createControls();
  drawwindow::LoadIcon(*this);
  OnShow = [this](TObject* s) { PocketOnShowEvent(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { PocketOnCloseEvent(s, a); };
  CloseOnEscape = true;
}

void TForm_Pocket::createControls() {
  NoteLabel = newLabel(this, 12, 8, 576, 20, "note : The Pocket depth is the current  \"Depth of Cut\".");
  PageControl1 = new TPageControl(this);
  PageControl1->SetBounds(8, 32, 584, 380);
  for (int i = 0; i < PageCount; ++i) Pages[i] = new TTabSheet(PageControl1, kPageCaptions[i]);

  createSizePage(Pages[CircularPage], CircPockRng, CircPocketSizeEdit, CircUnitLabel, 0, kCircularTexts);
  createSizePage(Pages[ContourPage], ContPockRng, ContPocketSizeEdit, ContUnitLabel, 4, kContourTexts);
  // The contour pocket always takes a size: its box stays checked and disabled.
  ContPockRng->SetChecked(true);
  ContPockRng->SetEnabled(false);
  ContPocketSizeEdit->SetText("1");
  setEditUsable(ContPocketSizeEdit, true, clWindow);
  newLabel(Pages[ContourPage], 12, 310, 400, 20, "note : The inside was selected.");
  CircPockRng->OnClick = [this](TObject* s) { OnClickCircPockRng(s); };
  ContPockRng->OnClick = [this](TObject* s) { OnClickContPockRng(s); };

  for (int i = 0; i < 4; ++i) {
    Pictures[8 + i] = new TImage(Pages[ZigZagPage]);
    Pictures[8 + i]->SetBounds(12 + 142 * i, 16, kPictureWidth, kPictureHeight);
    newText(Pages[ZigZagPage], 12 + 142 * i, 122, 138, kZoneTexts[i]);
  }

  for (int i = 0; i < 3; ++i) {
    RevolutionLabels[i] = newLabel(Pages[RevolutionPage], 12, 20 + 40 * i, 300, 20, kRevolutionLabels[i]);
    RevolutionLabels[i]->SetEnabled(false);
    RevolutionEdits[i] = newEdit(Pages[RevolutionPage], 320, 18 + 40 * i);
    setEditUsable(RevolutionEdits[i], false, clWindow);
  }

  TTabSheet* tab = Pages[TabPage];
  Automatic = newCheckBox(tab, 12, 10, "Automatic");
  TabWidthLabel = newLabel(tab, 12, 46, 100, 20, "width (cm)  :");
  TabWidthEdit = newEdit(tab, 116, 44);
  TabDepthLabel = newLabel(tab, 12, 80, 100, 20, "depth (cm) :");
  TabDepthEdit = newEdit(tab, 116, 78);
  // What the tab tool does with Automatic checked: the bridge left standing
  // is the clicked line's drill diameter long (the path rises over twice
  // that, the cutter taking half of it at each end), the cut over it half as
  // deep as the line.
  newText(tab, 12, 130, 270,
          "With Automatic checked, the tab left\nstanding is the line's drill diameter\nlong, and cut half as deep as the line.");
  newLabel(tab, 300, 10, 256, 20, "Cut Away View of Tab");
  Pictures[kTabPicture] = new TImage(tab);
  Pictures[kTabPicture]->SetBounds(300, 34, 256, 160);
  // The depth typed is the tab piece's depth: how deep the cut over the tab
  // goes, from the surface, not how high the tab stands.
  TabPictureLabel = newText(tab, 300, 202, 270, kTabDepthMeaning);
  Automatic->OnClick = [this](TObject* s) { AutomaticOnClickEvent(s); };

  PageControl1->SetActivePageIndex(CircularPage);
  PageControl1->OnChange = [this](TObject* s) { PocketPageChangeClickEvent(s); };

  CreateButton = new TButton(this);
  CreateButton->SetBounds(8, 424, 440, 32);
  CreateButton->SetCaption(kCreateOnShow[CircularPage]);
  CreateButton->OnClick = [this](TObject* s) { CreatePocketClicked(s); };
  ExitButton = new TButton(this);
  ExitButton->SetBounds(492, 424, 100, 32);
  ExitButton->SetCaption("Exit");
  ExitButton->OnClick = [this](TObject* s) { ExitPocketClicked(s); };
}

// A page with "Specify Pocket Size", its size and unit, and four pictures with
// their texts below.
void TForm_Pocket::createSizePage(TTabSheet* page, TCheckBox*& box, TEdit*& edit, TLabel*& unit, int firstPicture,
                                  const char* const texts[4]) {
  box = newCheckBox(page, 12, 10, "Specify Pocket Size");
  edit = newEdit(page, 180, 9);
  setEditUsable(edit, false, clWindow);
  unit = newLabel(page, 278, 12, 40, 20, "cm");
  for (int i = 0; i < 4; ++i) {
    Pictures[firstPicture + i] = new TImage(page);
    Pictures[firstPicture + i]->SetBounds(12 + 142 * i, 48, kPictureWidth, kPictureHeight);
    newText(page, 12 + 142 * i, 154, 138, texts[i]);
  }
}

// From the installation folder only; a picture that cannot be read stays empty.
// On the first show: a window that is never opened holds no pictures.
void TForm_Pocket::loadPictures() {
  if (picturesLoaded_) return;
  picturesLoaded_ = true;
  const std::string folder = Form_Nembrix ? Form_Nembrix->InstallFolder : std::string();
  for (int i = 0; i < 13; ++i) {
    TBitmap bitmap;
    if (!folder.empty() && bitmap.LoadFromFile(folder + "/" + PictureFiles[i])) Pictures[i]->SetPicture(bitmap);
  }
}

void TForm_Pocket::FillAndShow() {
  TRACE("TForm_Pocket::FillAndShow");
  const bool cm = metric();
  CircUnitLabel->SetCaption(cm ? "cm" : "in");
  if (CircPockRng->Checked()) CircPocketSizeEdit->SetText(shownLength(CircPocketSize));
  ContUnitLabel->SetCaption(cm ? "cm" : "in");
  if (ContPockRng->Checked()) ContPocketSizeEdit->SetText(shownLength(ContourPocketSize));
  TabWidthLabel->SetCaption(cm ? "width (cm)  :" : "width (in)  :");
  TabDepthLabel->SetCaption(cm ? "depth (cm) :" : "depth (in) :");
  if (!Automatic->Checked()) {
    TabWidthEdit->SetText(shownLength(TabWidth));
    TabDepthEdit->SetText(shownLength(TabDepth));
  }
  ShowForm();
  BringToFront();
  Form_Nembrix->SetEnabled(false);
}

void TForm_Pocket::PocketOnShowEvent(TObject*) {
  loadPictures();
  const int page = PageControl1->ActivePageIndex();
  if (page >= 0 && page < PageCount) CreateButton->SetCaption(kCreateOnShow[page]);
}

void TForm_Pocket::PocketPageChangeClickEvent(TObject*) {
  const int page = PageControl1->ActivePageIndex();
  if (page >= 0 && page < PageCount) CreateButton->SetCaption(kCreateOnPageChange[page]);
}

// Every click forgets the size; a size counts again only after a Create.
void TForm_Pocket::OnClickCircPockRng(TObject*) {
  CircPocketSize = -1.0;
  if (!CircPockRng->Checked()) CircPocketSizeEdit->SetText("");
  setEditUsable(CircPocketSizeEdit, CircPockRng->Checked(), clWindow);
}

void TForm_Pocket::OnClickContPockRng(TObject*) {
  ContourPocketSize = -1.0;
  if (!ContPockRng->Checked()) ContPocketSizeEdit->SetText("");
  setEditUsable(ContPocketSizeEdit, ContPockRng->Checked(), clWindow);
}

void TForm_Pocket::AutomaticOnClickEvent(TObject*) {
  const bool automatic = Automatic->Checked();
  for (TEdit* edit : {TabWidthEdit, TabDepthEdit}) {
    if (automatic) edit->SetText("");
    setEditUsable(edit, !automatic, clWhite);
  }
}

bool TForm_Pocket::readLength(const TEdit* edit, double low, bool lowIncluded, double high, double& cm) const {
  double value = 0.0;
  if (edit->Text().empty() || !drawwindow::ReadNumber(edit, value)) return false;
  if (lowIncluded ? !(value >= low) : !(value > low)) return false;
  if (!(value <= high)) return false;
  cm = metric() ? value : value * 2.54;
  return true;
}

void TForm_Pocket::CreatePocketClicked(TObject*) {
  TRACE("TForm_Pocket::CreatePocketClicked");
  const int page = PageControl1->ActivePageIndex();
  if (page < 0 || page >= PageCount) return;
  if (page == CircularPage && CircPockRng->Checked() &&
      !readLength(CircPocketSizeEdit, 0.0, false, 1000000.0, CircPocketSize)) {
    refuse(PocketSizeInvalidTexts);
    return;
  }
  if (page == ContourPage && ContPockRng->Checked() &&
      !readLength(ContPocketSizeEdit, 0.0, false, 1000000.0, ContourPocketSize)) {
    refuse(PocketSizeInvalidTexts);
    return;
  }
  // A page that arms no tool (Contour of Revolution) only closes the window.
  const wizard::Tool* tool = wizard::ArmedByPage(wizard::Window::Pocket, page);
  if (!tool) {
    backToMainWindow();
    return;
  }
  // A valid width is kept even when the depth is refused.
  if (page == TabPage && !Automatic->Checked() &&
      (!readLength(TabWidthEdit, 0.0, true, 10000.0, TabWidth) ||
       !readLength(TabDepthEdit, 0.0, true, 10000.0, TabDepth))) {
    refuse(TabSizeInvalidTexts);
    return;
  }
  TForm_Nembrix& main = *Form_Nembrix;
  const bool bySegment = main.Segment1->Checked();
  if (bySegment == (page == ZigZagPage)) {
    refuse(bySegment ? PocketZoneNeedsWindowTexts : PocketNeedsSegmentTexts);
    backToMainWindow();
    return;
  }
  main.armWizardTool(tool->kind, main.winchk != 0);
  if (page == ZigZagPage) {
    // The click engine now waits for the zone window's first corner.
    main.drawline = main.copyseg = 0;
    main.copysegsel = 1;
  }
  backToMainWindow();
}

void TForm_Pocket::ExitPocketClicked(TObject*) { backToMainWindow(); }

void TForm_Pocket::PocketOnCloseEvent(TObject*, TCloseAction&) {
  drawwindow::WizardWindowClosed();
}

void TForm_Pocket::backToMainWindow() {
  drawwindow::BackFromWizardWindow(*this);
}
