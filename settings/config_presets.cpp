// The quick-setting page of the configuration window: material, motor and
// controller presets as tables. A preset fills controls of the rate and G-code
// pages and leaves the window not applied; nothing reaches the settings
// before APPLY.
#include "app/Nembrix1.h"
#include "model/core/convcl.h"
#include "model/core/Trace.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/config_panel_layout.h"

namespace {

using W = TForm_ConfigPanel;
using RadioMember = TRadioButton* W::*;

// Rates in cm per minute.
struct MaterialPreset {
  // Pointer to the form member that holds this row's radio button. createPage7 stores the new
  // button through it and clearquicksetting unticks through it, so one table row ties a button to
  // its values.
  RadioMember radio;
  const char* caption;
  // File name of the row's picture, looked up in the install folder by ShowPicture.
  const char* picture;
  // Cutting and plunge rates in cm per minute. RateText converts them to the window's unit before
  // they go into Edit9 and Edit10.
  double cutting, down;
  // Spindle speed, written to Edit11 as a whole number with no unit conversion.
  int32_t rpm;
};
// Row order sets the layout: radios start at y 30 and step 22, so the sixth row sits at y 140
// inside the 168-high group.
const MaterialPreset kMaterials[] = {
    {&W::RadioButton15, "Soft Plastic", "config_mat_sftplast.bmp", 75, 30, 24000},
    {&W::RadioButton16, "Hard Plastic", "config_mat_hrdplast.bmp", 45, 24, 16500},
    {&W::RadioButton18, "Particle Board", "config_mat_partwood.bmp", 60, 30, 24000},
    {&W::RadioButton55, "Hard Wood", "config_mat_hardwood.bmp", 45, 21, 18000},
    {&W::RadioButton17, "Aluminum", "config_mat_alumi.bmp", 6, 12, 7500},
    {&W::RadioButton23, "Steel", "config_mat_steel.bmp", 6, 3, 3500},
};

// A motor row sets only the rapid rate.
struct MotorPreset {
  RadioMember radio;
  const char* caption;
  const char* picture;
  // Rapid rate in cm per minute, put into Edit8. Only the last row differs, with 240 against 90.
  double rapid;
};
// The four rows land at y 30, 52, 74 and 96 in the motor group.
const MotorPreset kMotors[] = {
    {&W::RadioButton24, "Stepper X-Y-Z", "config_mot_3stp0svr.bmp", 90},
    {&W::RadioButton43, "Stepper X, Y , X-Y, and Servo Z", "config_mot_xystp_zsvr.bmp", 90},
    {&W::RadioButton25, "Servo X, Y, X-Y, and Stepper Z", "config_mot_zstp_xysvr.bmp", 90},
    {&W::RadioButton44, "Servo X-Y-Z", "config_mot_0stp3svr.bmp", 240},
};

// A controller row sets the G-code page's boxes and radios rather than any rate text.
struct ControllerPreset {
  RadioMember radio;
  const char* caption;
  const char* picture;  // nullptr: none
  // Each flag drives controls in ApplyController. ratesInController ticks or unticks all three
  // rate boxes together, shortStyle chooses between RadioButton19 and RadioButton20, and every
  // other flag sets its own check box.
  bool ratesInController, invertXY, feedWords, g61g64, shortStyle, lineNumbers, feedSameLine;
  // When true, RadioButton5 is ticked. When false, the unit radios are left as they are. Only the
  // third row sets it.
  bool selectsCm;
};
// clang-format off
const ControllerPreset kControllers[] = {
    {&W::RadioButton12, "EMC2 Linux", "config_cnc_emc2.bmp",     false, true, true, true,  true,  false, false, false},
    {&W::RadioButton49, "MAXNC", "config_cnc_maxnc.bmp",         false, true, true, false, true,  true,  true,  false},
    {&W::RadioButton47, "Elu 860", "config_cnc_elu860.bmp",      true,  true, false, true, false, false, false, true},
    {&W::RadioButton11, "Mach 3", "config_cnc_mach3.bmp",        false, true, true, true,  false, true,  true,  false},
    {&W::RadioButton48, "Mach 4", "config_cnc_mach4.bmp",        false, true, true, true,  false, true,  true,  false},
    {&W::RadioButton14, "Fanuc", "config_cnc_fanuc.bmp",         false, true, true, true,  false, true,  true,  false},
    {&W::RadioButton45, "Haas", "config_cnc_haas.bmp",           false, true, true, true,  false, true,  true,  false},
    {&W::RadioButton52, "Mazak", "config_cnc_mazak.bmp",         false, true, true, true,  false, true,  true,  false},
    {&W::RadioButton13, "Torch Mate", nullptr,                   false, true, true, false, false, false, false, false},
    {&W::RadioButton50, "FlashCut CNC", nullptr,                 false, true, true, true,  false, true,  true,  false},
    {&W::RadioButton53, "Desk CNC", nullptr,                     false, true, true, false, true,  true,  false, false},
    {&W::RadioButton54, "Turbo CNC", nullptr,                    false, true, true, false, false, false, false, false},
    {&W::RadioButton51, "USB CNC", nullptr,                      false, true, true, true,  true,  true,  false, false},
};
// clang-format on

constexpr long double InchPerCm = convcl::InchPerCmExtended;

// The edit must hold the window's unit, so the cm value is converted when inches are shown. The
// product is formed in long double and narrowed once, then turned into fixed-point text.
std::string RateText(const W& w, double cmPerMinute) {
  double shown = w.ShowsInches() ? double(static_cast<long double>(cmPerMinute) * InchPerCm) : cmPerMinute;
  return FloatToStrF(shown, TFloatFormat::ffFixed, 5, 3);
}

// Loads a preset's picture into its group's picture and shows it; a picture
// that is missing or cannot be read leaves the frame empty.
void ShowPicture(W& w, int group, const char* file) {
  // The form keeps one bitmap per group (0 material, 1 motor, 2 controller), so the image's
  // picture has storage that outlives this call.
  TBitmap& bitmap = w.QuickPictures[group];
  // Short-circuit: a null file skips loading and clears the bitmap, so a controller row without a
  // picture does not leave the previous row's picture on show.
  if (!file || !bitmap.LoadFromFile(Form_Nembrix->InstallFilePath(file))) bitmap.Clear();
  // Any group other than 0 or 1 goes to the controller frame.
  TImage* image = group == 0 ? w.Image1 : group == 1 ? w.Image2 : w.Image3;
  image->SetPicture(bitmap);
}

// The box is set only when it is ticked, so an unticked box receives no call at all.
void UntickIfTicked(TCheckBox* box) {
  if (box->Checked()) box->SetChecked(false);
}

void ApplyMaterial(W& w, const MaterialPreset& p) {
  TRACE("TForm_ConfigPanel::MaterialPreset");
  ShowPicture(w, 0, p.picture);
  // Each rate edit's box is unticked before the edit is filled, so the preset rate is not left
  // beside a ticked box.
  UntickIfTicked(w.CheckBox14);
  w.Edit9->SetText(RateText(w, p.cutting));
  UntickIfTicked(w.CheckBox15);
  w.Edit10->SetText(RateText(w, p.down));
  w.Edit11->SetText(IntToStr(p.rpm));
  // Leaves the window marked not applied. The preset only fills controls, and APPLY is what
  // carries them into the settings.
  w.applysettingtext(false);
}

void ApplyMotor(W& w, const MotorPreset& p) {
  TRACE("TForm_ConfigPanel::MotorPreset");
  ShowPicture(w, 1, p.picture);
  UntickIfTicked(w.CheckBox13);
  w.Edit8->SetText(RateText(w, p.rapid));
  w.applysettingtext(false);
}

void ApplyController(W& w, const ControllerPreset& p) {
  TRACE("TForm_ConfigPanel::ControllerPreset");
  ShowPicture(w, 2, p.picture);
  if (p.selectsCm) w.RadioButton5->SetChecked(true);
  // One flag sets all three rate boxes. Only the third row ticks them, so choosing it after a
  // material or motor re-ticks the boxes those presets unticked.
  for (TCheckBox* box : {w.CheckBox13, w.CheckBox14, w.CheckBox15}) box->SetChecked(p.ratesInController);
  w.CheckBox4->SetChecked(p.invertXY);
  w.CheckBox5->SetChecked(p.feedWords);
  w.CheckBox12->SetChecked(p.g61g64);
  // Both radios are set explicitly, the one to clear first, so the pair ends with exactly one
  // ticked whatever their grouping.
  if (p.shortStyle) {
    w.RadioButton20->SetChecked(false);
    w.RadioButton19->SetChecked(true);
  } else {
    w.RadioButton19->SetChecked(false);
    w.RadioButton20->SetChecked(true);
  }
  w.CheckBox9->SetChecked(p.lineNumbers);
  w.CheckBox10->SetChecked(p.feedSameLine);
  w.applysettingtext(false);
}

}  // namespace

// Builds the quick-setting page: three groups, each with one radio per table row and a picture
// frame, plus fixed notes. Each radio's click handler applies its own row.
void TForm_ConfigPanel::createPage7() {
  using namespace configlayout;
  Memo2 = Note(TabSheet7,
                   {"The Quick Setting allows to rapidly customize the g-code for a specific : work material, cnc motor "
                    "type, and cnc controller type. To obtainned optimized results, you may ",
                    "need to manually  fine tune the g-code settings after selecting the desired Quick Settings. To "
                    "make the Quick Settings current you must click on [APPLY]."},
                   8, 6, 768, 60);
  // The introductory note is disabled so its text cannot be edited.
  Memo2->SetEnabled(false);

  TGroupBox* material = Group(TabSheet7, 8, 72, 380, 168);
  Label6 = Label(material, "1. Select the Material you want  to Machine", 8, 6);
  int y = 30;
  for (const MaterialPreset& p : kMaterials) {
    // The chained assignment stores the new button in the form member the row names and also keeps
    // it in r for the handler.
    TRadioButton* r = this->*p.radio = Radio(material, p.caption, 12, y);
    // The handler captures the row by reference. The rows live in a static table, so the reference
    // stays valid for every later click.
    r->OnClick = [this, &p](TObject*) { ApplyMaterial(*this, p); };
    y += 22;
  }
  Image1 = Picture(material, 170, 30, 96, 64);
  Memo3 = Note(material, {"G-Code cutting speed will be ", "adjusted based on this selection."}, 170, 100, 202,
                   60);

  TGroupBox* motor = Group(TabSheet7, 396, 72, 380, 168);
  Label25 = Label(motor, "2. Select your CNC Machine Motor Type", 8, 6);
  y = 30;
  for (const MotorPreset& p : kMotors) {
    TRadioButton* r = this->*p.radio = Radio(motor, p.caption, 12, y);
    r->OnClick = [this, &p](TObject*) { ApplyMotor(*this, p); };
    y += 22;
  }
  Image2 = Picture(motor, 270, 30, 96, 64);
  Memo4 = Note(motor, {"G-Code rapid move rate will be ", "adjusted based on this selection"}, 12, 122, 356, 40);

  TGroupBox* controller = Group(TabSheet7, 8, 246, 768, 190);
  Label58 = Label(
      controller,
      "3. Select your CNC Controller Type (some g-code options may be adjusted based on this selection)", 8, 6);
  int i = 0;
  for (const ControllerPreset& p : kControllers) {
    // Controllers fill columns of five: i / 5 picks a column 140 wide and i % 5 the row. For
    // example, i 7 lands at x 152, y 74. The 13 rows make three columns, with the last holding
    // three.
    TRadioButton* r = this->*p.radio = Radio(controller, p.caption, 12 + 140 * (i / 5), 30 + 22 * (i % 5));
    r->OnClick = [this, &p](TObject*) { ApplyController(*this, p); };
    ++i;
  }
  Image3 = Picture(controller, 440, 30, 96, 64);
  Memo5 = Note(controller,
                   {"Follow this order when", "making your selection:", " ", "1:Select Material Type",
                    "2:Select Motor Type ", "3:Select Controller Type", "4:Click [APPLY]"},
                   560, 28, 200, 154);
}

// While the quick-setting page is active, its choices are kept. On any other page, every preset
// radio is unticked and the three frames are emptied.
void TForm_ConfigPanel::clearquicksetting() {
  if (PageControl1->ActivePageIndex() == TabSheet7->PageIndex()) return;
  for (const MaterialPreset& p : kMaterials) (this->*p.radio)->SetChecked(false);
  for (const MotorPreset& p : kMotors) (this->*p.radio)->SetChecked(false);
  for (const ControllerPreset& p : kControllers) (this->*p.radio)->SetChecked(false);
  for (TImage* image : {Image1, Image2, Image3}) image->ClearPicture();
}
