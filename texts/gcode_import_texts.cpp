// The G-code import's closing texts that no message slot holds, in the three
// languages.
#include "texts/GCodeImportTexts.h"

#include <algorithm>

const ImportTexts GCodeVariablesTexts = {{"variables (#)", "variables (#)", "variables (#)"}};
const ImportTexts GCodeExpressionsTexts = {
    {"expressions in brackets ([ ])", "expressions entre crochets ([ ])", "expresiones entre corchetes ([ ])"}};
const ImportTexts GCodeSubroutinesTexts = {{"subroutines and loops (O-words, M98, M99, G65, G66)",
                                            "sous-programmes et boucles (mots O, M98, M99, G65, G66)",
                                            "subprogramas y bucles (palabras O, M98, M99, G65, G66)"}};
const ImportTexts GCodeCutterCompensationTexts = {{"cutter compensation (G41, G42)",
                                                   "compensation de rayon d'outil (G41, G42)",
                                                   "compensación de radio de herramienta (G41, G42)"}};
const ImportTexts GCodeOtherPlaneArcsTexts = {{"arcs in the XZ or YZ plane (G18, G19)",
                                               "arcs dans le plan XZ ou YZ (G18, G19)",
                                               "arcos en el plano XZ o YZ (G18, G19)"}};
const ImportTexts GCodeOtherCyclesTexts = {{"canned cycles other than drilling (G70, G71, G72, G74, G75, G76)",
                                            "cycles fixes autres que le perçage (G70, G71, G72, G74, G75, G76)",
                                            "ciclos fijos distintos del taladrado (G70, G71, G72, G74, G75, G76)"}};
const ImportTexts GCodeRepeatCountsTexts = {
    {"repeat counts (L, K)", "nombres de répétitions (L, K)", "números de repeticiones (L, K)"}};
const ImportTexts GCodePolarTexts = {
    {"polar coordinates (G16, @, ^)", "coordonnées polaires (G16, @, ^)", "coordenadas polares (G16, @, ^)"}};
const ImportTexts GCodeCoordinateOffsetsTexts = {
    {"coordinate offsets (G52, G10, a change of work system: G54 to G59, G54.1 P)",
     "décalages d'origine (G52, G10, un changement de système de travail : G54 à G59, G54.1 P)",
     "desplazamientos de origen (G52, G10, un cambio de sistema de trabajo: G54 a G59, G54.1 P)"}};
const ImportTexts GCodeArcsWithoutCircleTexts = {{"arcs whose circle cannot be found (I, J, R)",
                                                  "arcs dont le cercle ne peut être trouvé (I, J, R)",
                                                  "arcos cuyo círculo no se puede hallar (I, J, R)"}};
const ImportTexts GCodeArcEndsOffCircleTexts = {{"arcs whose end is not on their circle",
                                                 "arcs dont la fin n'est pas sur leur cercle",
                                                 "arcos cuyo final no está en su círculo"}};
const ImportTexts GCodeOutOfRangeTexts = {{"coordinates larger than a drawing can hold",
                                           "coordonnées plus grandes qu'un dessin ne peut contenir",
                                           "coordenadas mayores de lo que un dibujo puede contener"}};
const ImportTexts GCodeAxisWordsWithoutMotionTexts = {
    {"axis words with no motion in force (X, Y, Z before the first G0 to G3, or after G80)",
     "mots d'axe sans mouvement en vigueur (X, Y, Z avant le premier G0 à G3, ou après G80)",
     "palabras de eje sin movimiento activo (X, Y, Z antes del primer G0 a G3, o después de G80)"}};
const ImportTexts GCodeTwoOnOneLineTexts = {{"two motion words, or an axis word given twice, on one line",
                                             "deux mots de mouvement, ou un mot d'axe donné deux fois, sur une ligne",
                                             "dos palabras de movimiento, o una palabra de eje dada dos veces, en una "
                                             "línea"}};
const ImportTexts GCodeArcTurnsTexts = {{"arcs with a count of turns (G2, G3 with P)",
                                         "arcs avec un nombre de tours (G2, G3 avec P)",
                                         "arcos con un número de vueltas (G2, G3 con P)"}};
const ImportTexts GCodeTooLongTexts = {{"lines longer than 256 characters, which the import does not read",
                                        "lignes de plus de 256 caractères, que l'importation ne lit pas",
                                        "líneas de más de 256 caracteres, que la importación no lee"}};
const ImportTexts GCodeUnreadableTexts = {{"lines that are not G-code the import reads",
                                           "lignes qui ne sont pas du G-code que l'importation lit",
                                           "líneas que no son G-code que la importación lea"}};

namespace {

const ImportTexts NoObjectTexts = {{"The program made no object: the drawing is empty.",
                                    "Le programme n'a créé aucun objet : le dessin est vide.",
                                    "El programa no creó ningún objeto: el dibujo está vacío."}};
// The heading ends with a colon because the list lines are appended straight after it and share
// its paragraph.
const ImportTexts NotFollowedTexts = {
    {"The import did not follow these lines of the program; the drawing may differ from what a machine would cut:",
     "L'importation n'a pas suivi ces lignes du programme ; le dessin peut différer de ce qu'une machine couperait :",
     "La importación no siguió estas líneas del programa; el dibujo puede diferir de lo que cortaría una máquina:"}};
// {K} the kind, {N} the count of lines, {L} the first line.
const ImportTexts OneLineTexts = {{"{K}: 1 line (line {L})", "{K} : 1 ligne (ligne {L})", "{K}: 1 línea (línea {L})"}};
// The plural form, used by ListLine for every count other than 1.
const ImportTexts LinesTexts = {{"{K}: {N} lines, the first at line {L}", "{K} : {N} lignes, la première à la ligne {L}",
                                 "{K}: {N} líneas, la primera en la línea {L}"}};
// {W} the word as written.
const ImportTexts WordTexts = {{"the word {W}", "le mot {W}", "la palabra {W}"}};
// {N} the count of words past the ones named, {L} the first line of any of them.
const ImportTexts OtherWordsTexts = {{"{N} other words, the first at line {L}", "{N} autres mots, le premier à la ligne {L}",
                                      "{N} palabras más, la primera en la línea {L}"}};
// Written only when GCodeClosingWords::EndLine is above 0, with {L} set to that line.
const ImportTexts AfterEndTexts = {
    {"The program ends at line {L}: the lines after it, which hold moves, were not read.",
     "Le programme se termine à la ligne {L} : les lignes qui la suivent, qui contiennent des mouvements, n'ont pas "
     "été lues.",
     "El programa termina en la línea {L}: las líneas que la siguen, que contienen movimientos, no se leyeron."}};
// {L} the line of the first cut.
const ImportTexts MillimetresAssumedTexts = {
    {"No unit was given before the first cut (line {L}): the program was read in millimetres. G20 (inches) or G21 "
     "(millimetres) before that line gives its unit.",
     "Aucune unité n'était donnée avant la première coupe (ligne {L}) : le programme a été lu en millimètres. G20 "
     "(pouces) ou G21 (millimètres) avant cette ligne donne son unité.",
     "No se dio ninguna unidad antes del primer corte (línea {L}): el programa se leyó en milímetros. G20 (pulgadas) "
     "o G21 (milímetros) antes de esa línea da su unidad."}};
// Written only when the caller passes cutterCompensation, and always as the last paragraph.
const ImportTexts CompensationTexts = {
    {"The program turns cutter compensation on (G41, G42): the imported path is the programmed one, not the path of "
     "the tool's centre.",
     "Le programme active la compensation de rayon d'outil (G41, G42) : le parcours importé est celui programmé, "
     "pas celui du centre de l'outil.",
     "El programa activa la compensación de radio de herramienta (G41, G42): la trayectoria importada es la "
     "programada, no la del centro de la herramienta."}};

// Replaces only the first occurrence of `name`, and always exactly 3 characters, so every
// placeholder must be a three-character name such as "{K}" that appears at most once in a text;
// when `name` is not found the text is left as it is.
void Replace(std::string& text, const char* name, std::string_view value) {
  const size_t at = text.find(name);
  if (at != std::string::npos) text.replace(at, 3, value);
}

// "- {K}: {N} lines, the first at line {L}" in the box's list.
std::string ListLine(std::string_view name, int64_t lines, size_t first, int l) {
  std::string line = (lines == 1 ? OneLineTexts : LinesTexts).Text[l];
  Replace(line, "{K}", name);
  Replace(line, "{N}", std::to_string(lines));
  Replace(line, "{L}", std::to_string(first));
  // Each text row holds English, French and Spanish in that order, matching the language index;
  // the closing text picks one by the index clamped in GCodeImportClosingText, so a row needs all
  // three entries even where the wording is the same.
  return "\n- " + line;
}

}  // namespace

std::string GCodeImportClosingText(bool noObject, std::span<const GCodeKindLines> kinds, const GCodeClosingWords& words,
                                   bool cutterCompensation, int language) {
  // Any index outside 0 to 2 falls back to English; for example 5 and -1 both give 0.
  const int l = language >= 0 && language <= 2 ? language : 0;
  std::string out;
  // Puts a blank line before each paragraph except the first, so the result never starts with
  // newlines and stays empty when no paragraph is added.
  auto paragraph = [&out](const std::string& text) { out += (out.empty() ? "" : "\n\n") + text; };
  if (noObject) paragraph(NoObjectTexts.Text[l]);
  std::string list;
  // Kinds keep the caller's order, and a kind with a line count of 0 or less is left out of the
  // list.
  for (const GCodeKindLines& k : kinds)
    if (k.Lines > 0) list += ListLine(k.Kind->Text[l], k.Lines, k.FirstLine, l);
  // Names at most GCodeWordsNamed words, in the order of the span; the rest are summed up below.
  for (size_t n = 0; n < words.Words.size() && n < GCodeWordsNamed; ++n) {
    std::string name = WordTexts.Text[l];
    Replace(name, "{W}", words.Words[n].Word);
    list += ListLine(name, words.Words[n].Lines, words.Words[n].FirstLine, l);
  }
  // Words past the named ones become one entry that gives their count and the smallest first line
  // among them. For example, 23 words give "3 other words, the first at line L", where L is the
  // least FirstLine of words 20, 21 and 22. Taking the minimum keeps L right even if the span is
  // not ordered by first line.
  if (words.Words.size() > GCodeWordsNamed) {
    size_t first = words.Words[GCodeWordsNamed].FirstLine;
    for (size_t n = GCodeWordsNamed; n < words.Words.size(); ++n) first = std::min(first, words.Words[n].FirstLine);
    std::string line = OtherWordsTexts.Text[l];
    Replace(line, "{N}", std::to_string(words.Words.size() - GCodeWordsNamed));
    Replace(line, "{L}", std::to_string(first));
    list += "\n- " + line;
  }
  // The heading is written only when at least one kind or word made an entry, so a program with
  // nothing unfollowed gets no empty list.
  if (!list.empty()) paragraph(NotFollowedTexts.Text[l] + list);
  if (words.EndLine > 0) {
    std::string end = AfterEndTexts.Text[l];
    Replace(end, "{L}", std::to_string(words.EndLine));
    paragraph(end);
  }
  if (words.MillimetresAssumedAt > 0) {
    std::string unit = MillimetresAssumedTexts.Text[l];
    Replace(unit, "{L}", std::to_string(words.MillimetresAssumedAt));
    paragraph(unit);
  }
  // The paragraphs come in a fixed order: no object, the unfollowed list, lines after the end, the
  // assumed millimetres, then cutter compensation.
  if (cutterCompensation) paragraph(CompensationTexts.Text[l]);
  return out;
}
