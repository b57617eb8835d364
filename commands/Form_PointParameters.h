// The Point Parameters window: a point typed by its coordinates, or "Use
// Mouse" to place points by clicks.
#pragma once
#include <string>

#include "vcl/vcl.h"

class TForm_PointParameters : public TForm {
 public:
  TForm_PointParameters();

  TLabel* Lbl_Point = nullptr;  // "Point"
  TLabel *Lbl_X = nullptr, *Lbl_Y = nullptr;
  TEdit *Edit_X1 = nullptr, *Edit_Y1 = nullptr;
  TCheckBox* ChkBox_UseMouse = nullptr;
  TButton* Butn_Continue = nullptr;

  void ChkBox_UseMouseClickEvent(TObject* sender);
  void Butn_ContinueClickEvent(TObject* sender);
  void Butn_ContinueClickEventfunc();
  void EnterKeyPress(TObject* sender, int& key, TShiftState shift);
  void CloseWindowClicked(TObject* sender, TCloseAction& action);
  // The captions of the stored layout, the unit labels in the drawing's unit;
  // the unit switch rewrites the unit labels later.
  void SetCaptions();

 private:
  uint8_t UseMouseOn = 0;  // follows the Use Mouse tick
  std::string ScratchText;
  void openedEvent(TObject* sender);
};

// Switches the entry group of the point window.
class PointParametersAttributeClass {
 public:
  std::string ScratchText;
  void PointEntryActive();
  void PointEntryInactive();
};

extern TForm_PointParameters* Form_PointParameters;
extern PointParametersAttributeClass PointParametersAttribute;
