// The configuration window: every setting of config.txt on seven pages, APPLY
// (make the window's values current) and SAVE (write the current settings),
// and the quick-setting presets of the seventh page.
#pragma once
#include <string>

#include "settings/core/config_entries.h"
#include "vcl/vcl.h"

class TForm_ConfigPanel : public TForm {
 public:
  TForm_ConfigPanel();

  TPageControl* PageControl1 = nullptr;
  TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr;
  TButton* Button1 = nullptr;  // SAVE
  TButton* Button2 = nullptr;  // APPLY
  TLabel* Label34 = nullptr;   // applied state
  TLabel* Label35 = nullptr;   // saved state
  // Closes the window as its close box does (Escape too): nothing is applied
  // or saved by it. Captioned in the language in force.
  TButton* CloseButton = nullptr;

  // Page 1: language and unit.
  TLabel *Label15 = nullptr, *Label17 = nullptr;
  TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
  TRadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr;
  TImage *ImageUSAflag = nullptr, *ImageQCflag = nullptr, *ImageMEXflag = nullptr, *ImageUnit = nullptr;

  // Page 2: work area, depths, tool diameter.
  TLabel *Label4 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  TEdit *EditWidth = nullptr, *EditHeight = nullptr;
  TCheckBox *CheckBox6 = nullptr, *CheckBox7 = nullptr;
  TLabel *Label7 = nullptr, *Label5 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TEdit* Edit2 = nullptr;
  TMemo* Memo1 = nullptr;
  TLabel *Label9 = nullptr, *Label10 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TEdit* Edit4 = nullptr;
  TLabel *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
  TCheckBox *CheckBox3 = nullptr, *CheckBox8 = nullptr;
  TEdit *Edit5 = nullptr, *Edit6 = nullptr;
  TLabel* Label8 = nullptr;
  TRadioButton *RadioButton7 = nullptr, *RadioButton9 = nullptr, *RadioButton8 = nullptr;
  TEdit* Edit3 = nullptr;
  TImage *ImageWorkPiece = nullptr, *ImageDepthofCut = nullptr, *ImageDiameter = nullptr;

  // Page 3: rout location, clearance, spindle, Z origin, rates.
  TLabel* Label19 = nullptr;
  TRadioButton *RadioButton6 = nullptr, *RadioButton10 = nullptr;
  TLabel *Label16 = nullptr, *Label14 = nullptr;
  TEdit* Edit7 = nullptr;
  TLabel *Label36 = nullptr, *Label37 = nullptr;
  TEdit* Edit11 = nullptr;
  TLabel* Label30 = nullptr;
  TRadioButton *RadioButton21 = nullptr, *RadioButton22 = nullptr;
  TLabel *Label21 = nullptr, *Label18 = nullptr, *Label22 = nullptr, *Label20 = nullptr, *Label24 = nullptr,
         *Label23 = nullptr;
  TCheckBox *CheckBox13 = nullptr, *CheckBox14 = nullptr, *CheckBox15 = nullptr;
  TEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
  TImage *ImageOrigin = nullptr, *ImageClearance = nullptr;

  // Page 4: G-code options.
  TLabel *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label31 = nullptr,
         *Label32 = nullptr, *Label33 = nullptr;
  TCheckBox *CheckBox4 = nullptr, *CheckBox5 = nullptr, *CheckBox12 = nullptr, *CheckBox9 = nullptr,
            *CheckBox10 = nullptr, *CheckBox11 = nullptr;
  TRadioButton *RadioButton19 = nullptr, *RadioButton20 = nullptr;

  // Page 5: tolerances.
  TLabel *Label39 = nullptr, *Label40 = nullptr, *Label38 = nullptr, *Label55 = nullptr, *Label56 = nullptr,
         *Label54 = nullptr, *Label46 = nullptr, *Label45 = nullptr, *Label48 = nullptr, *Label47 = nullptr,
         *Label50 = nullptr, *Label49 = nullptr, *Label42 = nullptr, *Label43 = nullptr, *Label41 = nullptr;
  TEdit *Edit12 = nullptr, *Edit17 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr,
        *Edit13 = nullptr;

  // Page 6: colours.
  TLabel *Label52 = nullptr, *Label53 = nullptr, *Label44 = nullptr, *Label51 = nullptr;
  TRadioButton *RadioButton33 = nullptr, *RadioButton34 = nullptr, *RadioButton36 = nullptr,
               *RadioButton35 = nullptr, *RadioButton37 = nullptr, *RadioButton38 = nullptr;
  TRadioButton *RadioButton39 = nullptr, *RadioButton40 = nullptr, *RadioButton42 = nullptr,
               *RadioButton41 = nullptr;
  TRadioButton *RadioButton26 = nullptr, *RadioButton27 = nullptr, *RadioButton29 = nullptr,
               *RadioButton28 = nullptr, *RadioButton30 = nullptr;
  TRadioButton *RadioButton31 = nullptr, *RadioButton32 = nullptr;

  // Page 7: quick settings.
  TLabel *Label6 = nullptr, *Label25 = nullptr, *Label58 = nullptr;
  TImage *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
  TMemo *Memo2 = nullptr, *Memo3 = nullptr, *Memo4 = nullptr, *Memo5 = nullptr;
  TRadioButton *RadioButton15 = nullptr, *RadioButton16 = nullptr, *RadioButton18 = nullptr,
               *RadioButton55 = nullptr, *RadioButton17 = nullptr, *RadioButton23 = nullptr;
  TRadioButton *RadioButton24 = nullptr, *RadioButton43 = nullptr, *RadioButton25 = nullptr,
               *RadioButton44 = nullptr;
  TRadioButton *RadioButton12 = nullptr, *RadioButton49 = nullptr, *RadioButton47 = nullptr,
               *RadioButton11 = nullptr, *RadioButton48 = nullptr, *RadioButton14 = nullptr,
               *RadioButton45 = nullptr, *RadioButton52 = nullptr, *RadioButton13 = nullptr,
               *RadioButton50 = nullptr, *RadioButton53 = nullptr, *RadioButton54 = nullptr,
               *RadioButton51 = nullptr;
  // The three pictures the presets load, one per group, kept for the run.
  TBitmap QuickPictures[3];

  // The close button's caption and hint in the given language (0 English,
  // 1 French, 2 Spanish); a language switch calls it.
  void applyTexts(int language);
  // Applied state (Label34) and saved state (Label35). `where` names the file
  // a SAVE has just written, shown after the saved state.
  void applysettingtext(bool applied);
  void savesettingtext(bool saved, const std::string& where = "");
  bool Applied() const { return applied_; }
  bool Saved() const { return saved_; }
  // Unless the quick-setting page is the active one: unticks its radios and
  // empties its pictures.
  void clearquicksetting();
  // Page captions, and the unit labels of the window's unit.
  void LanguageRBClickfunc();
  void ImperialRBClickfunc();
  void MetricRBClickfunc();
  // The window shows inches (RadioButton4) rather than cm.
  bool ShowsInches() const;

  // Takes what the window now shows of the settings in force (at opening and
  // after APPLY; after a unit radio, which fills again only the entries with a
  // unit, those alone): APPLY takes only the entries changed since, so a
  // setting the person left is never rounded to the window's decimals or
  // replaced by a link's value.
  void rememberShownEntries(bool unitEntriesOnly = false);
  void ApplyClickEvent(TObject* sender);
  void SaveClickEvent(TObject* sender);
  void CloseWindowClicked(TObject* sender, TCloseAction& action);
  // The saved state from what the next start reads: saved only when the
  // settings in force are the ones it puts in force. Opening and APPLY set it.
  void showSavedState();

  // Language and unit radios.
  void EnglishOnClickEvent(TObject* sender);
  void FrenchOnClickEvent(TObject* sender);
  void SpanishOnClickEvent(TObject* sender);
  void ImperialRBClickEvent(TObject* sender);
  void MetricRBClickEvent(TObject* sender);
  // Check boxes and radios of pages 2 and 3 with behaviour of their own.
  void WidthClickEvent(TObject* sender);
  void HeightClickEvent(TObject* sender);
  void RoughCutPerPassClickEvent(TObject* sender);
  void RoughCutClickEvent(TObject* sender);
  void FinishCutPerPassClickEvent(TObject* sender);
  void FinishCutClickEvent(TObject* sender);
  void Drill125ClickEvent(TObject* sender);
  void Drill1875ClickEvent(TObject* sender);
  void DrillCustomClickEvent(TObject* sender);
  void RapidRateClickEvent(TObject* sender);
  void CutRateClickEvent(TObject* sender);
  void DownRateClickEvent(TObject* sender);
  // The handler every other edit, box and radio shares: a change made while
  // the window is shown leaves the settings not applied.
  void ChangeEvent(TObject* sender);

 private:
  void createControls();
  void createPage1();
  void createPage2();
  void createPage3();
  void createPage4();
  void createPage5();
  void createPage6();
  void createPage7();
  void markChanged();
  void closeWindow();
  bool applied_ = true;
  bool saved_ = true;
  settingsfile::ConfigEntries shown_;
};

extern TForm_ConfigPanel* Form_ConfigPanel;
