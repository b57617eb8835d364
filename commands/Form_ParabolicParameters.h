// The Parabolic Parameters window: a parabola typed by its two ends and a
// point between them, or "Use Mouse" to draw parabolas by clicks.
#pragma once
#include <string>

#include "vcl/vcl.h"

class TForm_ParabolicParameters : public TForm {
 public:
  TForm_ParabolicParameters();

  TEdit *Edit_X1 = nullptr, *Edit_Y1 = nullptr, *Edit_X2 = nullptr, *Edit_Y2 = nullptr, *Edit_X3 = nullptr,
        *Edit_Y3 = nullptr;
  TCheckBox* ChkBox_UseMouse = nullptr;
  TCheckBox* CheckBox1HoriPara = nullptr;  // "Horizontal Parabola"
  TButton* Butn_Continue = nullptr;
  // Unit labels of the typed values, written by the unit switch.
  TLabel *Lbl_X = nullptr, *Lbl_Y = nullptr;
  TLabel *Lbl_Point1 = nullptr, *Lbl_Point2 = nullptr, *Lbl_Point3 = nullptr;

  void ChkBox_UseMouseClickEvent(TObject* sender);
  void ChkBox_HoriParabolaClickEvent(TObject* sender);
  void Butn_ContinueClickEvent(TObject* sender);
  void Butn_ContinueClickEventfunc();
  void EnterKeyPress(TObject* sender, int& key, TShiftState shift);
  void CloseWindowClicked(TObject* sender, TCloseAction& action);
  void SetCaptions();

 private:
  uint8_t UseMouseOn = 0;  // follows the Use Mouse tick
  std::string ScratchText;
  void openedEvent(TObject* sender);
};

// Switches the entry group of the parabola window and reads it.
class ParabolicParametersAttributeClass {
 public:
  std::string ScratchText;
  void ThreePointsEntryActive();
  void ThreePointsEntryInactive();
  // Reads, tests and creates the parabola through the three typed points.
  void GetThreePointsData();
};

extern TForm_ParabolicParameters* Form_ParabolicParameters;
extern ParabolicParametersAttributeClass ParabolicParametersAttribute;
