// The drawing of the pictures and the steps before each of them.
#include "resources/shot_scenes.h"

#include <QApplication>
#include <cmath>

#include "app/Nembrix1.h"
#include "commands/Form_Text.h"
#include "model/core/Records.h"
#include "model/core/convcl.h"

namespace shots {
namespace {

// Machine units of a window pixel at the program's start view.
int32_t Units(int pixels) { return RoundHalfAway(pixels * Converter.UnitsPerPixel); }

void AddLine(TForm_Nembrix& m, int x1, int y1, int x2, int y2) {
  DrawingObject o = BlankRecord;
  o.Type = ObjectType::Line;
  o.X1 = Units(x1), o.Y1 = Units(y1), o.X2 = Units(x2), o.Y2 = Units(y2);
  ObjectArray[m.objnum++] = o;
}

// An arc about (cx, cy) from one angle to another in degrees, turning as the
// drawing's angles do (0 to the right, 90 down the window); 0 to 360 is a
// circle.
void AddArc(TForm_Nembrix& m, int cx, int cy, int radius, int fromDegrees, int toDegrees) {
  DrawingObject o = BlankRecord;
  o.Type = ObjectType::Circle;
  o.X3 = Units(cx), o.Y3 = Units(cy), o.Radius = Units(radius);
  o.StartAngle = fromDegrees * 3600, o.EndAngle = toDegrees * 3600;
  const double k = 3.14159265358979323846 / 180.0;
  o.X1 = o.X3 + RoundHalfAway(o.Radius * std::cos(fromDegrees * k));
  o.Y1 = o.Y3 + RoundHalfAway(o.Radius * std::sin(fromDegrees * k));
  o.X2 = o.X3 + RoundHalfAway(o.Radius * std::cos(toDegrees * k));
  o.Y2 = o.Y3 + RoundHalfAway(o.Radius * std::sin(toDegrees * k));
  ObjectArray[m.objnum++] = o;
}

void Untick(TMenuItem* item) {
  if (item->Checked()) item->Click();
}
void Tick(TMenuItem* item) {
  if (!item->Checked()) item->Click();
}

}  // namespace

void Tick(TForm_Nembrix& m, int count) {
  for (int i = 0; i < count; ++i) m.TimerEvent(m.Timer1);
  QApplication::processEvents();
}

void ClickAt(TForm_Nembrix& m, int x, int y) {
  m.SimulateMouseMove(x, y);
  m.SimulateMouseDown(TMouseButton::mbLeft, x, y);
}

void DrawNamePlate(TForm_Nembrix& m) {
  const Plate& p = kPlate;
  const int r = p.corner;
  AddLine(m, p.left + r, p.top, p.right - r, p.top);
  AddArc(m, p.right - r, p.top + r, r, 270, 360);
  AddLine(m, p.right, p.top + r, p.right, p.bottom - r);
  AddArc(m, p.right - r, p.bottom - r, r, 0, 90);
  AddLine(m, p.right - r, p.bottom, p.left + r, p.bottom);
  AddArc(m, p.left + r, p.bottom - r, r, 90, 180);
  AddLine(m, p.left, p.bottom - r, p.left, p.top + r);
  AddArc(m, p.left + r, p.top + r, r, 180, 270);
  for (int x : {p.left + p.holeInset, p.right - p.holeInset})
    for (int y : {p.top + p.holeInset, p.bottom - p.holeInset}) AddArc(m, x, y, p.holeRadius, 0, 360);
  m.Refresh2->Click();
  // The letters go where the click puts them, with no angle or offset typed.
  Untick(m.InputRotation1);
  Untick(m.InputTranslation1);
  m.Text1->Click();
  TEdit* scale = Form_Text->ScaleEdit;
  scale->OnClick(scale);
  scale->SetText(std::to_string(int(kTextScale)));
  Form_Text->Edit1->SetText("NEMBRIX");
  Form_Text->InsertButton->Click();
  // The letters follow the cursor by their lower-left corner; one click
  // leaves them there.
  ClickAt(m, kTextX, kTextY);
  Tick(m);
}

void RoutPlate(TForm_Nembrix& m) {
  m.Rout1->Click();
  ClickAt(m, (kPlate.left + kPlate.right) / 2, kPlate.top);
  Tick(m.ShowRoutArrow1);
  Tick(m);
}

void OffsetPlate(TForm_Nembrix& m) {
  Tick(m.Segment1);
  m.AutomaticContourOffseting1->Click();
  const Plate& p = kPlate;
  const int r = p.corner, midX = (p.left + p.right) / 2, midY = (p.top + p.bottom) / 2;
  // Each click 4 pixels off the contour, a corner's on its diagonal.
  const int d = 4, out = int(std::lround((r + d) / std::sqrt(2.0)));
  const int sides[][2] = {{midX, p.top - d},
                          {p.right - r + out, p.top + r - out},
                          {p.right + d, midY},
                          {p.right - r + out, p.bottom - r + out},
                          {midX, p.bottom + d},
                          {p.left + r - out, p.bottom - r + out},
                          {p.left - d, midY},
                          {p.left + r - out, p.top + r - out}};
  for (const auto& s : sides) ClickAt(m, s[0], s[1]);
  for (int x : {p.left + p.holeInset, p.right - p.holeInset})
    for (int y : {p.top + p.holeInset, p.bottom - p.holeInset}) ClickAt(m, x + p.holeRadius - d, y);
  Tick(m);
}

}  // namespace shots
