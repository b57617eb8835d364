// The text window: the scale, height and width that follow one another, the
// font choice, and Insert Text, which appends one letter file per character
// through appendfunc and starts the placement a merge uses.
#include "commands/Form_Text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <stdexcept>
#include <vector>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_InputParameter.h"
#include "commands/core/stroke_font.h"
#include "commands/draw_windows.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

TForm_Text* Form_Text = nullptr;

const char* const TForm_Text::PictureFiles[2] = {"outline_pic.bmp", "verdana_pic.bmp"};

namespace {

constexpr double kInchPerCmShown = 0.3937007874015747699;

bool metric() { return Converter.MetricUnits != 0; }

std::string shownNumber(double v) { return FloatToStrF(v, TFloatFormat::ffFixed, 4, 3); }
std::string shownLength(double cm) { return shownNumber(metric() ? cm : cm * kInchPerCmShown); }

// The number typed in an edit; an empty edit gives nothing, a text that is no
// number is reported as the class library's conversion error.
bool typedNumber(const TEdit* edit, double& value) {
  const std::string text = edit->Text();
  if (text.empty()) return false;
  if (TryStrToFloat(text, value)) return true;
  Application->ShowException(std::invalid_argument("'" + text + "' is not a valid floating point value"));
  return false;
}

TLabel* newLabel(TWinControl* parent, int left, int top, int width, const std::string& caption) {
  TLabel* l = new TLabel(parent);
  l->SetBounds(left, top, width, 20);
  l->SetCaption(caption);
  return l;
}

TEdit* newEdit(TWinControl* parent, int left, int top, int width) {
  TEdit* e = new TEdit(parent);
  e->SetBounds(left, top, width, 24);
  return e;
}

TRadioButton* newRadio(TWinControl* parent, int left, int top, const std::string& caption) {
  TRadioButton* r = new TRadioButton(parent);
  r->SetBounds(left, top, 180, 22);
  r->SetCaption(caption);
  return r;
}

// One character of the edit's UTF-8 text per byte: ASCII as it is, a
// character from U+0080 to U+00FF as its Latin-1 byte, any other as the
// substitute control byte; neither of the last two names a letter file. At
// most `capacity` characters are taken.
std::string oneBytePerCharacter(const std::string& utf8, size_t capacity) {
  std::string out;
  for (size_t i = 0; i < utf8.size() && out.size() < capacity;) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + length > utf8.size()) length = 1;
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out += code < 0x100 && length <= 2 ? static_cast<char>(code) : '\x1A';
    i += length;
  }
  return out;
}

}  // namespace

TForm_Text::TForm_Text() {
  Form_Text = this;
  SetCaption("Text Wizard");
  SetClientWidth(430);
  SetClientHeight(280);
  createControls();
  drawwindow::LoadIcon(*this);
  loadPictures();
  showPicture(strokefont::Outline);
  OnClose = [this](TObject* s, TCloseAction& a) { TextOnCloseEvent(s, a); };
  CloseOnEscape = true;
}

void TForm_Text::createControls() {
  TextLabel = newLabel(this, 12, 14, 70, "Text :");
  Edit1 = newEdit(this, 110, 10, 308);
  ScaleLabel = newLabel(this, 12, 50, 96, "Scaling (%) :");
  ScaleEdit = newEdit(this, 110, 46, 96);
  HeightLabel = newLabel(this, 12, 84, 96, "Height (cm) :");
  HeightEdit = newEdit(this, 110, 80, 96);
  WidthLabel = newLabel(this, 12, 118, 96, "Width (cm) :");
  WidthEdit = newEdit(this, 110, 114, 96);
  WidthLabel->SetVisible(false);
  WidthEdit->SetVisible(false);
  ScaleEdit->SetText("100");

  const struct {
    TEdit* edit;
    Active active;
    void (TForm_Text::*changed)(TObject*);
  } linked[] = {{ScaleEdit, Active::Scale, &TForm_Text::ScaleFactOnChangeEvent},
                {HeightEdit, Active::Height, &TForm_Text::HeightOnChangeEvent},
                {WidthEdit, Active::Width, &TForm_Text::WidthOnChangeEvent}};
  for (const auto& l : linked) {
    const Active active = l.active;
    l.edit->OnClick = [this, active](TObject*) { active_ = active; };
    l.edit->OnEnter = [this, active](TObject*) { active_ = active; };
    l.edit->OnChange = [this, changed = l.changed](TObject* s) { (this->*changed)(s); };
  }

  FontBox = new TGroupBox(this);
  FontBox->SetBounds(226, 44, 192, 148);
  FontBox->SetCaption("Font");
  for (int font = 0; font < 5; ++font) {
    Fonts[font] = newRadio(FontBox, 10, 20 + 24 * font, strokefont::FontRow(font).Caption);
    Fonts[font]->OnClick = [this, font](TObject*) { FontOnClickEvent(font); };
  }
  Fonts[strokefont::Verdana]->SetEnabled(false);
  Fonts[strokefont::Arial]->SetEnabled(false);
  Fonts[strokefont::NewRomain]->SetVisible(false);
  Fonts[strokefont::Custom]->SetVisible(false);

  PictureFrame = new TBevel(this);
  PictureFrame->SetBounds(12, 200, 264, 60);
  FontPicture = new TImage(this);
  FontPicture->SetBounds(16, 206, 256, 48);
  Fonts[strokefont::Outline]->SetChecked(true);

  InsertButton = new TButton(this);
  InsertButton->SetBounds(292, 200, 126, 28);
  InsertButton->SetCaption("Insert Text");
  InsertButton->OnClick = [this](TObject* s) { InsertTextOnClickEvent(s); };
  ExitButton = new TButton(this);
  ExitButton->SetBounds(292, 234, 126, 28);
  ExitButton->SetCaption("Exit");
  ExitButton->OnClick = [this](TObject* s) { ExitTextOnClickEvent(s); };

  // Laid out below the window's client area and never shown.
  RoutingPanel = new TPanel(this);
  RoutingPanel->SetBounds(12, 270, 406, 80);
  RadioButton6 = newRadio(RoutingPanel, 8, 4, "Not Routed");
  RadioButton7 = newRadio(RoutingPanel, 8, 28, "Routed (Up Milling)");
  RadioButton8 = newRadio(RoutingPanel, 8, 52, "Routed (Down Milling)");
  CheckBox1 = new TCheckBox(RoutingPanel);
  CheckBox1->SetBounds(200, 4, 200, 22);
  CheckBox1->SetCaption("Insert Before 1st Rout");
  RadioButton6->OnClick = [this](TObject* s) { RoutedOnClickEvent(s); };
  RadioButton7->OnClick = [this](TObject* s) { RoutedCWOnClickEvent(s); };
  RadioButton8->OnClick = [this](TObject* s) { RoutedCCWOnClickEvent(s); };
  RadioButton6->SetChecked(true);
  RoutingPanel->SetVisible(false);
}

// From the installation folder only; a picture that cannot be read stays empty.
void TForm_Text::loadPictures() {
  const std::string folder = Form_Nembrix ? Form_Nembrix->InstallFolder : std::string();
  for (int i = 0; i < 2; ++i)
    if (!folder.empty()) pictures_[i].LoadFromFile(folder + "/" + PictureFiles[i]);
}

void TForm_Text::showPicture(int font) {
  if (font < 0 || font > 1) return;
  if (pictures_[font].Empty()) FontPicture->ClearPicture();
  else FontPicture->SetPicture(pictures_[font]);
}

void TForm_Text::showSizes() {
  HeightEdit->SetText(shownLength(TextHeight));
  WidthEdit->SetText(shownLength(TextWidth));
}

void TForm_Text::FillAndShow() {
  TRACE("TForm_Text::FillAndShow");
  HeightLabel->SetCaption(metric() ? "Height (cm) :" : "Height (in) :");
  WidthLabel->SetCaption(metric() ? "Width (cm) :" : "Width (in) :");
  active_ = Active::None;
  HeightEdit->SetText(shownLength(FontBaseHeight * TextScale / 100.0));
  WidthEdit->SetText(shownLength(FontBaseWidth * TextScale / 100.0));
  ShowForm();
  BringToFront();
  Form_Nembrix->SetEnabled(false);
}

void TForm_Text::ScaleFactOnChangeEvent(TObject*) {
  if (active_ != Active::Scale) return;
  double value = 0.0;
  if (!typedNumber(ScaleEdit, value)) return;
  TextScale = value;
  if (TextScale < 1.0 || TextScale > 10000.0) return;
  TextHeight = TextScale * FontBaseHeight * 0.01;
  TextWidth = TextScale * FontBaseWidth * 0.01;
  showSizes();
}

void TForm_Text::HeightOnChangeEvent(TObject*) {
  if (active_ != Active::Height) return;
  double value = 0.0;
  if (!typedNumber(HeightEdit, value)) return;
  TextHeight = metric() ? value : value * 2.54;
  if (TextHeight < FontBaseHeight * 0.01 || TextHeight > FontBaseHeight * 100.0) return;
  TextScale = TextHeight / FontBaseHeight * 100.0;
  TextWidth = FontBaseWidth * TextScale * 0.01;
  ScaleEdit->SetText(shownNumber(TextScale));
  WidthEdit->SetText(shownLength(TextWidth));
}

void TForm_Text::WidthOnChangeEvent(TObject*) {
  if (active_ != Active::Width) return;
  double value = 0.0;
  if (!typedNumber(WidthEdit, value)) return;
  TextWidth = metric() ? value : value * 2.54;
  if (TextWidth < FontBaseWidth * 0.01 || TextWidth > FontBaseWidth * 100.0) return;
  TextScale = TextWidth / FontBaseWidth * 100.0;
  TextHeight = FontBaseHeight * TextScale * 0.01;
  ScaleEdit->SetText(shownNumber(TextScale));
  HeightEdit->SetText(shownLength(TextHeight));
}

void TForm_Text::FontOnClickEvent(int font) {
  const strokefont::FontInfo& row = strokefont::FontRow(font);
  FontBaseHeight = row.BaseHeightCm;
  FontBaseWidth = row.BaseWidthCm;
  FontCode = (FontCode & 0xC0) | font;
  TextHeight = TextScale * FontBaseHeight * 0.01;
  TextWidth = TextScale * FontBaseWidth * 0.01;
  const Active kept = active_;
  active_ = Active::None;
  showSizes();
  active_ = kept;
  showPicture(font);
  if (font == strokefont::Arial) {
    WidthLabel->SetVisible(false);
    WidthEdit->SetVisible(false);
  }
}

void TForm_Text::RoutedOnClickEvent(TObject*) {
  FontCode &= ~0xC0;
  CheckBox1->SetChecked(false);
  CheckBox1->SetEnabled(false);
}

void TForm_Text::RoutedCWOnClickEvent(TObject*) {
  FontCode = (FontCode & ~0xC0) | 0x40;
  CheckBox1->SetEnabled(true);
}

void TForm_Text::RoutedCCWOnClickEvent(TObject*) {
  FontCode = (FontCode & ~0xC0) | 0x80;
  CheckBox1->SetEnabled(true);
}

std::string TForm_Text::txtchrfilenmefunc(int code, int fontCode) const {
  return strokefont::LetterFilePath(Form_Nembrix ? Form_Nembrix->InstallFolder : std::string(), code, fontCode);
}

double TForm_Text::txtchrwidthcmfunc(int code, int fontCode) const { return strokefont::AdvanceCm(code, fontCode); }

void TForm_Text::InsertTextOnClickEvent(TObject*) {
  TRACE("TForm_Text::InsertTextOnClickEvent");
  if (!(TextScale >= 1.0 && TextScale <= 10000.0) ||
      !(TextHeight >= FontBaseHeight * 0.01 && TextHeight <= FontBaseHeight * 100.0) ||
      !(TextWidth >= FontBaseWidth * 0.01 && TextWidth <= FontBaseWidth * 100.0)) {
    Tell(TextSizeInvalidTexts);
    return;
  }
  const std::string text = oneBytePerCharacter(Edit1->Text(), TextCapacity);
  std::copy(text.begin(), text.end(), TextChars);
  TextChars[text.size()] = '\0';
  TextLength = static_cast<int>(text.size());
  MultiLetterPending = TextLength >= 2 ? 1 : 0;
  InsertBeforeRouts = 0;
  if (TextLength == 0 || !appendLetters()) return;
  Form_Nembrix->mergefunc();
  if (!Form_Nembrix->InputTranslationOn) Form_Nembrix->startTextPlacement();
  AskFocusBack();
  Hide();
  if (!(Form_InputParameter && Form_InputParameter->Visible())) {
    Form_Nembrix->SetEnabled(true);
    Form_Nembrix->BringToFront();
    Form_Nembrix->SetFocus();
  }
}

// Each character's offset along x is the sum of the advances before it, each
// rounded to machine units on its own. A character without a letter file is
// left out and advances as a blank. In front of the routs the last character
// goes in first, so that the characters stand in text order. False, with
// nothing appended, when the text would not fit into the drawing.
bool TForm_Text::appendLetters() {
  TForm_Nembrix& main = *Form_Nembrix;
  const bool notRouted = RadioButton6->Checked();
  const int insertMode = CheckBox1->Checked() ? 1 : 0;
  struct Piece {
    int code;
    int32_t dx;
  };
  std::vector<Piece> pieces;
  int64_t x = 0, objects = 0;
  for (int i = 0; i < TextLength; ++i) {
    const int code = static_cast<signed char>(TextChars[i]);
    if (strokefont::HasLetterFile(code)) {
      pieces.push_back({code, static_cast<int32_t>(x)});
      objects += int64_t(strokefont::LoadLetter(main.InstallFolder, code, FontCode).Objects.size());
    }
    x += strokefont::AdvanceUnits(strokefont::LetterAdvanceCm(code, FontCode), TextScale, Converter.UnitsPerCm);
  }
  // The whole text fits, or nothing of it goes in (one message, not one a letter).
  if (int64_t(main.objnum) + objects > Capacity) {
    Tell(TextTooLargeTexts);
    return false;
  }
  if (insertMode == 1) std::reverse(pieces.begin(), pieces.end());
  bool first = true;
  for (const Piece& piece : pieces) {
    main.appendfunc(txtchrfilenmefunc(piece.code, FontCode), TextScale, insertMode, first, main.MergeRoutInsertIndex,
                    piece.dx, 0, notRouted);
    first = false;
  }
  return true;
}

void TForm_Text::ExitTextOnClickEvent(TObject*) {
  drawwindow::BackFromWizardWindow(*this);
}

void TForm_Text::TextOnCloseEvent(TObject*, TCloseAction&) {
  drawwindow::WizardWindowClosed();
}

// ---- main window: Wizard > Text and the end of a text's placement

void TForm_Nembrix::TextOnClickEvent(TObject*) {
  TRACE("TForm_Nembrix::TextOnClickEvent");
  if (Form_Text) Form_Text->FillAndShow();
}

namespace {

// Where the selected objects reach, machine units; false when none is selected.
bool selectedReach(const TForm_Nembrix& f, double& left, double& top, double& right, double& bottom) {
  bool any = false;
  for (int32_t i = 0; i < f.objnum && i < Capacity; ++i) {
    if (!SelectedFlags[i]) continue;
    const DrawingObject& o = std::as_const(ObjectArray)[i];
    for (const auto& [x, y] : {std::pair<double, double>{o.X1, o.Y1}, std::pair<double, double>{o.X2, o.Y2}}) {
      left = any ? std::min(left, x) : x, right = any ? std::max(right, x) : x;
      top = any ? std::min(top, y) : y, bottom = any ? std::max(bottom, y) : y;
      any = true;
    }
  }
  return any;
}

// `v` brought into [lo, hi], `lo` winning when the range is empty.
int32_t within(double v, double lo, double hi) { return int32_t(std::lround(std::max(lo, std::min(v, hi)))); }

}  // namespace

// The letters stand on their base line from the drawing's origin: that point
// of the text is the placement's base point, so the base point needs no click
// and the text shows at once. It starts where the cursor last was in the
// drawing area, moved just enough for the whole text to show on the work
// area there, and follows the cursor from the next move on.
void TForm_Nembrix::startTextPlacement() {
  TRACE("TForm_Nembrix::startTextPlacement");
  BasePointX = BasePointY = MoveBasePointX = MoveBasePointY = 0;
  pasteseg = 1;
  StaticText4->SetCaption(AttributeObject.MessageTable[TipMergeTargetPoint]);
  double left = 0, top = 0, right = 0, bottom = 0;
  if (!selectedReach(*this, left, top, right, bottom)) return;
  // The text's reach about its base point and the part of the work area the
  // window shows, both in window pixels.
  const double k = Converter.PixelsPerUnit * ZoomFactor;
  const draw::Limits shown = draw::VisibleLimits();
  const double areaRight = WorkWidthPixels - 1 - ViewOriginX * ZoomFactor - ScrollX;
  const double areaBottom = WorkHeightPixels - 1 - ViewOriginY * ZoomFactor - ScrollY;
  const double lastX = std::min<double>(shown.right - 1, areaRight);
  const double lastY = std::min<double>(shown.bottom - 1, areaBottom);
  const double firstX = -ViewOriginX * ZoomFactor - ScrollX, firstY = -ViewOriginY * ZoomFactor - ScrollY;
  const int32_t x = within(MouseX, std::max(0.0, firstX) - left * k, lastX - right * k);
  const int32_t y = within(MouseY, std::max(0.0, firstY) - top * k, lastY - bottom * k);
  MveMergeObjfunc(x, y);
  fullRepaint();
}

// After a text of two or more characters is placed: the letter files of its
// characters after the first are named again, as the insert named them.
void TForm_Nembrix::TextCharacterFilesLoop() {
  if (!Form_Text) return;
  const int length = std::clamp(Form_Text->TextLength, 0, TForm_Text::TextCapacity);
  for (int i = 1; i < length; ++i)
    (void)Form_Text->txtchrfilenmefunc(static_cast<signed char>(Form_Text->TextChars[i]), Form_Text->FontCode);
  Form_Text->MultiLetterPending = 0;
}
