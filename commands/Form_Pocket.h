// The pocket and tab window: the parameters of the circular pocket, the
// contour pocket, the zig-zag zone and the tab, and the arming of each tool.
#pragma once
#include <cstdint>
#include <string>

#include "vcl/vcl.h"

namespace wizard {
extern int32_t Armed;  // commands/wizard_tools.h
}

class TForm_Pocket : public TForm {
 public:
  TForm_Pocket();

  // The wizard tool armed now: another name for wizard::Armed, which the
  // click engine's side keeps; this window only arms its tools.
  int32_t& WizardClickMode = wizard::Armed;
  // Lengths in cm whatever the unit system. A circular size of -1 (any value
  // not above 0) means the full circle.
  double CircPocketSize = -1.0;
  double ContourPocketSize = 1.0;
  double TabWidth = 0.3175;
  double TabDepth = 0.2;

  // Pages in order: Circular, Contour, Zig-Zag Zone, Contour of Revolution, Tab.
  enum Page { CircularPage = 0, ContourPage, ZigZagPage, RevolutionPage, TabPage, PageCount };
  TPageControl* PageControl1 = nullptr;
  TTabSheet* Pages[PageCount] = {};
  TLabel* NoteLabel = nullptr;
  TButton* CreateButton = nullptr;
  TButton* ExitButton = nullptr;
  // Circular and Contour pages: "Specify Pocket Size", the size and its unit.
  TCheckBox *CircPockRng = nullptr, *ContPockRng = nullptr;
  TEdit *CircPocketSizeEdit = nullptr, *ContPocketSizeEdit = nullptr;
  TLabel *CircUnitLabel = nullptr, *ContUnitLabel = nullptr;
  // Contour of Revolution page: shown disabled, never read.
  TEdit* RevolutionEdits[3] = {};
  TLabel* RevolutionLabels[3] = {};
  // Tab page.
  TCheckBox* Automatic = nullptr;
  TEdit *TabWidthEdit = nullptr, *TabDepthEdit = nullptr;
  TLabel *TabWidthLabel = nullptr, *TabDepthLabel = nullptr;
  // The explanatory pictures of pages 0 to 2 (four each) and the tab's cut-away.
  TImage* Pictures[13] = {};
  // Below the cut-away: what its depth is, the depth the tab piece is cut to.
  TLabel* TabPictureLabel = nullptr;

  // Wizard > Pocket | Tab: the unit labels and the stored values in the
  // user's unit, then the window in front and the main window disabled.
  void FillAndShow();
  void PocketOnShowEvent(TObject* sender);
  void PocketPageChangeClickEvent(TObject* sender);
  void OnClickCircPockRng(TObject* sender);
  void OnClickContPockRng(TObject* sender);
  void AutomaticOnClickEvent(TObject* sender);
  void CreatePocketClicked(TObject* sender);
  void ExitPocketClicked(TObject* sender);
  void PocketOnCloseEvent(TObject* sender, TCloseAction& action);

  // The pictures the window shows, in the order of Pictures.
  static const char* const PictureFiles[13];

 private:
  void createControls();
  void createSizePage(TTabSheet* page, TCheckBox*& box, TEdit*& edit, TLabel*& unit, int firstPicture,
                      const char* const texts[4]);
  void loadPictures();
  bool picturesLoaded_ = false;
  // Reads a size typed in the user's unit into `cm`; false when empty, not a
  // number or outside (low, high] (or [low, high] with `lowIncluded`).
  bool readLength(const TEdit* edit, double low, bool lowIncluded, double high, double& cm) const;
  void backToMainWindow();
};

extern TForm_Pocket* Form_Pocket;
