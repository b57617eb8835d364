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

// One caption in the three languages, in the order of the language index.
struct Wording {
  // Indexed by the language index with no range check, so every caller must pass a value from 0 to
  // LanguageCount - 1.
  const char* Text[LanguageCount];
};

// ---- parameter windows

template <class Form>
struct CaptionRow {
  // One of the Put, Hint or PutTitle instances, which writes the chosen wording into one control
  // of the window.
  void (*put)(Form&, const std::string&);
  Wording wording;
};

// Control is a pointer to a member of Form holding the control's pointer; it is used without a
// null check, so the control must exist once the window does.
template <auto Control, class Form>
void Put(Form& form, const std::string& text) {
  (form.*Control)->SetCaption(text);
}
// Like Put, but it writes the control's hint instead of its caption.
template <auto Control, class Form>
void Hint(Form& form, const std::string& text) {
  (form.*Control)->SetHint(text);
}
// Writes the caption of the window itself rather than of one of its controls.
template <class Form>
void PutTitle(Form& form, const std::string& text) {
  form.SetCaption(text);
}

using Line = TForm_LineParameters;
using Pt = TForm_PointParameters;
using Circle = TForm_CircleParameters;
using Para = TForm_ParabolicParameters;
using Input = TForm_InputParameter;

// These wordings are shared by several tables, so changing one changes the caption in every window
// that uses it.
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
// Rows are written in table order, so a control listed twice would keep the wording of its last
// row.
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
  // Chooses between metric and imperial by the flag passed to Caption, then by language, so each
  // control has six wordings in all.
  void (*put)(Form&, const std::string&);
  Wording metric, imperial;
};
// Label4 of the line window carries the length unit, so it is written separately from the
// kLineWindow rows.
const UnitCaptionRow<Line> kLineLength = {&Put<&Line::Label4>,
    {"Length(cm)", "Longueur (cm)", "Largo(cm)"}, {"Length(in)", "Longueur (in)", "Largo(pulg.)"}};
const UnitCaptionRow<Circle> kCircleRadius = {&Put<&Circle::Lbl_Radius>,
    {"Radius(cm)", "Rayon (cm)", "Radio(cm)"}, {"Radius(in)", "Rayon (in)", "Radio(pulg.)"}};
// clang-format on

template <class Form, std::size_t N>
void Caption(Form* form, const CaptionRow<Form> (&rows)[N], int language) {
  // A window that has not been created is skipped; its captions are written the next time this
  // runs after it exists.
  if (!form) return;
  // N is deduced from the table, so adding a row needs no count to be changed elsewhere.
  for (const CaptionRow<Form>& row : rows) row.put(*form, row.wording.Text[language]);
}

template <class Form>
void Caption(Form* form, const UnitCaptionRow<Form>& row, int language, bool imperial) {
  // For example, language 1 with imperial set gives "Rayon (in)" on the circle window's radius
  // label.
  if (form) row.put(*form, (imperial ? row.imperial : row.metric).Text[language]);
}

// ---- option panel

// clang-format off
const Wording kLegend = {"F1:INFO  F3:SNAP  F5:TIP  F7:OPTIONS  F9:REDO  ESC:CANCEL",
                         "F1:INFO F3:REJOINDRE F5:CONSEIL F7:OPTIONS F9:RÉPÉTER ESC:ANNULER",
                         "F1:INFORMACIÓN  F3:SNAP F5:CONSEJO  F7:OPTIONES  F9:REPETIR  ESC:CANCELAR"};
// clang-format on

void SetLabel(TLabel* label, const Wording& w, int language) {
  // A missing control is skipped; SetBox handles check boxes the same way.
  if (label) label->SetCaption(w.Text[language]);
}
void SetBox(TCheckBox* box, const Wording& w, int language) {
  if (box) box->SetCaption(w.Text[language]);
}

// ---- texts with values

// A custom drill or depth in cm as the Input Parameters window keeps it: the
// shortest decimal in cm, or inches with three decimals.
std::string CustomLength(double cm, bool imperial) {
  // Metric uses FloatToStr's shortest form. Imperial converts cm to inches and shows three
  // decimals, so 0.3175 cm gives "0.125".
  if (!imperial) return FloatToStr(cm);
  return FloatToStrF(cm * 0.39370078740157477, TFloatFormat::ffFixed, 4, 3);
}

// Input values above this threshold count as entered by the user; zero or anything below leaves
// the custom text as it is.
constexpr double kKnown = 0.000001;

}  // namespace

// Line and circle windows take two passes: first the table, then the unit label that depends on
// imperial. The configuration panel writes its own texts through applyTexts.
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

// Each custom text is written only when its input marker is above kKnown. The work area needs both
// of its markers; otherwise the three texts are independent.
void WriteCustomValueTexts(const TForm_Nembrix& f, bool imperial) {
  TForm_InputParameter* box = Form_InputParameter;
  if (!box) return;
  if (f.InputValue2 > kKnown && f.InputWorkHeight > kKnown) {
    // Imperial keeps more digits: for example 15 becomes "15.000", while a metric 38.1 stays
    // "38.1".
    const int precision = imperial ? 5 : 3, digits = imperial ? 3 : 1;
    box->CustomWorkWidthText = FloatToStrF(f.WorkWidth, TFloatFormat::ffFixed, precision, digits);
    box->CustomWorkHeightText = FloatToStrF(f.WorkHeight, TFloatFormat::ffFixed, precision, digits);
  }
  if (f.InputDrillValue > kKnown) box->CustomDrillText = CustomLength(f.DrillDiameter, imperial);
  if (f.InputDepthValue > kKnown) box->CustomDepthText = CustomLength(f.DepthOfCut, imperial);
}

// StaticText5 is used with no null check, so the main form's legend control must exist before this
// is called.
void WriteLegend(TForm_Nembrix& f, int language) { f.StaticText5->SetCaption(kLegend.Text[language]); }

// No language is passed here: these windows take their texts from the message table or from their
// own applyTexts.
void WriteSlotCaptions() {
  if (TForm_ManualPageSetup* w = Form_ManualPageSetup) {
    w->SetCaptions();
    // The style box shows the first style again, with its description.
    w->Style->SetItemIndex(0);
    // The shown text is set to the message-table entry after the index is reset. StyleChange is
    // then called directly so that the description follows the first style.
    w->Style->SetText(AttributeObject.MessageTable[PrintStyleShown]);
    w->StyleChange(w);
  }
  // Each window is written only if it has been created.
  if (Form_DesignSelect) Form_DesignSelect->applyTexts();
  if (Form_ColourSelect) Form_ColourSelect->applyTexts();
}

void WriteOptionPanelCaptions(TForm_Nembrix& f, int language) {
  // The wordings here are temporaries built on each call rather than tables, since each one is
  // used only once.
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
  // The only caption in the panel taken from the message table. It follows TwoPointsTangentOn,
  // using the two-point tangent label when that is set and the three-point label otherwise.
  if (f.Label5)
    f.Label5->SetCaption(AttributeObject.MessageTable[f.TwoPointsTangentOn ? TangentTwoPointsLabel : ThreePointsLabel]);
}

}  // namespace language
