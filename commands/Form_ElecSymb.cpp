// The electrical symbol window: the choice by picture, the routing options and
// Insert Symbol, one appendfunc piece then the merge placement.
#include "commands/Form_ElecSymb.h"

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/draw_windows.h"
#include "model/core/Trace.h"

TForm_ElecSymb* Form_ElecSymb = nullptr;

// Looked up in the installation folder, with a "/" placed between folder and name.
const char* const TForm_ElecSymb::PictureFiles[2] = {"elecsymb_resistor.bmp", "elecsymb_battery.bmp"};

namespace {

// These paths already begin with "/", so ChosenSymbolFile appends them to the folder directly.
const char* const kSymbolFiles[2] = {"/library/electrical_symbol/resistor1.cad",
                                     "/library/electrical_symbol/battery.cad"};

TLabel* newLabel(TWinControl* parent, int left, int top, int width, const std::string& caption) {
  TLabel* l = new TLabel(parent);
  l->SetBounds(left, top, width, 20);
  l->SetCaption(caption);
  return l;
}

}  // namespace

TForm_ElecSymb::TForm_ElecSymb() {
  Form_ElecSymb = this;
  SetCaption("Electrical Symbol Wizard");
  SetClientWidth(460);
  SetClientHeight(330);
  ScaleLabel = newLabel(this, 12, 14, 96, "Scaling (%) :");
  ScaleEdit = new TEdit(this);
  ScaleEdit->SetBounds(110, 10, 80, 24);
  ScaleEdit->SetText("100");
  HeightLabel = newLabel(this, 210, 14, 110, "Height (cm) : 1");
  WidthLabel = newLabel(this, 330, 14, 110, "Width (cm) : 0.5");

  PageControl1 = new TPageControl(this);
  PageControl1->SetBounds(8, 44, 444, 160);
  const char* const captions[3] = {"Basic", "Logic", "Semiconductor"};
  // All three pages are created, but only "Basic" receives frames and pictures.
  for (int i = 0; i < 3; ++i) Pages[i] = new TTabSheet(PageControl1, captions[i]);
  for (int i = 0; i < 5; ++i) {
    Frames[i] = new TBevel(Pages[0]);
    Frames[i]->SetBounds(8 + 86 * i, 12, 80, 80);
    Frames[i]->SetStyle(TBevelStyle::bsLowered);
  }
  Image1 = new TImage(Pages[0]);
  Image1->SetBounds(12, 16, 72, 72);
  Image2 = new TImage(Pages[0]);
  Image2->SetBounds(98, 16, 72, 72);
  Image1->OnClick = [this](TObject* s) { Image1OnClickEvent(s); };
  Image2->OnClick = [this](TObject* s) { Image2OnClickEvent(s); };
  PageControl1->SetActivePageIndex(0);

  RoutingPanel = new TPanel(this);
  RoutingPanel->SetBounds(8, 212, 444, 60);
  NotRouted = new TRadioButton(RoutingPanel);
  NotRouted->SetBounds(8, 6, 180, 22);
  NotRouted->SetCaption("Not Routed");
  RoutLeftToRight = new TRadioButton(RoutingPanel);
  RoutLeftToRight->SetBounds(8, 30, 180, 22);
  RoutLeftToRight->SetCaption("Rout Left to Right");
  InsertBeforeFirstRout = new TCheckBox(RoutingPanel);
  InsertBeforeFirstRout->SetBounds(200, 6, 236, 22);
  InsertBeforeFirstRout->SetCaption("Insert Before 1st Routed Object");
  NotRouted->OnClick = [this](TObject* s) { NotRoutedOnClickEvent(s); };
  RoutLeftToRight->OnClick = [this](TObject* s) { RoutLeftToRightOnClickEvent(s); };
  NotRouted->SetChecked(true);

  InsertButton = new TButton(this);
  InsertButton->SetBounds(8, 284, 200, 32);
  InsertButton->SetCaption("Insert Symbol");
  InsertButton->OnClick = [this](TObject* s) { InsertSymbolClickEvent(s); };
  ExitButton = new TButton(this);
  ExitButton->SetBounds(352, 284, 100, 32);
  ExitButton->SetCaption("Exit");
  ExitButton->OnClick = [this](TObject* s) { ExitSymbolClickEvent(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { SymbolOnCloseEvent(s, a); };
  CloseOnEscape = true;

  drawwindow::LoadIcon(*this);
  const std::string folder = Form_Nembrix ? Form_Nembrix->InstallFolder : std::string();
  TImage* images[2] = {Image1, Image2};
  for (int i = 0; i < 2; ++i) {
    TBitmap bitmap;
    // With no installation folder, or a file that will not load, the picture stays empty and the
    // window still opens.
    if (!folder.empty() && bitmap.LoadFromFile(folder + "/" + PictureFiles[i])) images[i]->SetPicture(bitmap);
  }
}

void TForm_ElecSymb::raiseFrame(int chosen) {
  // Exactly one frame is raised at a time. All start lowered, so no symbol is chosen until a
  // picture is clicked.
  for (int i = 0; i < 5; ++i) Frames[i]->SetStyle(i == chosen ? TBevelStyle::bsRaised : TBevelStyle::bsLowered);
}

void TForm_ElecSymb::Image1OnClickEvent(TObject*) { raiseFrame(0); }
void TForm_ElecSymb::Image2OnClickEvent(TObject*) { raiseFrame(1); }

void TForm_ElecSymb::NotRoutedOnClickEvent(TObject*) {
  // The option is unticked as well as greyed; choosing left-to-right routing makes it usable again
  // but does not tick it back.
  InsertBeforeFirstRout->SetChecked(false);
  InsertBeforeFirstRout->SetEnabled(false);
}

void TForm_ElecSymb::RoutLeftToRightOnClickEvent(TObject*) { InsertBeforeFirstRout->SetEnabled(true); }

std::string TForm_ElecSymb::ChosenSymbolFile() const {
  const std::string folder = Form_Nembrix ? Form_Nembrix->InstallFolder : std::string();
  // Only the first two frames have a symbol file, and the first raised one wins; with neither
  // raised, the result is empty.
  for (int i = 0; i < 2; ++i)
    if (Frames[i]->Style() == TBevelStyle::bsRaised) return folder + kSymbolFiles[i];
  return std::string();
}

void TForm_ElecSymb::InsertSymbolClickEvent(TObject*) {
  TRACE("TForm_ElecSymb::InsertSymbolClickEvent");
  double scale = 0.0;
  // The scale is a percentage from 1 to 10000 inclusive: "abc" or 0.5 shows the message and the
  // window stays open for a new entry.
  if (!drawwindow::ReadNumber(ScaleEdit, scale) || !(scale >= 1.0 && scale <= 10000.0)) {
    Tell(SymbolScaleInvalidTexts);
    return;
  }
  TForm_Nembrix& main = *Form_Nembrix;
  // The placement step runs only when appendfunc reports success.
  if (main.appendfunc(ChosenSymbolFile(), scale, InsertBeforeFirstRout->Checked() ? 1 : 0, true,
                      main.MergeRoutInsertIndex, 0, 0, NotRouted->Checked()))
    main.mergefunc();
  // The window closes after Insert whether or not the symbol was added.
  ExitSymbolClickEvent(nullptr);
}

void TForm_ElecSymb::ExitSymbolClickEvent(TObject*) {
  drawwindow::BackFromWizardWindow(*this);
}

void TForm_ElecSymb::SymbolOnCloseEvent(TObject*, TCloseAction&) {
  // The title-bar close takes the wizard-closed path, not the Exit path.
  drawwindow::WizardWindowClosed();
}
