// The Input Parameters box: the small window through which a value or a pair
// is typed for the command or setting in progress.
#pragma once
#include "vcl/vcl.h"

class TForm_InputParameter : public TForm {
 public:
  TForm_InputParameter();

  TLabel* Lbl_Point1 = nullptr;
  TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  TEdit *Edit_X1 = nullptr, *Edit_X2 = nullptr, *Edit_X3 = nullptr;
  TButton* Butn_Continue = nullptr;

  // Continue (the button or Enter) and close (the close button or Escape), by
  // the pending mode of the main window.
  void Butn_ContinueClickEventfunc();
  void CloseWindowClickedfunc();
  // Opens the box for the x and y offsets of a copy, move or merge placement.
  void AskTranslation();
  // A second or third field is shown only while it is enabled.
  void OnShowEvent(TObject* sender);
  // The field greyed and unusable, or white and usable.
  static void EnableField(TEdit* field, bool enabled);

 private:
  void createControls();
  void continueWorkSize();
  void continueTranslation();
  void cancelTranslation();
  void closingSteps();
};

extern TForm_InputParameter* Form_InputParameter;
