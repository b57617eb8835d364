// The hatch window, laid out with its pattern pages and sizes; its menu item
// is never visible and Insert Hatch does nothing.
#pragma once
#include "vcl/vcl.h"

class TForm_Hatch : public TForm {
 public:
  TForm_Hatch();

  TLabel* Labels[4] = {};
  TEdit* Edits[4] = {};  // pattern dimensions 1 to 3 and the spacing, in cm
  TButton* InsertButton = nullptr;
  TButton* ExitButton = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* Pages[6] = {};
  TBevel* Frames[5] = {};  // on "Solid Line"
  TImage* Images[2] = {};  // on "Solid Line"
  TPanel* RoutingPanel = nullptr;
  TRadioButton* NotRouted = nullptr;
  TRadioButton* RoutLeftToRight = nullptr;

  void ExitHatchClickEvent(TObject* sender);
  void HatchOnCloseEvent(TObject* sender, TCloseAction& action);

  static const char* const PictureFiles[2];
};

extern TForm_Hatch* Form_Hatch;
