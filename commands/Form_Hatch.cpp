// The hatch window: sizes, pattern pages and routing options as laid out;
// only Exit and the title-bar close act.
#include "commands/Form_Hatch.h"

#include "app/Nembrix1.h"
#include "commands/draw_windows.h"
#include "model/NembrixAttributeClass.h"

TForm_Hatch* Form_Hatch = nullptr;

// Looked up in the installation folder, with a "/" placed between folder and name.
const char* const TForm_Hatch::PictureFiles[2] = {"hatch_solid1.bmp", "hatch_solid2.bmp"};

TForm_Hatch::TForm_Hatch() {
  Form_Hatch = this;
  SetCaption("Hatch Wizard");
  SetClientWidth(520);
  SetClientHeight(380);
  const char* const captions[4] = {"Hatch Patern Dim. 1 (cm) :", "Hatch Patern Dim. 2  (cm) :",
                                   "Hatch Patern Dim. 3  (cm) : ", "Hatch Pattern Spacing (cm) :"};
  const char* const values[4] = {"0.3", "4.386", "4.175", "0.1"};
  // The rows are 30 apart; each label sits 4 pixels below its edit's top so the texts line up.
  for (int i = 0; i < 4; ++i) {
    Labels[i] = new TLabel(this);
    Labels[i]->SetBounds(12, 14 + 30 * i, 200, 20);
    Labels[i]->SetCaption(captions[i]);
    Edits[i] = new TEdit(this);
    Edits[i]->SetBounds(216, 10 + 30 * i, 80, 24);
    Edits[i]->SetText(values[i]);
  }
  PageControl1 = new TPageControl(this);
  PageControl1->SetBounds(8, 134, 504, 150);
  const char* const pages[6] = {"Solid Line",    "Double Solid Line", "Dashed + Line",
                                "Point + Line",  "+ Sign Pattern",    "~ Sign Pattern"};
  for (int i = 0; i < 6; ++i) Pages[i] = new TTabSheet(PageControl1, pages[i]);
  // The frames exist only on "Solid Line"; the two pictures sit 4 pixels inside the first two
  // frames.
  for (int i = 0; i < 5; ++i) {
    Frames[i] = new TBevel(Pages[0]);
    Frames[i]->SetBounds(8 + 96 * i, 12, 88, 88);
  }
  const std::string folder = Form_Nembrix ? Form_Nembrix->InstallFolder : std::string();
  for (int i = 0; i < 2; ++i) {
    Images[i] = new TImage(Pages[0]);
    Images[i]->SetBounds(12 + 96 * i, 16, 80, 80);
    TBitmap bitmap;
    // With no folder, or a file that will not load, the picture stays empty.
    if (!folder.empty() && bitmap.LoadFromFile(folder + "/" + PictureFiles[i])) Images[i]->SetPicture(bitmap);
  }
  PageControl1->SetActivePageIndex(0);

  RoutingPanel = new TPanel(this);
  RoutingPanel->SetBounds(312, 10, 200, 60);
  NotRouted = new TRadioButton(RoutingPanel);
  NotRouted->SetBounds(8, 6, 180, 22);
  NotRouted->SetCaption("Not Routed");
  RoutLeftToRight = new TRadioButton(RoutingPanel);
  RoutLeftToRight->SetBounds(8, 30, 180, 22);
  RoutLeftToRight->SetCaption("Rout Left to Right");
  NotRouted->SetChecked(true);

  InsertButton = new TButton(this);
  InsertButton->SetBounds(8, 296, 200, 32);
  InsertButton->SetCaption("Insert Hatch");
  ExitButton = new TButton(this);
  ExitButton->SetBounds(412, 296, 100, 32);
  ExitButton->SetCaption("Exit");
  ExitButton->OnClick = [this](TObject* s) { ExitHatchClickEvent(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { HatchOnCloseEvent(s, a); };
  // Esc closes the window, which runs the same close handler as the title bar.
  CloseOnEscape = true;
  drawwindow::LoadIcon(*this);
}

void TForm_Hatch::ExitHatchClickEvent(TObject*) {
  drawwindow::BackFromWizardWindow(*this);
}

void TForm_Hatch::HatchOnCloseEvent(TObject*, TCloseAction&) {
  drawwindow::WizardWindowClosed();
}

// Wizard > Hatch, whose item is never visible.
void TForm_Nembrix::HatchOnClickEvent(TObject*) {
  // Nothing happens when the window has not been built yet.
  if (!Form_Hatch) return;
  Form_Hatch->ShowForm();
  Form_Hatch->BringToFront();
  // The main window is disabled, so the hatch window alone takes input while it is shown.
  SetEnabled(false);
}
