// The G-code import's closing texts that no message slot holds, in the three
// languages.
#include "texts/GCodeImportTexts.h"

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
    {"coordinate offsets (G52, G92, G10, a change of G54 to G59)",
     "décalages d'origine (G52, G92, G10, un changement de G54 à G59)",
     "desplazamientos de origen (G52, G92, G10, un cambio de G54 a G59)"}};
const ImportTexts GCodeArcsWithoutCircleTexts = {{"arcs whose circle cannot be found (I, J, R)",
                                                  "arcs dont le cercle ne peut être trouvé (I, J, R)",
                                                  "arcos cuyo círculo no se puede hallar (I, J, R)"}};
const ImportTexts GCodeArcEndsOffCircleTexts = {{"arcs whose end is not on their circle",
                                                 "arcs dont la fin n'est pas sur leur cercle",
                                                 "arcos cuyo final no está en su círculo"}};
const ImportTexts GCodeOutOfRangeTexts = {{"coordinates larger than a drawing can hold",
                                           "coordonnées plus grandes qu'un dessin ne peut contenir",
                                           "coordenadas mayores de lo que un dibujo puede contener"}};
const ImportTexts GCodeUnreadableTexts = {{"lines that are not G-code the import reads",
                                           "lignes qui ne sont pas du G-code que l'importation lit",
                                           "líneas que no son G-code que la importación lea"}};

namespace {

const ImportTexts NoObjectTexts = {{"The program made no object: the drawing is empty.",
                                    "Le programme n'a créé aucun objet : le dessin est vide.",
                                    "El programa no creó ningún objeto: el dibujo está vacío."}};
const ImportTexts NotFollowedTexts = {
    {"The import did not follow these lines of the program; the drawing may differ from what a machine would cut:",
     "L'importation n'a pas suivi ces lignes du programme ; le dessin peut différer de ce qu'une machine couperait :",
     "La importación no siguió estas líneas del programa; el dibujo puede diferir de lo que cortaría una máquina:"}};
// {K} the kind, {N} the count of lines, {L} the first line.
const ImportTexts OneLineTexts = {{"{K}: 1 line (line {L})", "{K} : 1 ligne (ligne {L})", "{K}: 1 línea (línea {L})"}};
const ImportTexts LinesTexts = {{"{K}: {N} lines, the first at line {L}", "{K} : {N} lignes, la première à la ligne {L}",
                                 "{K}: {N} líneas, la primera en la línea {L}"}};
const ImportTexts CompensationTexts = {
    {"The program turns cutter compensation on (G41, G42): the imported path is the programmed one, not the path of "
     "the tool's centre.",
     "Le programme active la compensation de rayon d'outil (G41, G42) : le parcours importé est celui programmé, "
     "pas celui du centre de l'outil.",
     "El programa activa la compensación de radio de herramienta (G41, G42): la trayectoria importada es la "
     "programada, no la del centro de la herramienta."}};

void Replace(std::string& text, const char* name, const std::string& value) {
  const size_t at = text.find(name);
  if (at != std::string::npos) text.replace(at, 3, value);
}

}  // namespace

std::string GCodeImportClosingText(bool noObject, std::span<const GCodeKindLines> kinds, bool cutterCompensation,
                                   int language) {
  const int l = language >= 0 && language <= 2 ? language : 0;
  std::string out;
  auto paragraph = [&out](const std::string& text) { out += (out.empty() ? "" : "\n\n") + text; };
  if (noObject) paragraph(NoObjectTexts.Text[l]);
  std::string list;
  for (const GCodeKindLines& k : kinds) {
    if (k.Lines <= 0) continue;
    std::string line = (k.Lines == 1 ? OneLineTexts : LinesTexts).Text[l];
    Replace(line, "{K}", k.Kind->Text[l]);
    Replace(line, "{N}", std::to_string(k.Lines));
    Replace(line, "{L}", std::to_string(k.FirstLine));
    list += "\n- " + line;
  }
  if (!list.empty()) paragraph(NotFollowedTexts.Text[l] + list);
  if (cutterCompensation) paragraph(CompensationTexts.Text[l]);
  return out;
}
