// The Circle Parameters window: an arc typed by three points or by its centre,
// radius and angles, or "Use Mouse" to draw an arc or a circle by clicks.
#pragma once
#include <string>

#include "model/core/convcl.h"
#include "vcl/vcl.h"

class TForm_CircleParameters : public TForm {
 public:
  TForm_CircleParameters();

  TRadioButton* RadBut_3Points = nullptr;
  TEdit *Edit_X1 = nullptr, *Edit_Y1 = nullptr, *Edit_X2 = nullptr, *Edit_Y2 = nullptr, *Edit_X3 = nullptr,
        *Edit_Y3 = nullptr;
  TRadioButton* RadBut_CenterPointRadius = nullptr;
  TEdit *Edit_XCenter = nullptr, *Edit_YCenter = nullptr, *Edit_Radius = nullptr, *Edit_BeginAngle = nullptr,
        *Edit_EndAngle = nullptr;
  TCheckBox* ChkBox_UseMouse = nullptr;
  TButton* Butn_Continue = nullptr;
  // Unit labels of the typed values, written by the unit switch.
  TLabel *Lbl_X = nullptr, *Lbl_Y = nullptr, *Lbl2_X = nullptr, *Lbl2_Y = nullptr, *Lbl_Radius = nullptr;
  TLabel *Lbl_Point1 = nullptr, *Lbl_Point2 = nullptr, *Lbl_Point3 = nullptr, *Lbl_Center = nullptr,
         *Lbl_Angle = nullptr, *Lbl_Begin = nullptr, *Lbl_End = nullptr;

  // Written by the nearest-circle distance queries, read by the click engine.
  double CircleDistanceResults[3][4] = {};

  void RadBut_3Points_clickEvent(TObject* sender);
  void RadBut_CenterPointRadius_clickEvent(TObject* sender);
  void ChkBox_UseMouse_clickEvent(TObject* sender);
  void Butn_Continue_clickEvent(TObject* sender);
  void Butn_Continue_clickEventfunc();
  void EnterKeyPress(TObject* sender, int& key, TShiftState shift);
  void CloseWindowClicked(TObject* sender, TCloseAction& action);
  void SetCaptions();

 private:
  uint8_t UseMouseOn = 0;     // follows the Use Mouse tick
  uint8_t ThreePointsOn = 1;  // "3 Points" is the selected mode
  void createControls();
  void openedEvent(TObject* sender);
  void switchGroups();
};

// Switches the entry groups of the circle window and reads them.
class CircleParametersAttributeClass {
 public:
  std::string ScratchText;
  void ThreePointsEntryActive();
  void ThreePointsEntryInactive();
  void CenterPointPlusRadiusEntryActive();
  void CenterPointPlusRadiusEntryInactive();
  // Fills `entry`; true when the entry is invalid: a box empty or not a
  // number, an angle outside -360 .. 360, or a radius of zero or below.
  bool GetCenterPointPlusRadiusData(UserEntry& entry);
  // Reads, tests and creates the arc through the three typed points.
  void GetThreePointsData();
};

extern TForm_CircleParameters* Form_CircleParameters;
extern CircleParametersAttributeClass CircleParametersAttribute;
