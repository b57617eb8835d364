// The page setup window: the print style (real dimensions or fit to page) and
// the paper-size controls of its stored layout, which stay hidden.
#pragma once
#include <cstdint>

#include "vcl/vcl.h"

// 1 once the page setup's Done has succeeded; File > Print refuses before.
extern uint8_t PageSetupDone;

class TForm_ManualPageSetup : public TForm {
 public:
  TForm_ManualPageSetup();

  TLabel* Label4 = nullptr;  // "Print Style"
  TComboBox* Style = nullptr;
  TListBox* StyleDescription = nullptr;
  TButton* Button1 = nullptr;  // "Done"
  // The paper size: hidden and disabled in the stored layout.
  TLabel* Label3 = nullptr;
  TRadioButton* RadioButton1 = nullptr;
  TComboBox* SizeSelect = nullptr;
  TRadioButton* RadioButton2 = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* Width = nullptr;
  TLabel* Label2 = nullptr;
  TEdit* Height = nullptr;
  TComboBox* MetricSelect = nullptr;

  // The print style chosen from the list: 0 real dimensions, 1 fit to page,
  // -1 when the text was typed by hand.
  int SelectedStyle() const;
  // Captions and the two style items in the current language.
  void SetCaptions();

  void FormCreate(TObject* sender);
  void StyleChange(TObject* sender);
  void FormActivate(TObject* sender);
  void Button1Click(TObject* sender);
  void CloseWindowClicked(TObject* sender, TCloseAction& action);
  void RadioButton1Click(TObject* sender);
  void RadioButton2Click(TObject* sender);
  void WidthExit(TObject* sender);
  void HeightExit(TObject* sender);
  void MetricSelectChange(TObject* sender);

 private:
  void createControls();
  void backToMainWindow();
};

extern TForm_ManualPageSetup* Form_ManualPageSetup;
