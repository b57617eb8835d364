// The language switch on the main window: menu and window captions, the tip
// and snap lines, the messages shown afterwards, the unit-bearing Machine
// captions, a switch there and back, and the language the settings start in.
#include <string>
#include <vector>

#include "commands/Form_CircleParameters.h"
#include "commands/Form_InputParameter.h"
#include "commands/Form_LineParameters.h"
#include "commands/Form_ParabolicParameters.h"
#include "commands/Form_PointParameters.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/core/config_file.h"
#include "tests/support/harness.h"
#include "texts/MessageSlots.h"
#include "texts/MessageTexts.h"

namespace nembrix::testing {
namespace {

using F = TForm_Nembrix;

void SwitchTo(int language) {
  TForm_Nembrix& m = Main();
  if (language == FrenchLanguage) m.frenchfunc();
  else if (language == SpanishLanguage) m.spanishfunc();
  else m.englishfunc();
}

class LanguageSwitchTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    Main().englishfunc();
  }
  void TearDown() override {
    Main().metricfunc();
    Main().englishfunc();
    NembrixTest::TearDown();
  }
};

struct MenuCase {
  TMenuItem* F::*item;
  const char* text[LanguageCount];
};

const MenuCase kMenuCases[] = {
    {&F::File1, {"&File", "&Fichier", "&Archivo"}},
    {&F::Options1, {"&Option", "&Option", "&Opción"}},
    {&F::Edit11, {"&Edit", "&Modifier", "&Editar"}},
    // Each menu of the bar with an access key of its own in each language.
    {&F::Zoom1, {"&Zoom", "&Zoom", "Ag&randar"}},
    {&F::View1, {"&View", "&Affichage", "&Modo de Ver"}},
    {&F::Machine1, {"&Machine", "Mac&hinage", "Ma&quinar"}},
    {&F::Language1, {"&Language", "&Langue", "&Idioma"}},
    {&F::Metric1, {"&Metric", "&Métriques", "&Métricas"}},
    {&F::Snap1, {"Snap", "Rejoindre", "Snap"}},
    {&F::Tip1, {"&Tip          : F5", "&Dialog   : F5", "&Diálogo   : F5"}},
    {&F::Rout1, {"&Rout Automatically", "&Machinage automatique", "&Tallar Automáticamente"}},
    {&F::Import1, {"&Import .DXF", "&Importer .DXF", "&Import .DXF"}},
    {&F::Export2,
     {"E&xport '.rs' and G-Code '.nc' for CNC Lathe", "E&xporter '.rs' et G-Code '.nc' pour CNC Tour",
      "E&xportar '.rs' y G-Code '.nc' para CNC Torno"}},
    {&F::Redo1,
     {"R&edo : F9 [Rotation, Copy->Paste | Move, Protrusion]",
      "R&épéter : F9 [Rotation, Copier->Coller | Déplacer, Protrusion]",
      "R&epetir : F9 [Rotación, Copiar->Pegar | Mover, Protrusión]"}},
    {&F::French1, {"&Français", "&Français", "&Français"}},
    {&F::WorkCustom2, {"Work : Custom", "Aire de machinage sur mesure", "Plano : A medida"}},
    // One form of the presets, whichever switch wrote them last.
    {&F::Work12x16, {"Work : 40.0cmx24.1cm", "Aire de Machinage : 40.0cmx24.1cm", "Plano : 40.0cmx24.1cm"}},
    {&F::BiteDremel181,
     {"Drill Diameter : 0.3175cm", "Diamètre Mèche : 0.3175cm", "Diámetro de Taladro : 0.3175cm"}},
    // Items no switch captions keep their caption in every language.
    {&F::ImportGCode1, {"Import G-Code", "Import G-Code", "Import G-Code"}},
    {&F::Configuration1, {"Confi&guration", "Confi&guration", "Confi&guration"}},
};

// The Language menu's entries, as a person chooses them.
TEST_F(LanguageSwitchTest, MenuCaptionsAndTicksFollowTheLanguageChosen) {
  TForm_Nembrix& m = Main();
  TMenuItem* entries[LanguageCount] = {m.English1, m.French1, m.Spanish1};
  for (int language : {FrenchLanguage, SpanishLanguage, EnglishLanguage}) {
    SCOPED_TRACE(language);
    entries[language]->Click();
    EXPECT_EQ(m.LanguageIndex, language);
    for (int i = 0; i < LanguageCount; ++i) EXPECT_EQ(entries[i]->Checked(), i == language);
    for (const MenuCase& c : kMenuCases) EXPECT_EQ((m.*c.item)->Caption(), c.text[language]);
    EXPECT_EQ(m.TapItems[17]->Caption(), std::string(language == 1 ? "Taraud" : language == 2 ? "Macho" : "Tap") + " #18");
  }
}

TEST_F(LanguageSwitchTest, ParameterWindowsAreCaptionedInTheLanguageAndUnit) {
  struct Case {
    int language;
    bool imperial;
    const char* line, *length, *radius, *input, *useMouse;
  };
  const Case cases[] = {
      {EnglishLanguage, false, "Line Parameters", "Length(cm)", "Radius(cm)", "Input Parameters", "Use Mouse"},
      {FrenchLanguage, false, "Paramètres de la Ligne", "Longueur (cm)", "Rayon (cm)", "Paramètres d'Entrée",
       "Utiliser la souris"},
      {SpanishLanguage, true, "Parámetros de Línea", "Largo(pulg.)", "Radio(pulg.)", "Parámetros de Entrada",
       "Usar el Ratón"},
      {FrenchLanguage, true, "Paramètres de la Ligne", "Longueur (in)", "Rayon (in)", "Paramètres d'Entrée",
       "Utiliser la souris"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + (c.imperial ? " imperial" : " metric"));
    if (c.imperial) Main().imperialfunc();
    else Main().metricfunc();
    SwitchTo(c.language);
    EXPECT_EQ(Form_LineParameters->Caption(), c.line);
    EXPECT_EQ(Form_LineParameters->Label4->Caption(), c.length);
    EXPECT_EQ(Form_CircleParameters->Lbl_Radius->Caption(), c.radius);
    EXPECT_EQ(Form_InputParameter->Caption(), c.input);
    EXPECT_EQ(Form_PointParameters->ChkBox_UseMouse->Caption(), c.useMouse);
    EXPECT_EQ(Form_CircleParameters->ChkBox_UseMouse->Caption(), c.useMouse);
    EXPECT_EQ(Form_ParabolicParameters->ChkBox_UseMouse->Caption(), c.useMouse);
  }
  const char* const horizontal[LanguageCount] = {"Horizontal Parabola", "Parabole Horizontale", "Parábola Horizontal"};
  for (int language : {FrenchLanguage, SpanishLanguage, EnglishLanguage}) {
    SwitchTo(language);
    EXPECT_EQ(Form_ParabolicParameters->CheckBox1HoriPara->Caption(), horizontal[language]);
  }
}

// Messages read their slot when shown, so they come in the language in force.
TEST_F(LanguageSwitchTest, MessagesShownAfterASwitchAreInTheNewLanguage) {
  Main().frenchfunc();
  Ui().ExpectMessageBox(IDOK, "et son logo sont des marques de commerce");
  Main().About1->Click();
  Ui().ExpectMessage("Rien à Répéter !");
  key(120);
  Main().spanishfunc();
  Ui().ExpectMessage("Nada que Repetir !");
  key(120);
  ASSERT_FALSE(Ui().Calls().empty());
  EXPECT_EQ(Ui().Calls().front().caption, AttributeObject.MessageTable[479]);
}

struct TipCase {
  const char* name;
  std::string shown;
  int expectedSlot;  // -1: the tip line stays empty
};

// The tip line is shown again in the new language, from the last slot that
// held its text; a text no slot holds gives the idle tip.
TEST_F(LanguageSwitchTest, TipLineIsShownAgainInTheNewLanguage) {
  const TipCase cases[] = {
      {"idle tip", "TIP : 'select a MENU Command'", 163},
      {"line tip", "TIP : 'click to locate OTHER point of LINE'", 8},
      {"trailing blank", "TIP : 'click to locate OTHER point of LINE' ", 78},
      {"a window's own text", "Please Wait ...", 78},
  };
  std::string french[MessageSlotCount];
  FillMessageTable(FrenchLanguage, french);
  TForm_Nembrix& m = Main();
  for (const TipCase& c : cases) {
    SCOPED_TRACE(c.name);
    m.englishfunc();
    m.StaticText4->SetCaption(c.shown);
    m.frenchfunc();
    EXPECT_EQ(m.StaticText4->Caption(), french[c.expectedSlot]);
    m.frenchfunc();
    EXPECT_EQ(m.StaticText4->Caption(), french[c.expectedSlot]);
  }
  m.StaticText4->SetCaption("");
  m.spanishfunc();
  EXPECT_EQ(m.StaticText4->Caption(), "");
}

TEST_F(LanguageSwitchTest, SnapLineAndLegendFollowTheLanguage) {
  TForm_Nembrix& m = Main();
  const std::string blanks(34, ' ');
  m.snapon = 1;
  m.frenchfunc();
  EXPECT_EQ(m.StaticText3->Caption(), "Rejoindre (F3) : ON" + blanks);
  EXPECT_EQ(m.StaticText5->Caption(), "F1:INFO F3:REJOINDRE F5:CONSEIL F7:OPTIONS F9:RÉPÉTER ESC:ANNULER");
  EXPECT_EQ(m.Label4->Caption(), "SÉLECTIONNER");
  m.snapon = 0;
  m.TwoPointsTangentOn = 1;
  m.spanishfunc();
  EXPECT_EQ(m.StaticText3->Caption(), "Snap (F3) : APAGADO" + blanks);
  EXPECT_EQ(m.DUPLICATE->Caption(), "DUPLICADO");
  EXPECT_EQ(m.Label5->Caption(), "2PTS+TANGENT");
  m.TwoPointsTangentOn = 0;
}

TEST_F(LanguageSwitchTest, MachineCaptionsFollowTheUnitAndTheCustomValues) {
  TForm_Nembrix& m = Main();
  // No custom work size yet: the plain caption.
  m.frenchfunc();
  EXPECT_EQ(m.WorkCustom2->Caption(), "Aire de machinage sur mesure");

  // A custom size entered once: the size in force, also in French.
  m.InputValue2 = 50;
  m.InputWorkHeight = 30;
  m.WorkWidth = 50;
  m.WorkHeight = 30;
  m.InputDepthValue = 0.3;
  m.DepthOfCut = 0.3;
  m.frenchfunc();
  EXPECT_EQ(m.WorkCustom2->Caption(), "Utilisateur : 50.0cmx30.0cm");
  EXPECT_EQ(m.DepthofCut1->Caption(), "Profondeur de Coupe : Utilisateur 0.30cm");
  EXPECT_EQ(Form_InputParameter->CustomWorkWidthText, "50.0");
  EXPECT_EQ(Form_InputParameter->CustomWorkHeightText, "30.0");

  // Imperial: the presets in decimals in Spanish too, as the unit switch
  // writes them, and the custom drill in inches with three decimals.
  m.imperialfunc();
  m.InputDrillValue = 0.5;
  m.DrillDiameter = 0.5;
  m.spanishfunc();
  EXPECT_EQ(m.Work12x16->Caption(), "Plano : 15.750\"x9.500\"");
  EXPECT_EQ(m.Work24x32->Caption(), "Plano : 23.875\"x15.875\"");
  EXPECT_EQ(m.DrillCustom1->Caption(), "Diámetro de Taladro : 0.197\"");
  m.englishfunc();
  EXPECT_EQ(m.Work12x16->Caption(), "Work : 15.750\"x9.500\"");
  EXPECT_EQ(m.DrillCustom1->Caption(), "Drill Diameter : Custom 0.197\"");
  EXPECT_EQ(m.DepthofCut500cm1->Caption(), "&Depth of Cut : 0.157\"");
  EXPECT_EQ(Form_InputParameter->CustomDrillText, "0.197");
}

// Every caption a switch writes, the tip and status lines and the panel labels.
std::vector<std::string> Screen() {
  std::vector<std::string> out;
  auto walk = [&](auto& self, TMenuItem* item) -> void {
    out.push_back(item->Caption());
    for (const auto& child : item->Items()) self(self, child.get());
  };
  TForm_Nembrix& m = Main();
  for (TMenuItem* top : {m.File1, m.Options1, m.Draw1, m.Edit11, m.Select1, m.Zoom1, m.Erase1, m.Units1, m.View1,
                         m.Machine1, m.Transmit1, m.Language1, m.Help1})
    walk(walk, top);
  for (TForm* w : std::initializer_list<TForm*>{Form_LineParameters, Form_PointParameters, Form_CircleParameters,
                                                Form_ParabolicParameters, Form_InputParameter})
    out.push_back(w->Caption());
  out.push_back(Form_ParabolicParameters->CheckBox1HoriPara->Caption());
  for (TLabel* l : {Form_LineParameters->Label4, Form_LineParameters->Lbl_Angle, Form_CircleParameters->Lbl_Begin,
                    static_cast<TLabel*>(m.StaticText3), static_cast<TLabel*>(m.StaticText4),
                    static_cast<TLabel*>(m.StaticText5), m.Label2, m.Label3, m.Label4, m.DUPLICATE, m.Label5})
    out.push_back(l->Caption());
  for (TCheckBox* b : {m.Rotation, m.Nearest, m.Intersection}) out.push_back(b->Caption());
  return out;
}

// Switching to French or Spanish and back to English restores every caption
// and the tip line exactly.
TEST_F(LanguageSwitchTest, SwitchingThereAndBackRestoresEveryCaption) {
  TForm_Nembrix& m = Main();
  for (const char* tip : {"TIP : 'select a MENU Command'", "TIP : 'click to place FIRST point of  ERASE WINDOW'",
                          "TIP : 'click on next OBJECT to ROUT'", "TIP : 'click to locate FOCUS of PROTRUSION'"}) {
    SCOPED_TRACE(tip);
    m.StaticText4->SetCaption(tip);
    m.englishfunc();
    const std::vector<std::string> english = Screen();
    for (int language : {FrenchLanguage, SpanishLanguage}) {
      SwitchTo(language);
      EXPECT_NE(Screen(), english);
      m.englishfunc();
      EXPECT_EQ(Screen(), english);
      EXPECT_EQ(m.StaticText4->Caption(), tip);
    }
  }
}

// ---- the language the program starts in

class LanguageStartupTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    savedFolder_ = Main().InstallFolder;
    Main().InstallFolder = dir_.path();
    Main().UserFolder = dir_.file("user");
    writeFile(dir_.file("cost.txt"), "7 0.001 0.002 0.003 0.04 1 2 3 1.1 2.2 3.3 4.4 5.5\r\n");
  }
  void TearDown() override {
    Main().InstallFolder = savedFolder_;
    NembrixTest::TearDown();
  }
  // Starts with a settings file whose language line reads `line`.
  void StartWithLanguageLine(const std::string& line) {
    std::string text = settingsfile::WriteConfigText(NembrixFields{}, settingsfile::UnitFlags{});
    text.replace(0, text.find("\r\n"), line);
    writeFile(dir_.file("config.txt"), text);
    Main().Initialize(&Main());
  }
  TempDir dir_;
  std::string savedFolder_;
};

struct StartCase {
  const char* name;
  const char* line;
  int language;
  const char* fileMenu;
  const char* optionMenu;  // the constructor's caption is "Option"
};

// A language line that names no language starts in English: through the
// English switch for a line without a number, untouched for a number out of range.
TEST_F(LanguageStartupTest, TheSettingsLanguageLineChoosesTheStartingLanguage) {
  const StartCase cases[] = {
      {"French", "1", FrenchLanguage, "&Fichier", "&Option"},
      {"Spanish with a comment", "  2 language selection", SpanishLanguage, "&Archivo", "&Opción"},
      {"garbled", "x1", EnglishLanguage, "&File", "&Option"},
  };
  TForm_Nembrix& m = Main();
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartWithLanguageLine(c.line);
    EXPECT_EQ(m.LanguageIndex, c.language);
    EXPECT_EQ(m.File1->Caption(), c.fileMenu);
    EXPECT_EQ(m.Options1->Caption(), c.optionMenu);
    const char* const redo[LanguageCount] = {"Nothing to Redo !", "Rien à Répéter !", "Nada que Repetir !"};
    EXPECT_EQ(AttributeObject.MessageTable[NothingToRedo], redo[c.language]);
  }
}

// A number naming no language runs no switch: the program keeps the language
// in force, at a real start the constructor's English.
TEST_F(LanguageStartupTest, ALanguageNumberOutOfRangeRunsNoSwitch) {
  TForm_Nembrix& m = Main();
  for (const char* line : {"9", "-1", "3"}) {
    SCOPED_TRACE(line);
    m.frenchfunc();
    m.StaticText4->SetCaption("TIP : 'select a MENU Command'");
    StartWithLanguageLine(line);
    EXPECT_EQ(m.LanguageIndex, FrenchLanguage);
    EXPECT_EQ(m.File1->Caption(), "&Fichier");
    EXPECT_EQ(AttributeObject.MessageTable[78], "CONSEIL : 's\xC3\xA9lectionner une commande du MENU'");
  }
  m.englishfunc();
}

}  // namespace
}  // namespace nembrix::testing
