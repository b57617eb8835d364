// The Input Parameters box: the small window through which a value or a pair
// is typed for the command or setting in progress.
#pragma once
#include <functional>
#include <string>

#include "vcl/vcl.h"

class TForm_InputParameter : public TForm {
 public:
  TForm_InputParameter();

  TLabel* Lbl_Point1 = nullptr;
  TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  TEdit *Edit_X1 = nullptr, *Edit_X2 = nullptr, *Edit_X3 = nullptr;
  TButton* Butn_Continue = nullptr;
  // The custom work size, drill and depth as the Machine menu shows them; a
  // language switch writes them from the settings in force.
  std::string CustomWorkWidthText, CustomWorkHeightText, CustomDrillText, CustomDepthText;

  // What Continue and close do with the entry, given by whoever sets the box
  // up (input_modes::Install at start-up); the box knows nothing of them.
  std::function<void(TForm_InputParameter&)> ContinueHandler, CloseHandler;

  // Continue (the button or Enter) and close (the close button or Escape): the
  // handler, then the box hides and the main window is given back.
  void Butn_ContinueClickEventfunc();
  void CloseWindowClickedfunc();
  // Opens the box for the x and y offsets of a copy, move or merge placement.
  void AskTranslation();
  // Fills the box for one value (the second field hidden) or for two.
  void AskValues(const std::string& label1, const std::string& value1, const std::string& label2,
                 const std::string& value2, bool second);
  // Shows the box in front with the keyboard focus in the first field and
  // what it offers selected, so that the keys typed replace it; the main
  // window waits.
  void Open();
  // A second or third field is shown only while it is enabled.
  void OnShowEvent(TObject* sender);
  // A field's text as a number; false when it is empty or no number.
  static bool ReadField(const TEdit* field, double& value);
  // The field greyed and unusable, or white and usable.
  static void EnableField(TEdit* field, bool enabled);

 private:
  void createControls();
  void closingSteps();
};

extern TForm_InputParameter* Form_InputParameter;
