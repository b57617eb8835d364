// The material selection window: its controls, the four material buttons,
// the thickness and type lists, the typed thickness of Other, Done and the
// close box.
#include "settings/Form_DesignSelect.h"

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/Form_ColourSelect.h"
#include "settings/config_panel_layout.h"
#include "settings/core/materials.h"
#include "texts/MessageSlots.h"

// Set by the constructor. MaterialSelect checks it for null and does nothing until the window
// exists.
TForm_DesignSelect* Form_DesignSelect = nullptr;

using namespace configlayout;

namespace {

// Centimetres to inches, 1/2.54. For example, 1.2 cm × this gives about 0.47244 in.
constexpr double InchPerCm = 0.39370078740157477;
// Colour index of white. It falls inside the 1..12 range for which FormShow shows a plastic
// swatch.
constexpr int32_t White = 12;

// Returns, by reference, the message stored in AttributeObject's table at the given slot.
const std::string& Text(int slot) { return AttributeObject.MessageTable[slot]; }
// Fixed-point text with `digits` decimals. For example, Fixed(0.3, 4, 3) gives "0.300".
std::string Fixed(double v, int precision, int digits) {
  return FloatToStrF(v, TFloatFormat::ffFixed, precision, digits);
}
// Adds the inch mark, so "0.12" becomes 0.12". The lists show inch values bare, but the stored
// inch text carries the mark.
std::string Inch(const char* value) { return std::string(value) + "\""; }

// The thickness lists of the listed sheets, in cm and in inches.
const char* const kPlasticCm[3] = {"0.3cm", "0.6cm", "1.2cm"};
const char* const kPlasticInch[3] = {"0.12", "0.24", "0.47"};
const char* const kAluminiumCm[3] = {"0.16cm", "0.30cm", "0.48cm"};
const char* const kAluminiumInch[3] = {"0.064", "0.120", "0.188"};
// Wood has only two sizes. fillThicknessList is given a count of 2, so the empty third entries are
// never read.
const char* const kWoodCm[3] = {"1.11cm", "1.50cm", ""};
const char* const kWoodInch[3] = {"0.438", "0.594", ""};

// Accepts either unit's text, so ThicknessChange works whichever unit the list was filled in.
bool Is(const std::string& text, const char* cm, const char* inch) { return text == cm || text == inch; }

// Stores the thickness as a number in cm and as the texts of both units. For example, (0.3,
// "0.3cm", "0.12") stores 0.3 and the inch text 0.12".
void SetThickness(DesignAttributes& d, double cm, const char* cmText, const char* inchText) {
  d.MaterialThickness = cm;
  d.ThicknessTextCm = cmText;
  d.ThicknessTextInch = Inch(inchText);
}

// The main window back in front and usable.
void ReturnToMainWindow() {
  // With no main window there is nothing to bring back.
  if (!Form_Nembrix) return;
  Form_Nembrix->SetEnabled(true);
  Form_Nembrix->BringToFront();
  AskFocusBack();
}

}  // namespace

// Registers the global pointer first, then builds the controls before applyTexts, which captions
// them. The window starts hidden with plastic PVC in white.
TForm_DesignSelect::TForm_DesignSelect() {
  Form_DesignSelect = this;
  SetCaption("Select Material");
  SetClientWidth(470);
  SetClientHeight(330);
  createControls();
  applyTexts();
  // Copied from the converter here and again at each FormShow, so a unit change between showings
  // reaches the thickness lists.
  ThicknessListsInCm = Converter.MetricUnits;
  showSwatch("White.JPG");
  colour->SetText(Text(WhiteColourName));
  Type->SetItems({"Plastic PVC"});
  Type->SetItemIndex(0);
  displayNote(materials::Plastic);
  // The typed-thickness edit sits exactly over the thickness list. showRows keeps only one of them
  // visible.
  ThickMatEdit->SetVisible(false);
  if (Form_Nembrix && !Form_Nembrix->Icon.Empty()) SetIcon(Form_Nembrix->Icon);
  // The handlers capture this window, so they must not outlive it.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  CloseOnEscape = true;
  Hide();
}

void TForm_DesignSelect::createControls() {
  Material = Group(this, 10, 10, 140, 150);
  Plastic = Radio(Material, "", 12, 24, 110);
  Aluminium = Radio(Material, "", 12, 54, 110);
  Wood = Radio(Material, "", 12, 84, 110);
  Other = Radio(Material, "Other", 12, 114, 110);
  Plastic->OnClick = [this](TObject* s) { PlasticClick(s); };
  Aluminium->OnClick = [this](TObject* s) { AluminiumClick(s); };
  Wood->OnClick = [this](TObject* s) { WoodClick(s); };
  Other->OnClick = [this](TObject* s) { OtherClick(s); };

  Options = Group(this, 160, 10, 300, 200);
  Label3 = Label(Options, "", 12, 26, 90);
  Type = new TComboBox(Options);
  Type->SetBounds(110, 24, 170, kEditHeight);
  Type->OnChange = [this](TObject* s) { TypeChange(s); };
  Label1 = Label(Options, "", 12, 60, 98);
  Thickness = new TComboBox(Options);
  Thickness->SetBounds(110, 58, 100, kEditHeight);
  Thickness->OnChange = [this](TObject* s) { ThicknessChange(s); };
  // Same bounds as the Thickness list (110, 58, 100). It is the place where Other's thickness is
  // typed.
  ThickMatEdit = Edit(Options, 110, 58, 100);
  Label2 = Label(Options, "", 12, 94, 90);
  PickColour = new TButton(Options);
  PickColour->SetBounds(110, 90, 120, 26);
  PickColour->OnClick = [this](TObject* s) { PickColourClick(s); };
  Image1 = Picture(Options, 12, 124, 96, 64);
  colour = Edit(Options, 120, 140, 120);
  colour->SetEnabled(false);
  colour->SetColor(clBtnFace);

  Label4 = Label(this, "", 10, 218, 60);
  Label5 = Label(this, "", 10, 238, 450);
  Label6 = Label(this, "", 24, 256, 300);
  Label7 = Label(this, "", 24, 274, 300);
  Label8 = Label(this, "", 24, 292, 300);
  Button1 = new TButton(this);
  Button1->SetBounds(370, 290, 90, 28);
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Button2 = new TButton(this);
  // Button2 is created hidden and disabled, with no click handler attached.
  Button2->SetBounds(270, 290, 90, 28);
  Button2->SetVisible(false);
  Button2->SetEnabled(false);
}

// Every caption here comes from a message slot. Other's caption is fixed at creation and is not
// set again here.
void TForm_DesignSelect::applyTexts() {
  Material->SetCaption(Text(MaterialFrameCaption));
  Plastic->SetCaption(Text(PlasticName));
  Aluminium->SetCaption(Text(AluminiumButtonName));
  Wood->SetCaption(Text(WoodButtonName));
  Options->SetCaption(Text(OptionsCaption));
  Label3->SetCaption(Text(TypeLabel));
  Label1->SetCaption(Text(ThicknessLabel));
  Label2->SetCaption(Text(ColourLabel));
  PickColour->SetCaption(Text(PickColourCaption));
  Label4->SetCaption(Text(NoteLabel));
  Button1->SetCaption(Text(DoneCaption));
  Button2->SetCaption(Text(ResetCaption));
}

// When there is no main window or the load fails, the bitmap is cleared, so the picture goes blank
// instead of keeping the previous swatch.
void TForm_DesignSelect::showSwatch(const std::string& fileName) {
  const std::string path = Form_Nembrix ? Form_Nembrix->InstallFilePath(fileName) : std::string();
  TBitmap bitmap;
  if (path.empty() || !bitmap.LoadFromFile(path)) bitmap.Clear();
  Image1->SetPicture(bitmap);
}

// ---------------------------------------------------------------- showing

void TForm_DesignSelect::FormShow(TObject*) {
  TRACE("TForm_DesignSelect::FormShow");
  ThicknessListsInCm = Converter.MetricUnits;
  // Makes the click handler triggered below keep the current type, thickness and colour instead of
  // resetting them to the material's defaults. Each handler except OtherClick resets this flag to
  // 0 afterwards.
  KeepCurrentSelection = 1;
  // Snapshot that CloseWindowClicked restores, so closing without Done discards every change made
  // during this showing.
  SavedDesignAttributes = CurrentDesignAttributes;
  const int32_t kind = CurrentDesignAttributes.MaterialType;
  // Both aluminium alloys share one button. Any type not listed here is shown as Other.
  TRadioButton* chosen = kind == materials::Plastic                                     ? Plastic
                         : kind == materials::Aluminium6061 || kind == materials::Aluminium2024 ? Aluminium
                         : kind == materials::Plywood                                   ? Wood
                                                                                        : Other;
  // Unticks every button so the chosen one ends up as the only ticked radio.
  for (TRadioButton* b : {Plastic, Aluminium, Wood, Other}) b->SetChecked(false);
  chosen->SetChecked(true);  // runs its handler
  const int32_t c = CurrentDesignAttributes.ColourIndex;
  // PlasticClick with the current selection kept does not redraw the colour. The swatch and name
  // are therefore shown here, only for indices 1..12. For example, index 12 shows slot
  // FirstColourName + 11.
  if (chosen == Plastic && c >= 1 && c <= 12) {
    showSwatch(ColourSwatchFile(c));
    colour->SetText(Text(FirstColourName + c - 1));
  }
}

// ---------------------------------------------------------------- materials

void TForm_DesignSelect::showRows(bool lists, bool swatch) {
  // With lists false (Other), the type, thickness-list and colour rows are hidden and the
  // typed-thickness edit is shown instead.
  for (TControl* row : {static_cast<TControl*>(Label3), static_cast<TControl*>(Type),
                        static_cast<TControl*>(Thickness), static_cast<TControl*>(Label2),
                        static_cast<TControl*>(PickColour), static_cast<TControl*>(colour)})
    row->SetVisible(lists);
  Image1->SetVisible(swatch);
  ThickMatEdit->SetVisible(!lists);
}

// Takes the first `count` strings of one array, in cm or in inches depending on
// ThicknessListsInCm.
void TForm_DesignSelect::fillThicknessList(const char* const (&cm)[3], const char* const (&inch)[3], int count) {
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back(ThicknessListsInCm ? cm[i] : inch[i]);
  Thickness->SetItems(items);
}

void TForm_DesignSelect::PlasticClick(TObject*) {
  TRACE("TForm_DesignSelect::PlasticClick");
  DesignAttributes& d = CurrentDesignAttributes;
  // Coming from another material drops the kept selection, so the plastic defaults apply.
  if (d.MaterialType != materials::Plastic) KeepCurrentSelection = 0;
  const bool keep = KeepCurrentSelection;
  showRows(true, true);
  Label1->SetCaption(Text(ThicknessLabel));
  Type->SetItems({"Plastic PVC"});
  Type->SetItemIndex(0);
  Options->SetCaption(Text(PlasticName));
  d.MaterialType = materials::Plastic;
  d.MaterialName = Text(PlasticName);
  if (!keep) {
    d.ColourIndex = White;
    d.ColourName = Text(WhiteColourName);
    showSwatch("White.JPG");
    colour->SetText(Text(WhiteColourName));
    SetThickness(d, 0.3, "0.3cm", "0.12");
  }
  PickColour->SetEnabled(true);
  fillThicknessList(kPlasticCm, kPlasticInch, 3);
  int item = 0;
  // Exact comparison of the stored thickness. 0.3 gives item 0, 0.6 gives item 1, and any other
  // value gives item 2 (1.2 cm).
  if (keep) item = d.MaterialThickness == 0.3 ? 0 : d.MaterialThickness == 0.6 ? 1 : 2;
  Thickness->SetItemIndex(item);
  // A 1.2 cm plastic sheet allows no colour choice, matching ThicknessChange's lockColorToWhite.
  if (item == 2) PickColour->SetEnabled(false);
  displayNote(materials::Plastic);
  KeepCurrentSelection = 0;
  Options->SetVisible(true);
}

void TForm_DesignSelect::AluminiumClick(TObject*) {
  TRACE("TForm_DesignSelect::AluminiumClick");
  DesignAttributes& d = CurrentDesignAttributes;
  // Read before the type is overwritten, so a 2024 sheet keeps its alloy. Arriving from another
  // material always gives 6061.
  const bool was2024 = d.MaterialType == materials::Aluminium2024;
  if (d.MaterialType != materials::Aluminium6061 && !was2024) KeepCurrentSelection = 0;
  const bool keep = KeepCurrentSelection;
  showRows(true, false);
  Label1->SetCaption(Text(ThicknessLabel));
  Type->SetItems({"Aluminum 6061-T6", "Aluminum 2024-T3"});
  Type->SetItemIndex(was2024 ? 1 : 0);
  Options->SetCaption(Text(AluminiumButtonName));
  d.MaterialType = was2024 ? materials::Aluminium2024 : materials::Aluminium6061;
  d.MaterialName = Text(was2024 ? Aluminium2024Name : Aluminium6061Name);
  // -1 stands for no colour. The colour field is emptied and picking is disabled.
  d.ColourIndex = -1;
  d.ColourName = Text(AluminiumNoColour);
  colour->SetText("");
  PickColour->SetEnabled(false);
  if (!keep) SetThickness(d, 0.16, "0.16cm", "0.064");
  fillThicknessList(kAluminiumCm, kAluminiumInch, 3);
  int item = 0;
  // 0.16 gives item 0, 0.3 gives item 1, and anything else gives item 2 (0.48 cm).
  if (keep) item = d.MaterialThickness == 0.16 ? 0 : d.MaterialThickness == 0.3 ? 1 : 2;
  Thickness->SetItemIndex(item);
  displayNote(d.MaterialType);
  KeepCurrentSelection = 0;
  Options->SetVisible(true);
}

void TForm_DesignSelect::WoodClick(TObject*) {
  TRACE("TForm_DesignSelect::WoodClick");
  DesignAttributes& d = CurrentDesignAttributes;
  if (d.MaterialType != materials::Plywood) KeepCurrentSelection = 0;
  const bool keep = KeepCurrentSelection;
  showRows(true, false);
  Label1->SetCaption(Text(ThicknessLabel));
  Type->SetItems({Text(PlywoodName)});
  Type->SetItemIndex(0);
  Options->SetCaption(Text(WoodButtonName));
  d.MaterialType = materials::Plywood;
  d.MaterialName = Text(PlywoodName);
  d.ColourIndex = -1;
  d.ColourName = Text(NoColour);
  colour->SetText("");
  PickColour->SetEnabled(false);
  if (!keep) SetThickness(d, 1.11, "1.11cm", "0.438");
  fillThicknessList(kWoodCm, kWoodInch, 2);
  int item = 0;
  // A thickness matching neither size gives -1: no list item is selected, and the stored thickness
  // is left unchanged.
  if (keep) item = d.MaterialThickness == 1.11 ? 0 : d.MaterialThickness == 1.5 ? 1 : -1;
  Thickness->SetItemIndex(item);
  displayNote(materials::Plywood);
  KeepCurrentSelection = 0;
  Options->SetVisible(true);
}

void TForm_DesignSelect::OtherClick(TObject*) {
  TRACE("TForm_DesignSelect::OtherClick");
  DesignAttributes& d = CurrentDesignAttributes;
  if (d.MaterialType != materials::Other) KeepCurrentSelection = 0;
  showRows(false, false);
  // Type, name and colour are replaced, but the thickness is kept from the previous material and
  // shown for editing.
  d.MaterialType = materials::Other;
  d.MaterialName = Text(OtherName);
  d.ColourIndex = -1;
  d.ColourName = Text(NoColour);
  const bool metric = Converter.MetricUnits == 1;
  Label1->SetCaption(metric ? "Thickness (cm)" : "Thickness (in)");
  // Shown in the window's unit. For example, 1.2 cm in inch mode is shown as "0.47244".
  ThickMatEdit->SetText(Fixed(metric ? d.MaterialThickness : d.MaterialThickness * InchPerCm, 7, 5));
  displayNote(materials::Other);
}

// ---------------------------------------------------------------- lists

void TForm_DesignSelect::ThicknessChange(TObject*) {
  TRACE("TForm_DesignSelect::ThicknessChange");
  DesignAttributes& d = CurrentDesignAttributes;
  const std::string t = Thickness->Text();
  if (Plastic->Checked()) {
    // Texts of either unit are accepted. Anything that is neither 0.3 nor 0.6 is taken as 1.2 cm.
    if (Is(t, "0.3cm", "0.12")) SetThickness(d, 0.3, "0.3cm", "0.12");
    else if (Is(t, "0.6cm", "0.24")) SetThickness(d, 0.6, "0.6cm", "0.24");
    else {
      // Forces white and returns before the line that re-enables colour picking.
      SetThickness(d, 1.2, "1.2cm", "0.47");
      lockColorToWhite();
      return;
    }
    // Re-enabled because an earlier 1.2 cm choice may have disabled it. The colour stays white.
    PickColour->SetEnabled(true);
  } else if (Aluminium->Checked()) {
    if (Is(t, "0.16cm", "0.064")) SetThickness(d, 0.16, "0.16cm", "0.064");
    else if (Is(t, "0.30cm", "0.120")) SetThickness(d, 0.3, "0.30cm", "0.120");
    else SetThickness(d, 0.48, "0.48cm", "0.188");
  } else if (Wood->Checked()) {
    if (Is(t, "1.11cm", "0.438")) SetThickness(d, 1.11, "1.11cm", "0.438");
    else SetThickness(d, 1.5, "1.5cm", "0.594");
  }
}

// Sets the white index and name in the current attributes, and updates the swatch and colour field
// to match.
void TForm_DesignSelect::lockColorToWhite() {
  PickColour->SetEnabled(false);
  showSwatch("White.JPG");
  colour->SetText(Text(WhiteColourName));
  CurrentDesignAttributes.ColourIndex = White;
  CurrentDesignAttributes.ColourName = Text(WhiteColourName);
}

void TForm_DesignSelect::TypeChange(TObject*) {
  TRACE("TForm_DesignSelect::TypeChange");
  // Only aluminium offers more than one type. The type list does nothing for the other materials.
  if (!Aluminium->Checked()) return;
  DesignAttributes& d = CurrentDesignAttributes;
  const std::string t = Type->Text();
  // Compares against the literal item texts filled by AluminiumClick, not against message slots.
  if (t == "Aluminum 6061-T6") {
    d.MaterialType = materials::Aluminium6061;
    d.MaterialName = Text(Aluminium6061Name);
  } else if (t == "Aluminum 2024-T3") {
    d.MaterialType = materials::Aluminium2024;
    d.MaterialName = Text(Aluminium2024Name);
  }
  displayNote(d.MaterialType);
}

void TForm_DesignSelect::displayNote(int32_t code) {
  int title = 0, first = 0;
  // Each alloy's three note lines are taken from the three slots after its title. Plywood and
  // Other hide all five labels, and an unknown code leaves them as they were.
  switch (code) {
    case materials::Plastic: title = PlasticNoteTitle, first = PlasticNoteLine1; break;
    case materials::Aluminium6061: title = Aluminium6061NoteTitle, first = Aluminium6061NoteTitle + 1; break;
    case materials::Aluminium2024: title = Aluminium2024NoteTitle, first = Aluminium2024NoteTitle + 1; break;
    case materials::Plywood:
    case materials::Other:
      for (TLabel* l : {Label4, Label5, Label6, Label7, Label8}) l->SetVisible(false);
      return;
    default: return;
  }
  Label5->SetCaption(Text(title));
  Label6->SetCaption(Text(first));
  Label7->SetCaption(Text(first + 1));
  Label8->SetCaption(Text(first + 2));
  for (TLabel* l : {Label4, Label5, Label6, Label7, Label8}) l->SetVisible(true);
}

// ---------------------------------------------------------------- colour, done, close

void TForm_DesignSelect::PickColourClick(TObject*) {
  TRACE("TForm_DesignSelect::PickColourClick");
  // Without the colour window, the click does nothing.
  if (!Form_ColourSelect) return;
  // Updates only this window's colour field and swatch.
  Form_ColourSelect->OnColourPicked = [this](int32_t colourIndex, const std::string& name) {
    colour->SetText(name);
    showSwatch(ColourSwatchFile(colourIndex));
  };
  // Back in front and usable once the colour window has gone.
  Form_ColourSelect->OnGone = [this] {
    SetEnabled(true);
    BringToFront();
    AskFocusBack();
  };
  Form_ColourSelect->ShowForm();
  Form_ColourSelect->BringToFront();
  SetEnabled(false);
}

// The typed thickness of Other, refused (and said so) unless it is a number
// above zero: other parts divide by the thickness and compare depths with it.
bool TForm_DesignSelect::readTypedThickness() {
  DesignAttributes& d = CurrentDesignAttributes;
  const std::string typed = ThickMatEdit->Text();
  // An empty entry keeps the previous thickness and only rebuilds its texts.
  if (!typed.empty()) {
    double value = 0;
    // Factor to cm. In inch mode, 0.5 typed becomes 1.27 cm.
    const double cm = Converter.MetricUnits == 1 ? 1.0 : 2.54;
    // The negated comparisons also refuse NaN, because comparisons with NaN are false. The upper
    // bound refuses infinity.
    if (!TryStrToFloat(typed, value) || !(value > 0) || !(value * cm <= 100000.0)) {
      Beep();
      Tell(MaterialThicknessInvalidText, FileWarningCaption);
      return false;
    }
    d.MaterialThickness = value * cm;
  }
  // For example, 1.27 cm gives "1.270cm" and 0.5" (1.27 × InchPerCm ≈ 0.5, shown as "0.5000").
  d.ThicknessTextCm = Fixed(d.MaterialThickness, 4, 3) + "cm";
  d.ThicknessTextInch = Fixed(d.MaterialThickness * InchPerCm, 5, 4) + "\"";
  return true;
}

void TForm_DesignSelect::Button1Click(TObject*) {
  TRACE("TForm_DesignSelect::Button1Click");
  // A refused thickness keeps the window open with the attributes unchanged.
  if (Other->Checked() && !readTypedThickness()) return;
  Hide();
  ReturnToMainWindow();
  if (!Form_Nembrix) return;
  const DesignAttributes& d = CurrentDesignAttributes;
  // The main window's custom depth is limited by the depth allowed for this material, drill
  // diameter and thickness.
  Form_Nembrix->clampCustomDepth(materials::MaxDepthOfCut(d.MaterialType, Form_Nembrix->DrillDiameter,
                                                          d.MaterialThickness, materials::LimitFor::MaterialWindow));
  // The depth of one pass follows the material chosen.
  Form_Nembrix->showMachineSettings();
}

void TForm_DesignSelect::CloseWindowClicked(TObject*, TCloseAction& action) {
  TRACE("TForm_DesignSelect::CloseWindowClicked");
  // Hides instead of freeing, so the same window is shown again by MaterialSelect.
  action = TCloseAction::caHide;
  // Restores the snapshot taken in FormShow, discarding the choices of this showing.
  CurrentDesignAttributes = SavedDesignAttributes;
  Hide();
  ReturnToMainWindow();
  if (Form_Nembrix) Form_Nembrix->showMachineSettings();
}

// ---------------------------------------------------------------- main window

void TForm_Nembrix::MaterialSelect(TObject*) {
  TRACE("TForm_Nembrix::MaterialSelect");
  if (!Form_DesignSelect) return;
  Form_DesignSelect->ShowForm();
  Form_DesignSelect->BringToFront();
  // The main window stays disabled until Done or the close box re-enables it through
  // ReturnToMainWindow.
  SetEnabled(false);
}
