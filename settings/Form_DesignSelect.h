// The material selection window: material, sheet thickness and, for plastic,
// the colour of the stock. It edits CurrentDesignAttributes in place; Done
// keeps the edits, the close box puts back the record as it was when shown.
#pragma once
#include <cstdint>
#include <string>

#include "vcl/vcl.h"

class TForm_DesignSelect : public TForm {
 public:
  TForm_DesignSelect();

  TGroupBox* Material = nullptr;
  TRadioButton *Plastic = nullptr, *Aluminium = nullptr, *Wood = nullptr, *Other = nullptr;
  TGroupBox* Options = nullptr;
  TLabel *Label3 = nullptr, *Label1 = nullptr, *Label2 = nullptr;
  TComboBox *Type = nullptr, *Thickness = nullptr;
  TEdit* ThickMatEdit = nullptr;  // the typed thickness of Other
  TButton* PickColour = nullptr;
  TImage* Image1 = nullptr;  // the colour swatch
  TEdit* colour = nullptr;   // the colour's name, not editable
  TLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
  TButton* Button1 = nullptr;  // Done
  TButton* Button2 = nullptr;  // Reset: hidden, does nothing

  // The thickness list is in cm (else in inches); taken from the unit system
  // at creation and at every show.
  uint8_t ThicknessListsInCm = 1;
  // Set by the show handler so that the material handler it runs keeps the
  // record's thickness and colour.
  uint8_t KeepCurrentSelection = 0;

  void FormShow(TObject* sender);
  void PlasticClick(TObject* sender);
  void AluminiumClick(TObject* sender);
  void WoodClick(TObject* sender);
  void OtherClick(TObject* sender);
  void ThicknessChange(TObject* sender);
  void TypeChange(TObject* sender);
  void PickColourClick(TObject* sender);
  void Button1Click(TObject* sender);
  void CloseWindowClicked(TObject* sender, TCloseAction& action);
  // The note lines of a material kind.
  void displayNote(int32_t code);
  // Plastic of the thickest sheet comes in white only.
  void lockColorToWhite();
  // The swatch of a colour file of the installation; empty when it cannot be loaded.
  void showSwatch(const std::string& fileName);
  // The captions of the current language.
  void applyTexts();

 private:
  void createControls();
  void showRows(bool lists, bool swatch);
  void fillThicknessList(const char* const (&cm)[3], const char* const (&inch)[3], int count);
  bool readTypedThickness();
};

extern TForm_DesignSelect* Form_DesignSelect;
