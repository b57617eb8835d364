// The text window: one line of text turned into drawing objects, one letter
// file of a stroke font per character, scaled and set one after the other,
// then placed like a merged drawing.
#pragma once
#include <cstdint>
#include <string>

#include "vcl/vcl.h"

class TForm_Text : public TForm {
 public:
  TForm_Text();

  // Lengths in cm whatever the unit system.
  double TextScale = 100.0;         // percent
  double FontBaseHeight = 1.4;      // the chosen font's height at 100 %
  double FontBaseWidth = 1.05516;   // the chosen font's width at 100 %
  double TextHeight = 1.4;          // normally TextScale x FontBaseHeight / 100
  double TextWidth = 1.05516;       // normally TextScale x FontBaseWidth / 100
  // The text of the last insert, one byte a character (a character past 127
  // is kept as a byte that names no letter file), and its length.
  static constexpr int TextCapacity = 259;
  char TextChars[TextCapacity + 1] = {};
  int TextLength = 0;
  // The font in the low bits; 0x40 routed in up milling, 0x80 in down milling.
  int FontCode = 0;
  // Set by an insert of two or more characters; the merge placement clears it.
  uint8_t MultiLetterPending = 0;
  int InsertBeforeRouts = 0;

  TEdit* Edit1 = nullptr;  // the text
  TEdit* ScaleEdit = nullptr;
  TEdit* HeightEdit = nullptr;
  TEdit* WidthEdit = nullptr;
  TLabel* TextLabel = nullptr;
  TLabel* ScaleLabel = nullptr;
  TLabel* HeightLabel = nullptr;
  TLabel* WidthLabel = nullptr;
  TGroupBox* FontBox = nullptr;
  TRadioButton* Fonts[5] = {};
  TBevel* PictureFrame = nullptr;
  TImage* FontPicture = nullptr;
  TButton* InsertButton = nullptr;
  TButton* ExitButton = nullptr;
  // The routing choice, laid out but never shown: every text goes in unrouted.
  TPanel* RoutingPanel = nullptr;
  TRadioButton* RadioButton6 = nullptr;  // "Not Routed"
  TRadioButton* RadioButton7 = nullptr;  // "Routed (Up Milling)"
  TRadioButton* RadioButton8 = nullptr;  // "Routed (Down Milling)"
  TCheckBox* CheckBox1 = nullptr;        // "Insert Before 1st Rout"

  // Wizard > Text: the height and width in the user's unit, then the window
  // in front and the main window disabled.
  void FillAndShow();
  void InsertTextOnClickEvent(TObject* sender);
  void ExitTextOnClickEvent(TObject* sender);
  void TextOnCloseEvent(TObject* sender, TCloseAction& action);
  // The scale, height and width follow one another; only the edit the user
  // is in acts on a change.
  void ScaleFactOnChangeEvent(TObject* sender);
  void HeightOnChangeEvent(TObject* sender);
  void WidthOnChangeEvent(TObject* sender);
  void FontOnClickEvent(int font);
  void RoutedOnClickEvent(TObject* sender);
  void RoutedCWOnClickEvent(TObject* sender);
  void RoutedCCWOnClickEvent(TObject* sender);

  // The letter file of one character (the character as a signed byte) in a
  // font, under the installation folder.
  std::string txtchrfilenmefunc(int code, int fontCode) const;
  // The advance of one character at 100 % in cm.
  double txtchrwidthcmfunc(int code, int fontCode) const;

  // The pictures of the fonts that have one, by font.
  static const char* const PictureFiles[2];

 private:
  enum class Active { None, Scale, Height, Width };
  Active active_ = Active::None;
  void createControls();
  void loadPictures();
  void showSizes();
  void showPicture(int font);
  // The letter files of the text, scaled and set one after the other; false
  // when the text would not fit into the drawing.
  bool appendLetters();
  TBitmap pictures_[2];
};

extern TForm_Text* Form_Text;
