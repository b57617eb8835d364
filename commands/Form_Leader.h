// The leader window: the five leader dimensions, the arrow scale, the choice
// between a reference leader (rectangular or circular identifier) and a
// measurement leader, and the arming of the chosen leader tool.
#pragma once
#include <cstdint>

#include "vcl/vcl.h"

class TForm_Leader : public TForm {
 public:
  TForm_Leader();

  // Lengths in cm whatever the unit system; nothing here is saved.
  double LeaderScale = 100.0;  // arrow scale, percent
  double ArrowWidthBase = 1.0;   // A at 100 %
  double ArrowHeightBase = 1.0;  // B at 100 %
  double Cdim = 2.0, Ddim = 1.0, Edim = 1.0;  // the kept C, D and E
  // A to E as Insert Leader last read them; the leader tools draw with these.
  enum Dim { A = 0, B, C, D, E, DimCount };
  double LeaderDims[DimCount] = {1.0, 1.0, 2.0, 1.0, 1.0};
  // The leader tools' second point is taken.
  uint8_t LeaderStepDone = 0;

  enum Page { ReferencePage = 0, MeasurementPage, RadiusPage, DiameterPage, PageCount };
  TLabel* ScaleLabel = nullptr;
  TEdit* ScaleEdit = nullptr;
  TLabel* DimLabels[DimCount] = {};
  TEdit* DimEdits[DimCount] = {};
  TButton* InsertButton = nullptr;
  TButton* ExitButton = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* Pages[PageCount] = {};
  TImage* ReferencePicture = nullptr;
  TImage* MeasurementPicture = nullptr;
  TRadioButton* RadioButton1 = nullptr;  // "Rectangular Identifier"
  TRadioButton* RadioButton2 = nullptr;  // "Circular Identifier"
  // Laid out hidden; nothing shows them.
  TCheckBox* Routed = nullptr;
  TBevel* RoutedFrame = nullptr;

  // Wizard > Leader: the measurement labels in the user's unit, the values
  // in the edits, the scale edit active, the window in front and the main
  // window disabled.
  void FillAndShow();

  void ScaleFactOnChangeEvent(TObject* sender);
  void WidthOnChangeEvent(TObject* sender);   // A
  void HeightOnChangeEvent(TObject* sender);  // B
  void CdimOnChangeEvent(TObject* sender);
  void DdimOnChangeEvent(TObject* sender);
  void EdimOnChangeEvent(TObject* sender);
  void TabSheet1OnShowEvent(TObject* sender);
  void TabSheet1OnHideEvent(TObject* sender);
  void RadioButton1OnClickEvent(TObject* sender);
  void RadioButton2OnClickEvent(TObject* sender);
  void InsertLeaderOnClickEvent(TObject* sender);
  void OnClickEvent(TObject* sender);  // Exit
  void LeaderOnCloseEvent(TObject* sender, TCloseAction& action);

  // The pictures of the window: the rectangular and the circular identifier,
  // and the measurement leader.
  static const char* const PictureFiles[3];

 private:
  // Which of the scale, A and B edits the person is in: only its change
  // handler acts, so the values the linkage writes into the others stay put.
  enum class Active { Scale, Width, Height };
  Active active_ = Active::Scale;

  void createControls();
  void showPicture(TImage* image, const char* file);
  void showReferenceFields();
  void showMeasurementLabels();
  // Takes a kept C, D or E from its edit when it holds a length that differs
  // from the kept one by more than the rounding of a redisplay.
  void keepDim(Dim dim, double& kept);
  void backToMainWindow();
};

extern TForm_Leader* Form_Leader;
