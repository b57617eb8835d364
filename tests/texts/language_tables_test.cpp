// The French and Spanish message tables beside the English one: quoted rows,
// the same filled slots in every language, the tip prefixes and their
// exceptions, and tips that find their way back after a switch and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "model/core/Records.h"
#include "texts/MessageTexts.h"
#include "texts/WarningTexts.h"

namespace {

struct Tables {
  std::string slots[LanguageCount][MessageSlotCount];
  Tables() {
    for (int language = 0; language < LanguageCount; ++language) FillMessageTable(language, slots[language]);
  }
  const std::string& En(int slot) const { return slots[EnglishLanguage][slot]; }
};

const Tables& T() {
  static const Tables tables;
  return tables;
}

struct QuotedRow {
  int slot;
  const char* french;
  const char* spanish;
};

// Rows as the program shows them, typos and blanks included.
const QuotedRow kQuoted[] = {
    {0, "CONSEIL : 'cliquer pour placer le PREMIER point de la LIGNE'",
     "CONSEJO : 'haga clic para ubicar el PRIMER punto de la LÍNEA'"},
    {78, "CONSEIL : 'sélectionner une commande du MENU'", "CONSEJO : 'seleccione una orden de MENÚ'"},
    {163, "CONSEIL : 'sélectionner une commande du MENU'", "CONSEJO : 'seleccione una orden de MENÚ'"},
    {81, "CONSEIL : 'sélectionner une commande du MENU'", "CONSEJO : ''seleccione una orden de MENÚ' "},
    {82, nullptr, "CONSEJO : 'haga clic sobre el próximo OBJETO para TALLAR"},
    {92, "Fichier Corrompu !", "CONSEJO : 'Archivo Corrupto!'"},
    {176, "CONSEIL : 'Attention!'", " ¡Precaución!"},
    {193, "      Attention !", "Precaución!"},
    {207, "      Attention !", "Precaución!"},
    {263, "      Attention !", "Precaución!"},
    {249, "      Attention!", "Precaución!"},
    {404, "      Attention !", "¡Precaución!"},
    {466, "Coût Total :", "El Costo en Total :"},
    {496, "      Option !", "      Option !"},
    {514, "      Warning !", "      Warning !"},
    {534, "Warning !", "Warning !"},
    {538, "Hint !", "Hint !"},
    {212, "Fichier non ouvert.", "Archivo no abierto."},
    {206, "Fichier non enregistré.", "Archivo no salvado."},
    {222, "Fichier non enregistré.", "Archivo no salvado"},
    {403, "Fichier existant. Oui pour Remplacer, Non pour Quitter sans sauvegarder",
     "Archivo ya existe. Oprima Sí para Sobrescrivir, No para Salir sin Salvar."},
    {208,
     "Voulez-vous enregistrez le travail en cours? Oui pour Enregistrer, Non pour Effacer, Annuler pour Continuer.",
     "Le gustaría Salvar el Trabajo Actual? Oprima Sí para Salvar, No para Eliminar, o Cancelar para Volver."},
    {220,
     "Voulez-vous enregistrer le travail en cours? Oui pour Enregistrer, Non pour Effacer, Annuler pour Continuer.",
     "Le gustaría Salvar el Trabajo Actual? Oprima Sí para Salvar, No para Eliminar, o Cancelar para Volver."},
    {214,
     "Voulez-vous enregistrez le travail en cours? Oui pour Enregistrer, Non pour Quitter sans Enregistrer, Annuler "
     "pour Continuer.",
     "Le gustaría Salvar el Trabajo Actual? Oprima Sí para Salvar, No para Salir sin Salvar, o Cancelar para Volver."},
    {224,
     "Voulez-vous enregistrer le travail en cours? Oui pour Enregistrer, Non pour Quitter sans Enregistrer, Annuler "
     "pour Continuer.",
     "Le gustaría Salvar el Trabajo Actual? Oprima Sí para Salvar, No para Salir sin Salvar o Cancelar para Volver."},
    {501, "Fichier config.txt non trouvé !", "Archivo config.txt no encontrado"},
    {261, "Fichier cost.txt non trouvé !", "Archivo cost.txt no encontrado"},
    {264, "Rejoindre (F3) : ON", "Snap (F3) : PRENDIDO"},
    {265, "Rejoindre (F3) : OFF", "Snap (F3) : APAGADO"},
    {266, "Rejoindre (F3) : OFF", "Snap (F3) : APAGADO"},
    {267, "MÉTRIQUE [cm]: ", "MÉTRICAS [cm]: "},
    {268, "IMPÉRIALE [pouces] : ", "IMPERIALES [pulg.]: "},
    {504, "Pronfondeur de Coupe Unique : ", "Depth of Single Cut : "},
    {421, "Grille = 1.0cm", " Cuadrícula = 1.0cm"},
    {431, "Grille", " Cuadrícula "},
    {432, "Mèche : Personnaliser ", "Taladro : A Medida "},
    {433, "Profondeur de la coupe : Personnaliser ", " Profundidad del Corte : A Medida "},
    {152, "CONSEIL : 'Entrer le diamètre de la mèche'", "CONSEJO : 'entre tamaño de diámetro del taladro'"},
    {238, "Diamètre de la mèche à l'extérieur des limites permises ou entrée invalide.",
     "Diámetro de Taladro fuera de límites permitidos o Entrada Inválida"},
    {464, "Diamètre de la mèche : Personnaliser", "Diámetro del Taladro : A Medida"},
    {492, "Le diamètre de la mèche sélectionnée est trop large pour cette grosseur de filet !",
     "El diámetro del taladro seleccionado es demasiado grande para este tamaño de la rosca !"},
    {555, "TIP : 'click location to define initial rotation angle'",
     "TIP : 'click location to define initial rotation angle'"},
};

TEST(LanguageTablesTest, QuotedRowsReadExactly) {
  for (const QuotedRow& row : kQuoted) {
    if (row.french) {
      EXPECT_EQ(T().slots[FrenchLanguage][row.slot], row.french) << "slot " << row.slot;
    }
    EXPECT_EQ(T().slots[SpanishLanguage][row.slot], row.spanish) << "slot " << row.slot;
  }
}

// The grid captions keep their numbers and units; only the word changes.
TEST(LanguageTablesTest, GridCaptionsKeepTheirNumbers) {
  for (int slot = 417; slot <= 430; ++slot) {
    const std::string rest = T().En(slot).substr(4);  // after "Grid"
    EXPECT_EQ(T().slots[FrenchLanguage][slot], "Grille" + rest) << slot;
    EXPECT_EQ(T().slots[SpanishLanguage][slot], " Cuadrícula" + rest) << slot;
  }
}

// A reader never finds a slot filled in one language and empty in another.
TEST(LanguageTablesTest, EveryLanguageFillsTheSameSlots) {
  for (int language : {FrenchLanguage, SpanishLanguage}) {
    const std::span<const SlotText> rows = LanguageSlotTexts(language), english = EnglishSlotTexts();
    ASSERT_EQ(rows.size(), english.size()) << language;
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Slot, english[i].Slot) << "row " << i;
    for (int slot = 0; slot < MessageSlotCount; ++slot)
      EXPECT_EQ(T().slots[language][slot].empty(), T().En(slot).empty()) << "language " << language << " slot " << slot;
  }
}

std::set<int> Range(int first, int last) {
  std::set<int> out;
  for (int slot = first; slot <= last; ++slot) out.insert(slot);
  return out;
}

std::set<int> Join(std::initializer_list<std::set<int>> parts) {
  std::set<int> out;
  for (const std::set<int>& p : parts) out.insert(p.begin(), p.end());
  return out;
}

// The slots that read as in English: the program's own list, plus the product
// name and version of the About caption (479), which holds no word to translate.
TEST(LanguageTablesTest, OnlyTheListedSlotsKeepTheEnglishText) {
  const std::set<int> both = Join({{346, 443, 479, 502}, Range(496, 500), Range(512, 518), Range(533, 540),
                                   Range(553, 557), Range(560, 562)});
  const std::set<int> kept[LanguageCount] = {
      {},
      Join({both, {328, 330, 331, 344, 398, 447, 454, 458, 481, 503}}),
      Join({both, {326, 495}, Range(504, 511)}),
  };
  for (int language : {FrenchLanguage, SpanishLanguage}) {
    std::set<int> same;
    for (int slot = 0; slot <= LastMessageSlot; ++slot)
      if (!T().En(slot).empty() && T().slots[language][slot] == T().En(slot)) same.insert(slot);
    EXPECT_EQ(same, kept[language]) << "language " << language;
  }
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Every English tip is a tip in French and Spanish too, with their prefixes;
// the exceptions are the tips that keep their English wording.
TEST(LanguageTablesTest, TipsCarryTheirLanguagesPrefix) {
  const std::set<int> englishTips[LanguageCount] = {{}, {555}, Join({Range(505, 511), {555}})};
  const char* const prefix[LanguageCount] = {"TIP : '", "CONSEIL : '", "CONSEJO : "};
  for (int language : {FrenchLanguage, SpanishLanguage}) {
    for (int slot = 0; slot <= LastMessageSlot; ++slot) {
      if (!StartsWith(T().En(slot), "TIP : '")) continue;
      const bool english = englishTips[language].count(slot) > 0;
      EXPECT_TRUE(StartsWith(T().slots[language][slot], english ? "TIP : '" : prefix[language]))
          << "language " << language << " slot " << slot << ": " << T().slots[language][slot];
    }
  }
  EXPECT_TRUE(StartsWith(T().slots[FrenchLanguage][175], "CONSEIL : '"));
  // Spanish tip 409 has neither quote; the others keep their opening quote.
  EXPECT_FALSE(StartsWith(T().slots[SpanishLanguage][409], "CONSEJO : '"));
}

// The slots English joins from the drill and depth names: French and Spanish
// name the drill in their own words, except the two DXF notes, the same in all.
TEST(LanguageTablesTest, DrillNameSlotsAreTheirOwnTexts) {
  const std::string saved = ToolWidthName;
  ToolWidthName = "Bit";
  std::string table[MessageSlotCount];
  for (int language : {FrenchLanguage, SpanishLanguage}) {
    FillMessageTable(language, table);
    for (int slot : {152, 238, 464, 492}) EXPECT_EQ(table[slot].find("Bit"), std::string::npos) << slot;
    for (int slot : {512, 513}) EXPECT_TRUE(table[slot].ends_with("Nembrix Depth of Cut and Bit.")) << slot;
  }
  ToolWidthName = saved;
}

TEST(LanguageTablesTest, AboutTextIsTranslatedAndNamesTheVersion) {
  EXPECT_NE(T().slots[FrenchLanguage][226].find("Tous droits réservés."), std::string::npos);
  EXPECT_NE(T().slots[SpanishLanguage][226].find("Todos los derechos reservados."), std::string::npos);
  for (int language : {FrenchLanguage, SpanishLanguage}) {
    EXPECT_EQ(T().slots[language][226].rfind(T().En(479), 0), 0u);
    EXPECT_EQ(T().slots[language][479], T().En(479));
  }
}

// The tip search of a switch: the last slot holding the text, 78 when none.
int TipSlot(const std::string (&table)[MessageSlotCount], const std::string& tip) {
  int found = 78;
  for (int slot = 0; slot <= 560; ++slot)
    if (table[slot] == tip) found = slot;
  return found;
}

// A tip shown in English comes back the same after a switch to French or
// Spanish and back: no two different English tips share one translation.
TEST(LanguageTablesTest, EveryTipComesBackAfterASwitchAndBack) {
  const std::string(&en)[MessageSlotCount] = T().slots[EnglishLanguage];
  for (int language : {FrenchLanguage, SpanishLanguage}) {
    const std::string(&other)[MessageSlotCount] = T().slots[language];
    for (int slot = 0; slot <= 560; ++slot) {
      if (en[slot].empty()) continue;
      const std::string shown = other[TipSlot(en, en[slot])];
      EXPECT_EQ(en[TipSlot(other, shown)], en[slot]) << "language " << language << " slot " << slot;
    }
  }
}

TEST(LanguageTablesTest, AnIndexNamingNoLanguageGivesEnglish) {
  for (int language : {-1, 3, 99}) EXPECT_EQ(LanguageSlotTexts(language).data(), EnglishSlotTexts().data());
}

// The warnings kept apart from the message table: said in each language,
// and in English for an index that names none.
TEST(LanguageTablesTest, WarningsWithoutASlotSpeakEachLanguage) {
  for (const WarningTexts* w : {&RapidsAtSurfaceQuestionTexts, &RapidsAtSurfaceCaptionTexts, &OuterPocketNeedsSizeTexts,
                                &OuterPocketLeavesWorkAreaTexts, &OuterPocketCaptionTexts}) {
    EXPECT_NE(std::string(w->In(0)), "");
    EXPECT_NE(std::string(w->In(1)), w->In(0));
    EXPECT_NE(std::string(w->In(2)), w->In(0));
    EXPECT_EQ(w->In(-1), w->In(0));
    EXPECT_EQ(w->In(3), w->In(0));
  }
  EXPECT_EQ(std::string(RapidsAtSurfaceCaptionTexts.In(1)), "      Attention !");
}

}  // namespace
