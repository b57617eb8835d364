// The object properties panel: the object under the cursor, or the material,
// in eighteen read-only lines, with the depth gauge of the option panel.
#include <cmath>
#include <utility>

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "texts/MessageSlots.h"

namespace {

// Reads message slot n in the current language; every label on the panel comes from here.
std::string slot(MessageSlot n) { return AttributeObject.MessageTable[n]; }

// Fixed: 7 significant digits, exactly 5 decimals; F8 with 8 significant digits.
std::string F(double v) { return FloatToStrF(v, TFloatFormat::ffFixed, 7, 5); }
std::string F8(double v) { return FloatToStrF(v, TFloatFormat::ffFixed, 8, 5); }
std::string G(double v) { return FloatToStr(v); }

// The direction, in degrees, of P seen from Q along a curve of slope m.
double DirectionAngle(double px, double py, double qx, double qy, double m) {
  // Coordinates within a millionth of each other count as equal. A point straight above or below Q
  // gives ±90, and one level with it gives 0 or 180, without using the slope. Example: P (1, 5)
  // and Q (1, 2) give 90.
  const double eps = 0.000001;
  if (std::fabs(px - qx) < eps) return py > qy ? 90.0 : -90.0;
  if (std::fabs(py - qy) < eps) return px > qx ? 0.0 : 180.0;
  // Otherwise the slope's angle is placed in P's quadrant around Q: above-right keeps it,
  // below-right forces it negative, above-left adds 180 and below-left subtracts 180. Example:
  // slope 1 gives 45 above-right and -135 below-left.
  double a = std::atan(m) * 180.0 * (1.0 / 3.14159265358979323846);
  if (px > qx && py > qy) return a;
  if (px > qx && py < qy) return -std::fabs(a);
  if (px < qx && py > qy) return a + 180.0;
  return a - 180.0;
}

// Brought back by one turn at most.
double WrapOnce(double a) {
  // Only one turn is taken off. Example: 370 gives 10 and -400 gives -40, but 800 stays at 440.
  if (a > 360.0) return a - 360.0;
  if (a < -360.0) return a + 360.0;
  return a;
}

struct PanelValues {
  double length;  // cm or inch per machine unit
  double drillDepth;  // 1 for cm, 1/2.54 for inch
  std::string unit;
};

std::string routingStatus(int32_t i) {
  // The rout position is shown counting from 1, so RoutNumbers 0 shows as 1.
  if (InRoutFlags[i]) return slot(ObjectNumberLabel) + IntToStr(RoutNumbers[i] + 1) + slot(RoutedSuffix);
  return slot(NotRoutedLine);
}

// The record whose points and angles are shown: the rout element of a routed
// object, which carries the machining direction.
const DrawingObject& pointsRecord(int32_t i, int32_t tracecnt) {
  // A rout number outside 0..tracecnt-1, -1 included, falls back to the object's own record, so
  // RoutArray is never indexed outside that range.
  if (InRoutFlags[i] && RoutNumbers[i] >= 0 && RoutNumbers[i] < tracecnt) return RoutArray[RoutNumbers[i]];
  return ObjectArray[i];
}

void pointLines(std::string lines[18], const DrawingObject& o, int32_t i, const PanelValues& v) {
  lines[0] = slot(PointTitle) + v.unit;
  // Coordinates are scaled by v.length into the user's unit. Drill size and depth are scaled by
  // v.drillDepth, since they are held in cm.
  lines[1] = "x1 = " + F(o.X1 * v.length);
  lines[2] = "y1 = " + F(o.Y1 * v.length);
  lines[3] = slot(DrillSizeLabel) + F(o.DrillDiameter * v.drillDepth);
  lines[4] = slot(DepthOfCutLabel) + F(o.Depth * v.drillDepth);
  lines[5] = slot(ThreadTypeLabel) + IntToStr(o.ThreadType);
  lines[6] = routingStatus(i);
}

void lineLines(std::string lines[18], const DrawingObject& o, const DrawingObject& p, int32_t i,
               const PanelValues& v) {
  // The coordinates come from p, the rout element when the object is routed. Drill size and depth
  // still come from o, the drawn object.
  double x1 = p.X1 * v.length, y1 = p.Y1 * v.length, x2 = p.X2 * v.length, y2 = p.Y2 * v.length;
  lines[0] = slot(LineTitle) + v.unit;
  lines[1] = "x1 = " + F(x1);
  lines[2] = "y1 = " + F(y1);
  lines[3] = "x2 = " + F(x2);
  lines[4] = "y2 = " + F(y2);
  lines[5] = "Lenght = " + F(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)));
  // A vertical line never reaches the slope: the direction rule answers first.
  double m = x2 != x1 ? (y2 - y1) / (x2 - x1) : 0.0;
  // The direction of the end point seen from the start. Example: (0,0) to (3,3) gives slope 1 and
  // 45 degrees, while (3,3) to (0,0) gives -135.
  lines[6] = slot(SlopeLabel) + F8(DirectionAngle(x2, y2, x1, y1, m));
  lines[7] = slot(DrillSizeLabel) + F(o.DrillDiameter * v.drillDepth);
  // A depth at or below -1 marks the line as kept out of the rout, and that text replaces the
  // depth.
  lines[8] = o.Depth > -1 ? slot(DepthOfCutLabel) + F(o.Depth * v.drillDepth) : "Keep Out of Rout Line";
  lines[9] = routingStatus(i);
}

// The six point values of a parabola, unrotated: start, middle, end.
void parabolaPoints(const DrawingObject& p, const PanelValues& v, double pt[6]) {
  // The middle point is X3,Y3 and the end is X2,Y2, so the panel's x2,y2 line shows the middle
  // point and x3,y3 the end.
  pt[0] = p.X1 * v.length;
  pt[1] = p.Y1 * v.length;
  pt[2] = p.X3 * v.length;
  pt[3] = p.Y3 * v.length;
  pt[4] = p.X2 * v.length;
  pt[5] = p.Y2 * v.length;
}

void parabolaSlopes(const DrawingObject& p, const double pt[6], double& s1, double& s3) {
  // Each end's slope is the derivative 2aX+b taken at the unscaled X1 or X2, and the direction is
  // that of the end seen from the middle point. Example: a=1, b=0 and X1=1 give slope 2, about
  // 63.43 degrees when the start lies right of and above the middle.
  s1 = DirectionAngle(pt[0], pt[1], pt[2], pt[3], 2 * p.CoefA * p.X1 + p.CoefB);
  s3 = DirectionAngle(pt[4], pt[5], pt[2], pt[3], 2 * p.CoefA * p.X2 + p.CoefB);
}

void parabolaLines(std::string lines[18], const DrawingObject& o, const DrawingObject& p, int32_t i,
                   const PanelValues& v) {
  double pt[6], s1, s3;
  parabolaPoints(p, v, pt);
  parabolaSlopes(p, pt, s1, s3);
  const char* names[6] = {"x1 = ", "y1 = ", "x2 = ", "y2 = ", "x3 = ", "y3 = "};
  lines[0] = slot(ParabolaTitle) + v.unit;
  for (int k = 0; k < 6; ++k) lines[1 + k] = names[k] + F(pt[k]);
  lines[7] = "a = " + G(o.CoefA);
  lines[8] = "b = " + G(o.CoefB);
  lines[9] = "c = " + G(o.CoefC);
  lines[10] = slot(SlopeP1Label) + F8(s1);
  lines[11] = slot(SlopeP3Label) + F8(s3);
  lines[12] = slot(DrillSizeLabel) + F(o.DrillDiameter * v.drillDepth);
  lines[13] = slot(DepthOfCutLabel) + F(o.Depth * v.drillDepth);
  lines[14] = routingStatus(i);
}

void rotatedParabolaLines(std::string lines[18], const DrawingObject& o, const DrawingObject& p, int32_t i,
                          const PanelValues& v) {
  // For this type, Radius holds the rotation and StartAngle and EndAngle hold the vertex offset.
  // Radius divided by 3600 is theta, which is used as degrees below.
  double theta = p.Radius / 3600.0;
  double xv = p.StartAngle * v.length, yv = p.EndAngle * v.length;
  double pt[6], s1, s3;
  parabolaPoints(p, v, pt);
  parabolaSlopes(p, pt, s1, s3);
  // The end directions turn with the parabola and are then brought back by one turn.
  s1 = WrapOnce(s1 + theta);
  s3 = WrapOnce(s3 + theta);
  double t = theta * 3.14159265359 / 180.0;
  const char* names[6] = {"x1 = ", "y1 = ", "x2 = ", "y2 = ", "x3 = ", "y3 = "};
  lines[0] = slot(RotatedParabolaTitle) + v.unit;
  for (int k = 0; k < 3; ++k) {
    double x = pt[2 * k], y = pt[2 * k + 1];
    // Each unrotated point is turned by theta about the origin and then moved by (xv, yv).
    // Example: theta 90, point (1,0) and vertex (2,2) give (2,3).
    lines[1 + 2 * k] = names[2 * k] + F(std::cos(t) * x - std::sin(t) * y + xv);
    lines[2 + 2 * k] = names[2 * k + 1] + F(std::sin(t) * x + std::cos(t) * y + yv);
  }
  lines[7] = "a = " + G(o.CoefA);
  lines[8] = "b = " + G(o.CoefB);
  lines[9] = "c = " + G(o.CoefC);
  lines[10] = "xv = " + G(xv);
  lines[11] = "yv = " + G(yv);
  lines[12] = slot(ThetaLabel) + G(theta);
  lines[13] = slot(SlopeP1Label) + F8(s1);
  lines[14] = slot(SlopeP3Label) + F8(s3);
  lines[15] = slot(DrillSizeLabel) + F(o.DrillDiameter * v.drillDepth);
  lines[16] = slot(DepthOfCutLabel) + F(o.Depth * v.drillDepth);
  lines[17] = routingStatus(i);
}

void circleLines(std::string lines[18], const DrawingObject& o, const DrawingObject& p, int32_t i,
                 const PanelValues& v) {
  // The stored angles are divided by 3600 to give the ti and tf shown.
  double ti = p.StartAngle / 3600.0, tf = p.EndAngle / 3600.0;
  // Each end's slope is a quarter turn from its angle. A routed arc whose start angle exceeds its
  // end runs the other way, so the quarter turns swap sign. Example: ti 30 gives a start slope of
  // -60, or 120 when reversed.
  bool reversed = InRoutFlags[i] && p.StartAngle > p.EndAngle;
  double si = WrapOnce(reversed ? ti + 90 : ti - 90);
  double sf = WrapOnce(reversed ? tf - 90 : tf + 90);
  lines[0] = slot(CircleTitle) + v.unit;
  lines[1] = "xi = " + F(p.X1 * v.length);
  lines[2] = "yi = " + F(p.Y1 * v.length);
  lines[3] = "xc = " + F(p.X3 * v.length);
  lines[4] = "yc = " + F(p.Y3 * v.length);
  lines[5] = "xf = " + F(p.X2 * v.length);
  lines[6] = "yf = " + F(p.Y2 * v.length);
  lines[7] = "r  = " + F(p.Radius * v.length);
  lines[8] = "ti = " + F(ti);
  lines[9] = "tf = " + F(tf);
  lines[10] = slot(SlopeStartLabel) + F(si);
  lines[11] = slot(SlopeEndLabel) + F(sf);
  lines[12] = slot(DrillSizeLabel) + F(o.DrillDiameter * v.drillDepth);
  lines[13] = o.Depth > -1 ? slot(DepthOfCutLabel) + F(o.Depth * v.drillDepth) : "Keep Out of Rout Arc";
  lines[14] = routingStatus(i);
}

}  // namespace

void TForm_Nembrix::ShowDepthGauge(bool show) {
  // The gauge's four parts are always shown or hidden together.
  Shape4->SetVisible(show);
  Shape3->SetVisible(show);
  Bevel7->SetVisible(show);
  Bevel8->SetVisible(show);
}

void TForm_Nembrix::ShowPropertyLines(bool show) {
  Panel2->SetVisible(show);
  for (TEdit* e : PropertyEdits) e->SetVisible(show);
}

// The click position is not used. The object is the nearest one found before, taken only at a
// distance under 10 and only if it is a parabola, line, circle, rotated parabola or point.
void TForm_Nembrix::MseDwnClkEventObjPropfunc(int32_t, int32_t) {
  int32_t i = NearestRoutObjectIndex;
  bool isObject = NearestRoutObjectDistance < 10 && i >= 0 && i < objnum;
  if (isObject) {
    int32_t t = std::as_const(ObjectArray)[i].Type;
    isObject = t == Spline || t == Line || t == Circle || t == RotatedSpline || t == ObjectType::Point;
  }
  if (isObject)
    showObjectProperties(i);
  else
    showMaterialOrHide();
  Tag = 2;
}

void TForm_Nembrix::showObjectProperties(int32_t i) {
  const DrawingObject& o = std::as_const(ObjectArray)[i];
  // The gauge: the cut against the material; a thickness that is not
  // positive shows the cut as a through cut rather than dividing by it.
  if (o.Depth + 0.000001 >= 0) {
    ShowDepthGauge(true);
    double thickness = CurrentDesignAttributes.MaterialThickness;
    // Example: depth 0.5 in material 1 thick gives 28.5, drawn as 29 of the gauge's 57. A cut
    // deeper than the material is capped at 57.
    double h = thickness > 0 ? o.Depth * 57.0 / thickness : 57.0;
    Shape4->SetHeightClamped(int(std::min(std::round(h), 57.0)));
  } else {
    ShowDepthGauge(false);
  }
  // This records the object the panel shows; the material view and hiding set it to -1.
  PropertiesObjectIndex = i;
  ShowPropertyLines(true);

  // Metric shows cm with depths as stored; otherwise the panel shows inches, with depths converted
  // from cm.
  PanelValues v = Converter.MetricUnits ? PanelValues{Converter.CmPerUnit, 1.0, "cm"}
                                        : PanelValues{Converter.InchPerUnit, convcl::InchPerCm, "\""};
  // Lines a type does not fill stay empty, and all 18 edits are written, so nothing of a longer
  // earlier view is left.
  std::string lines[18];
  const DrawingObject& p = pointsRecord(i, tracecnt);
  switch (o.Type) {
    case ObjectType::Point: pointLines(lines, o, i, v); break;
    case ObjectType::Line: lineLines(lines, o, p, i, v); break;
    case ObjectType::Spline: parabolaLines(lines, o, p, i, v); break;
    case ObjectType::RotatedSpline: rotatedParabolaLines(lines, o, p, i, v); break;
    case ObjectType::Circle: circleLines(lines, o, p, i, v); break;
    default: break;
  }
  for (int k = 0; k < 18; ++k) PropertyEdits[k]->SetText(lines[k]);
}

void TForm_Nembrix::showMaterialOrHide() {
  // With no object under the cursor, each call toggles between hiding the panel and showing the
  // material. Example: a first click on empty space shows the material, and a second hides the
  // panel.
  if (PropertiesPanelVisible) {
    ShowDepthGauge(false);
    ShowPropertyLines(false);
    PropertiesPanelVisible = 0;
    PropertiesObjectIndex = -1;
    return;
  }
  ShowDepthGauge(false);
  ShowPropertyLines(true);
  const DesignAttributes& d = CurrentDesignAttributes;
  PropertyEdits[0]->SetText(slot(MaterialTitle));
  PropertyEdits[1]->SetText(slot(MaterialTypeLabel) + d.MaterialName);
  PropertyEdits[2]->SetText(slot(MaterialThicknessLabel) + (Converter.MetricUnits ? d.ThicknessTextCm : d.ThicknessTextInch));
  PropertyEdits[3]->SetText(slot(MaterialColourLabel) + d.ColourName);
  // The material takes four lines; the other fourteen are blanked.
  for (int k = 4; k < 18; ++k) PropertyEdits[k]->SetText("");
  PropertiesPanelVisible = 1;
  PropertiesObjectIndex = -1;
}

// F11 acts as a click at the last mouse position.
void TForm_Nembrix::InfoF11Click(TObject*) { MseDwnClkEventObjPropfunc(MouseX, MouseY); }

// The gauge sits in the option panel below its last picture, where it covers
// none of the panel's texts, hidden until an object is shown.
void TForm_Nembrix::createDepthGauge() {
  // Shape3 is a red column between two raised bevels. Shape4, in the button face colour, starts at
  // height 0 and covers the column from the top as deep as the cut.
  const int top = Image5->Top() + Image5->Height() + 8;
  Shape3 = new TShape(Panel1);
  Shape3->SetBounds(54, top, 25, 57);
  Shape3->Brush.Color = clRed;
  Shape3->Pen.Color = clRed;
  Bevel7 = new TBevel(Panel1);
  Bevel7->SetBounds(54, top, 8, 57);
  Bevel7->SetStyle(TBevelStyle::bsRaised);
  Bevel8 = new TBevel(Panel1);
  Bevel8->SetBounds(71, top, 8, 57);
  Bevel8->SetStyle(TBevelStyle::bsRaised);
  Shape4 = new TShape(Panel1);
  Shape4->SetBounds(61, top, 10, 0);
  Shape4->Brush.Color = clBtnFace;
  Shape4->Pen.Color = clBtnFace;
  // MaxHeight caps the cover at the column's 57.
  Shape4->MaxHeight = 57;
  ShowDepthGauge(false);
}
