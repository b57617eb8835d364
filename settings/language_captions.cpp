// The caption tables of the language switch: one row a control, with its
// English, French and Spanish captions. A window added to the switch is one
// table and one line in WriteParameterWindowCaptions.
#include "settings/language_captions.h"

#include <string>

#include "app/Form_ManualPageSetup.h"
#include "app/Nembrix1.h"
#include "commands/Form_CircleParameters.h"
#include "commands/Form_InputParameter.h"
#include "commands/Form_LineParameters.h"
#include "commands/Form_ParabolicParameters.h"
#include "commands/Form_PointParameters.h"
#include "model/NembrixAttributeClass.h"
#include "settings/Form_ColourSelect.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/Form_DesignSelect.h"
#include "texts/MessageSlots.h"
#include "texts/MessageTexts.h"

namespace language {
namespace {

using F = TForm_Nembrix;

// One caption in the three languages, in the order of the language index.
struct Wording {
  const char* Text[LanguageCount];
};

// ---- main menu

struct MenuRow {
  TMenuItem* F::*item;
  Wording wording;
};

// Each menu of the menu bar has an access key of its own in each language.
// clang-format off
const MenuRow kMenu[] = {
  {&F::File1, {"&File", "&Fichier", "&Archivo"}},
  {&F::Open1, {"&Open", "&Ouvrir", "&Abrir"}},
  {&F::New1, {"&New", "&Nouveau", "&Nuevo"}},
  {&F::Import1, {"&Import .DXF", "&Importer .DXF", "&Import .DXF"}},
  {&F::Save2, {"&Save", "&Enregistrer", "&Salvar"}},
  {&F::Save1, {"Save &As", "Enregistrer &sous", "Salvar &Como"}},
  {&F::Merge1, {"&Merge", "&Fusionner", "&Fusionar"}},
  {&F::PrintSetup1, {"Print &Setup", "&Configuration de l'impression", "&Configurar Impresión"}},
  {&F::Print1, {"&Print", "&Imprimer", "&Imprimir"}},
  {&F::Exit1, {"&Exit", "&Quitter", "&Salir"}},

  {&F::Options1, {"&Option", "&Option", "&Opción"}},
  {&F::Grid1, {"Grid", "Grille", "Cuadrícula"}},
  {&F::GridIncrease, {"Grid Increase", "Agrandir la grille", "Aumentar Cuadrícula"}},
  {&F::GrigSmaller, {"Grid Decrease", "Réduire la grille", "Reducir Cuadrícula"}},
  {&F::Snap1, {"Snap", "Rejoindre", "Snap"}},
  {&F::Nearest1, {"&Nearest*", "&Plus proche*", "&Más Cercano*"}},
  {&F::Center1, {"Center", "Centre", "Centro"}},
  {&F::Grid2, {"Grid*", "Grille*", "Cuadrícula*"}},
  {&F::MidPoint1, {"MidPoint", "Milieu", "Punto Medio"}},
  {&F::EndPoint1, {"EndPoint", "Extrémité", "Extremo"}},
  {&F::Vertex1, {"Vertex", "Sommet", "Vértice"}},
  {&F::Tangent1, {"Tangent", "Tangente", "Tangente"}},
  {&F::Point2, {"Point", "Point", "Punto"}},
  {&F::Intersection1, {"Intersection*", "Intersection*", "Intersección*"}},
  {&F::Duplicate1, {"&Duplicate", "&Dédoubler", "&Duplicar"}},
  {&F::InputRotation1, {"&Input Rotation", "&Entrer la rotation", "&Entrar Rotación"}},
  {&F::InputTranslation1, {"&Input Translation", "E&ntrer la translation", "E&ntrar Traslación"}},
  {&F::Tangent2pts1, {"2 Points +&Tangent", "2 Points +&Tangente", "2 Puntos +&Tangente"}},

  {&F::Draw1, {"&Draw", "&Dessiner", "&Dibujar"}},
  {&F::Line1, {"&Line", "&Ligne", "&Línea"}},
  {&F::Arc1, {"&Circle,Arc", "&Cercle,Arc", "&Círculo,Arco"}},
  {&F::Spine1, {"P&arabola", "P&arabole", "P&arábola"}},
  {&F::Point1, {"&Point", "&Point", "&Punto"}},

  {&F::Edit11, {"&Edit", "&Modifier", "&Editar"}},
  {&F::Copy1, {"&Copy -> Paste (duplicate=ON) | Move (duplicate=OFF)",
               "&Copier -> Coller (dédoubler=ON) | Déplacer (dédoubler=OFF)",
               "&Copiar -> Pegar (duplicar=ON) | Mover (duplicar=OFF)"}},
  {&F::Rotate1, {"&Rotate", "&Pivoter", "&Rotar"}},
  {&F::Mirror1, {"&Mirror", "&Miroir", "R&eflejar"}},
  {&F::Break1, {"&Break", "C&ouper", "C&ortar"}},
  {&F::Scale1, {"&Scale", "&Échelle", "E&scalar"}},
  {&F::Protrusion1, {"&Protrusion", "P&rotrusion", "P&rotrusión"}},
  {&F::Attributes1, {"&Attributes", "&Attributs", "&Atributos"}},
  {&F::Undo2, {"&Undo", "&Annuler", "&Deshacer"}},
  {&F::Redo1, {"R&edo : F9 [Rotation, Copy->Paste | Move, Protrusion]",
               "R&épéter : F9 [Rotation, Copier->Coller | Déplacer, Protrusion]",
               "R&epetir : F9 [Rotación, Copiar->Pegar | Mover, Protrusión]"}},
  {&F::AutomaticContourOffseting1, {"Automatic Contour &Offseting", "Décalage automatique du c&ontour",
                                    "Automatic Contour &Offseting"}},

  {&F::Select1, {"&Select", "&Sélectionner", "&Seleccionar"}},
  {&F::Segment1, {"&Segment", "&Segment", "&Segmento"}},
  {&F::Window1, {"&Window", "&Fenêtre", "&Ventana"}},

  {&F::Zoom1, {"&Zoom", "&Zoom", "Ag&randar"}},
  {&F::x151, {"&x 2.0", "&x 2.0", "&x 2.0"}},
  {&F::Window2, {"&Window", "&Fenêtre", "&Ventana"}},
  {&F::Unzoom1, {"Zoom &Out", "Zoom &arrière", "&Reducir"}},
  {&F::Reset1, {"&Reset", "&Réinitialiser", "Re&iniciar"}},

  {&F::Erase1, {"E&rase", "&Effacer", "&Borrar"}},
  {&F::Segment2, {"&Object(s)", "&Objet(s)", "&Objeto(s)"}},
  {&F::Routs1, {"&Rout(s)", "&Usinage(s)", "&Tallado(s)"}},

  {&F::Units1, {"&Units", "&Unités", "&Unidades"}},
  {&F::Metric1, {"&Metric", "&Métriques", "&Métricas"}},
  {&F::Imperial1, {"&Imperial", "&Impériales", "&Imperiales"}},

  {&F::View1, {"&View", "&Affichage", "&Modo de Ver"}},
  {&F::InfoF11, {"&Info         : F1", "&Info         : F1", "&Información  : F1"}},
  {&F::Tip1, {"&Tip          : F5", "&Dialog   : F5", "&Diálogo   : F5"}},
  {&F::PropertiesF71, {"&Options  : F7", "&Options  : F7", "&Opciones  : F7"}},
  {&F::RoutElements1, {"&Show Rout", "&Afficher l'usinage", "&Mostrar Tallado"}},
  {&F::Refresh2, {"&Refresh", "&Rafraîchir", "&Refrescar"}},

  {&F::Machine1, {"&Machine", "Mac&hinage", "Ma&quinar"}},
  {&F::MaterialSelection1, {"Material Selection", "Choix du Matériau", "Selección de Material"}},
  {&F::ThreadHole1, {"Thread &Hole", "&Trou fileté", "&Agujero Roscado"}},
  {&F::none1, {"none", "aucun", "ninguno"}},
  {&F::SmoothEdges1, {"&Smooth Rough Edges and Clean", "&Lisser les arêtes rugueuses et nettoyer",
                      "&Suavizar Bordes Ásperos y Limpiar"}},
  {&F::Rout1, {"&Rout Automatically", "&Machinage automatique", "&Tallar Automáticamente"}},
  {&F::RoutSemiAutomatic1, {"Rout Semi-Automa&tically", "Machinage semi-automa&tique", "Tallar Semi-Automá&ticamente"}},
  {&F::Export1, {"&Export '.rs' and G-Code '.nc' for CNC Milling", "&Exporter '.rs' et G-Code '.nc' pour CNC Fraisage",
                 "&Exportar '.rs' y G-Code '.nc' para CNC Molienda"}},
  {&F::Export2, {"E&xport '.rs' and G-Code '.nc' for CNC Lathe", "E&xporter '.rs' et G-Code '.nc' pour CNC Tour",
                 "E&xportar '.rs' y G-Code '.nc' para CNC Torno"}},
  {&F::ExportDXF1, {"Export .DXF", "Exporter .DXF", "Exportar .DXF"}},

  {&F::Transmit1, {"&Communicate", "&Communiquer", "&Comunicar"}},
  {&F::ComputeCost1, {"&Compute Cost", "&Calculer coût", "&Computar Costo"}},

  {&F::Language1, {"&Language", "&Langue", "&Idioma"}},
  {&F::English1, {"&English", "&English", "&English"}},
  {&F::French1, {"&Français", "&Français", "&Français"}},
  {&F::Spanish1, {"&Español", "&Español", "&Español"}},

  {&F::Help1, {"&Help", "A&ide", "A&yuda"}},
  {&F::HelpTopics1, {"&Help Topics", "&Rubriques d'aide", "&Temas de Ayuda"}},
  {&F::About1, {"&About Nembrix", "À &propos de Nembrix", "&Acerca de Nembrix"}},
};
// clang-format on

// The word before the tap number of the Thread Hole entries.
const Wording kTap = {"Tap #", "Taraud #", "Macho #"};

// ---- parameter windows

template <class Form>
struct CaptionRow {
  void (*put)(Form&, const std::string&);
  Wording wording;
};

template <auto Control, class Form>
void Put(Form& form, const std::string& text) {
  (form.*Control)->SetCaption(text);
}
template <auto Control, class Form>
void Hint(Form& form, const std::string& text) {
  (form.*Control)->SetHint(text);
}
template <class Form>
void PutTitle(Form& form, const std::string& text) {
  form.SetCaption(text);
}

using Line = TForm_LineParameters;
using Pt = TForm_PointParameters;
using Circle = TForm_CircleParameters;
using Para = TForm_ParabolicParameters;
using Input = TForm_InputParameter;

const Wording kUseMouse = {"Use Mouse", "Utiliser la souris", "Usar el Ratón"};
const Wording kContinue = {"Continue", "Continuer", "Continuar"};
const Wording kPoint1 = {"Point 1", "Point 1", "Punto 1"};
const Wording kPoint2 = {"Point 2", "Point 2", "Punto 2"};
const Wording kPoint3 = {"Point 3", "Point 3", "Punto 3"};
const Wording kAngle = {"Angle(deg)", "Angle(deg)", "Ángulo(grad)"};

// clang-format off
const CaptionRow<Line> kLineWindow[] = {
  {&PutTitle<Line>, {"Line Parameters", "Paramètres de la Ligne", "Parámetros de Línea"}},
  {&Put<&Line::RadioButton1>, {"2 Points", "2 Points", "2 Puntos"}},
  {&Put<&Line::Lbl_Point1>, kPoint1},
  {&Put<&Line::Lbl_Point2>, kPoint2},
  {&Put<&Line::RadioButton2>, {"1st Point + Angle, Length", "1er Point + Angle, Longueur", "1er Punto + Ángulo, Largo"}},
  {&Put<&Line::Label3>, kPoint1},
  {&Put<&Line::Lbl_Angle>, kAngle},
  {&Put<&Line::ChkBox_UseMouse>, kUseMouse},
  {&Put<&Line::Butn_Continue>, kContinue},
};
const CaptionRow<Pt> kPointWindow[] = {
  {&PutTitle<Pt>, {"Point Parameters", "Paramètres du Point", "Parámetros de Punto"}},
  {&Put<&Pt::Lbl_Point>, {"Point", "Point", "Punto"}},
  {&Put<&Pt::ChkBox_UseMouse>, kUseMouse},
  {&Put<&Pt::Butn_Continue>, kContinue},
};
const CaptionRow<Circle> kCircleWindow[] = {
  {&PutTitle<Circle>, {"Circle Parameters", "Paramètres du Cercle", "Parámetros de Círculo"}},
  {&Put<&Circle::RadBut_3Points>, {"3 Points", "3 Points", "3 Puntos"}},
  {&Put<&Circle::Lbl_Point1>, kPoint1},
  {&Put<&Circle::Lbl_Point2>, kPoint2},
  {&Put<&Circle::Lbl_Point3>, kPoint3},
  {&Put<&Circle::RadBut_CenterPointRadius>, {"Center Point + Radius", "Centre + Rayon", "Centro + Radio"}},
  {&Put<&Circle::ChkBox_UseMouse>, kUseMouse},
  {&Put<&Circle::Butn_Continue>, kContinue},
  {&Put<&Circle::Lbl_Center>, {"Center", "Centre", "Centro"}},
  {&Put<&Circle::Lbl_Angle>, kAngle},
  {&Put<&Circle::Lbl_Begin>, {"Begin", "Début", "Inicio"}},
  {&Put<&Circle::Lbl_End>, {"End", "Fin", "Fin"}},
};
const CaptionRow<Para> kParabolaWindow[] = {
  {&PutTitle<Para>, {"Parabolic Parameters", "Paramètres de la Parabole", "Parámetros de Parábola"}},
  {&Put<&Para::Lbl_Point1>, kPoint1},
  {&Put<&Para::Lbl_Point2>, kPoint2},
  {&Put<&Para::Lbl_Point3>, kPoint3},
  {&Put<&Para::ChkBox_UseMouse>, kUseMouse},
  {&Put<&Para::Butn_Continue>, kContinue},
  {&Put<&Para::CheckBox1HoriPara>, {"Horizontal Parabola", "Parabole Horizontale", "Parábola Horizontal"}},
};
// The configuration window keeps its English captions in every language; its
// way out is worded in the user's language.
const CaptionRow<Input> kInputWindow[] = {
  {&PutTitle<Input>, {"Input Parameters", "Paramètres d'Entrée", "Parámetros de Entrada"}},
  {&Put<&Input::Lbl_Point1>, {"Parameters", "Paramètres", "Parámetros"}},
  {&Put<&Input::Butn_Continue>, kContinue},
};

// Labels that carry the unit: metric, then imperial.
template <class Form>
struct UnitCaptionRow {
  void (*put)(Form&, const std::string&);
  Wording metric, imperial;
};
const UnitCaptionRow<Line> kLineLength = {&Put<&Line::Label4>,
    {"Length(cm)", "Longueur (cm)", "Largo(cm)"}, {"Length(in)", "Longueur (in)", "Largo(pulg.)"}};
const UnitCaptionRow<Circle> kCircleRadius = {&Put<&Circle::Lbl_Radius>,
    {"Radius(cm)", "Rayon (cm)", "Radio(cm)"}, {"Radius(in)", "Rayon (in)", "Radio(pulg.)"}};
// clang-format on

template <class Form, std::size_t N>
void Caption(Form* form, const CaptionRow<Form> (&rows)[N], int language) {
  if (!form) return;
  for (const CaptionRow<Form>& row : rows) row.put(*form, row.wording.Text[language]);
}

template <class Form>
void Caption(Form* form, const UnitCaptionRow<Form>& row, int language, bool imperial) {
  if (form) row.put(*form, (imperial ? row.imperial : row.metric).Text[language]);
}

// ---- option panel

// clang-format off
const Wording kLegend = {"F1:INFO  F3:SNAP  F5:TIP  F7:OPTIONS  F9:REDO  ESC:CANCEL",
                         "F1:INFO F3:REJOINDRE F5:CONSEIL F7:OPTIONS F9:RÉPÉTER ESC:ANNULER",
                         "F1:INFORMACIÓN  F3:SNAP F5:CONSEJO  F7:OPTIONES  F9:REPETIR  ESC:CANCELAR"};
// clang-format on

void SetLabel(TLabel* label, const Wording& w, int language) {
  if (label) label->SetCaption(w.Text[language]);
}
void SetBox(TCheckBox* box, const Wording& w, int language) {
  if (box) box->SetCaption(w.Text[language]);
}

// ---- texts with values

// A custom drill or depth in cm as the Input Parameters window keeps it: the
// shortest decimal in cm, or inches with three decimals.
std::string CustomLength(double cm, bool imperial) {
  if (!imperial) return FloatToStr(cm);
  return FloatToStrF(cm * 0.39370078740157477, TFloatFormat::ffFixed, 4, 3);
}

constexpr double kKnown = 0.000001;

}  // namespace

void WriteMenuCaptions(TForm_Nembrix& f, int language) {
  for (const MenuRow& row : kMenu) (f.*row.item)->SetCaption(row.wording.Text[language]);
  for (int i = 0; i < 18; ++i) f.TapItems[i]->SetCaption(kTap.Text[language] + std::to_string(i + 1));
}

void WriteParameterWindowCaptions(int language, bool imperial) {
  Caption(Form_LineParameters, kLineWindow, language);
  Caption(Form_LineParameters, kLineLength, language, imperial);
  Caption(Form_PointParameters, kPointWindow, language);
  Caption(Form_CircleParameters, kCircleWindow, language);
  Caption(Form_CircleParameters, kCircleRadius, language, imperial);
  Caption(Form_ParabolicParameters, kParabolaWindow, language);
  Caption(Form_InputParameter, kInputWindow, language);
  if (Form_ConfigPanel) Form_ConfigPanel->applyTexts(language);
}

void WriteCustomValueTexts(const TForm_Nembrix& f, bool imperial) {
  TForm_InputParameter* box = Form_InputParameter;
  if (!box) return;
  if (f.InputValue2 > kKnown && f.InputWorkHeight > kKnown) {
    const int precision = imperial ? 5 : 3, digits = imperial ? 3 : 1;
    box->CustomWorkWidthText = FloatToStrF(f.WorkWidth, TFloatFormat::ffFixed, precision, digits);
    box->CustomWorkHeightText = FloatToStrF(f.WorkHeight, TFloatFormat::ffFixed, precision, digits);
  }
  if (f.InputDrillValue > kKnown) box->CustomDrillText = CustomLength(f.DrillDiameter, imperial);
  if (f.InputDepthValue > kKnown) box->CustomDepthText = CustomLength(f.DepthOfCut, imperial);
}

void WriteLegend(TForm_Nembrix& f, int language) { f.StaticText5->SetCaption(kLegend.Text[language]); }

void WriteSlotCaptions() {
  if (TForm_ManualPageSetup* w = Form_ManualPageSetup) {
    w->SetCaptions();
    // The style box shows the first style again, with its description.
    w->Style->SetItemIndex(0);
    w->Style->SetText(AttributeObject.MessageTable[PrintStyleShown]);
    w->StyleChange(w);
  }
  if (Form_DesignSelect) Form_DesignSelect->applyTexts();
  if (Form_ColourSelect) Form_ColourSelect->applyTexts();
}

void WriteOptionPanelCaptions(TForm_Nembrix& f, int language) {
  SetLabel(f.Label2, {"INPUT", "ENTRER", "ENTRADA"}, language);
  SetBox(f.Rotation, {"Rotation", "Rotation", "Rotación"}, language);
  SetBox(f.Translation, {"Translation", "Translation", "Traslación"}, language);
  SetLabel(f.Label3, {"SNAP", "REJOINDRE", "CIERRE"}, language);
  SetBox(f.Nearest, {"Nearest*", "Plus proche*", "Más Cercano*"}, language);
  SetBox(f.Center, {"Center", "Centre", "Centro"}, language);
  SetBox(f.Grid, {"Grid*", "Grille*", "Cuadrícula*"}, language);
  SetBox(f.MidPoint, {"MidPoint", "Milieu", "Punto Medio"}, language);
  SetBox(f.EndPoint, {"EndPoint", "Extrémité", "Extremo"}, language);
  SetBox(f.Vertex, {"Vertex", "Sommet", "Vértice"}, language);
  SetBox(f.Tangent, {"Tangent", "Tangente", "Tangente"}, language);
  SetBox(f.Point, {"Point", "Point", "Punto"}, language);
  SetBox(f.Intersection, {"Intersection*", "Intersection*", "Intersección*"}, language);
  SetLabel(f.Label4, {"SELECT", "SÉLECTIONNER", "SELECCIONE"}, language);
  SetLabel(f.DUPLICATE, {"DUPLICATE", "DÉDOUBLER", "DUPLICADO"}, language);
  if (f.Label5)
    f.Label5->SetCaption(AttributeObject.MessageTable[f.TwoPointsTangentOn ? TangentTwoPointsLabel : ThreePointsLabel]);
}

}  // namespace language
