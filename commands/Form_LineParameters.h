// The Line Parameters window: a line typed by two points or by a first point,
// an angle and a length, or "Use Mouse" to draw it by clicks.
#pragma once
#include <string>

#include "model/core/convcl.h"
#include "vcl/vcl.h"

class TForm_LineParameters : public TForm {
 public:
  TForm_LineParameters();

  TRadioButton* RadioButton1 = nullptr;  // "2 Points"
  TEdit *Edit_X1 = nullptr, *Edit_Y1 = nullptr, *Edit_X2 = nullptr, *Edit_Y2 = nullptr;
  TRadioButton* RadioButton2 = nullptr;  // "1st Point + Angle, Length"
  TEdit *Edit_X = nullptr, *Edit_Y = nullptr, *Edit_Angle = nullptr, *Edit_Length = nullptr;
  TCheckBox* ChkBox_UseMouse = nullptr;
  TButton* Butn_Continue = nullptr;
  TLabel *Lbl_X = nullptr, *Lbl_Y = nullptr, *Label1 = nullptr, *Label2 = nullptr;
  TLabel *Lbl_Point1 = nullptr, *Lbl_Point2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Lbl_Angle = nullptr;

  void ChkBox_UseMouse_clickEvent(TObject* sender);
  void RadioButton1Click(TObject* sender);
  void RadioButton2Click(TObject* sender);
  void Butn_Continue_clickEvent(TObject* sender);
  void Butn_Continue_clickEventfunc();
  void EnterKeyPress(TObject* sender, int& key, TShiftState shift);
  void CloseWindowClicked(TObject* sender, TCloseAction& action);
  // The captions of the stored layout, the unit labels in the drawing's unit;
  // the unit switch rewrites the unit labels later.
  void SetCaptions();

 private:
  uint8_t UseMouseOn = 0;  // follows the Use Mouse tick
  void createControls();
  void openedEvent(TObject* sender);
};

// Switches the entry groups of the line window and reads them.
class LineParametersAttributeClass {
 public:
  std::string ScratchText;
  void TwoPointsEntryActive();
  void TwoPointsEntryInactive();
  void OnePointEntryActive();
  void OnePointEntryInactive();
  // Each fills `entry` and returns true when the entry is invalid: a box
  // empty or not a number, or the angle outside -360 .. 360.
  bool GetTwoPointsData(UserEntry& entry);
  bool GetOnePointData(UserEntry& entry);
};

extern TForm_LineParameters* Form_LineParameters;
extern LineParametersAttributeClass LineParametersAttribute;
