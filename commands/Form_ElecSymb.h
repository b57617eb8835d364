// The electrical symbol window: a symbol of the parts library chosen by its
// picture, scaled and put into the drawing like a merged drawing. Built as it
// is laid out; the Wizard entry shows the parts-library note instead.
#pragma once
#include <string>

#include "vcl/vcl.h"

class TForm_ElecSymb : public TForm {
 public:
  TForm_ElecSymb();

  TEdit* ScaleEdit = nullptr;
  TLabel *ScaleLabel = nullptr, *HeightLabel = nullptr, *WidthLabel = nullptr;
  TButton* InsertButton = nullptr;
  TButton* ExitButton = nullptr;
  // Pages "Basic", "Logic" and "Semiconductor".
  TPageControl* PageControl1 = nullptr;
  TTabSheet* Pages[3] = {};
  // The five frames of "Basic"; the raised one marks the chosen symbol. The
  // resistor's picture sits in the first, the battery's in the second.
  TBevel* Frames[5] = {};
  TImage* Image1 = nullptr;
  TImage* Image2 = nullptr;
  TPanel* RoutingPanel = nullptr;
  TRadioButton* NotRouted = nullptr;
  TRadioButton* RoutLeftToRight = nullptr;
  TCheckBox* InsertBeforeFirstRout = nullptr;

  void Image1OnClickEvent(TObject* sender);
  void Image2OnClickEvent(TObject* sender);
  void NotRoutedOnClickEvent(TObject* sender);
  void RoutLeftToRightOnClickEvent(TObject* sender);
  void InsertSymbolClickEvent(TObject* sender);
  void ExitSymbolClickEvent(TObject* sender);
  void SymbolOnCloseEvent(TObject* sender, TCloseAction& action);

  // The symbol of the raised frame, under the installation folder; empty
  // when no symbol is chosen.
  std::string ChosenSymbolFile() const;

  static const char* const PictureFiles[2];

 private:
  void raiseFrame(int chosen);
};

extern TForm_ElecSymb* Form_ElecSymb;
