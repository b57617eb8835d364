// Measurement and reference leaders by three clicks each: two points taken
// with the wizard tools' snap and marked in green, then the figure built by
// engine/core/leader_figures.cpp and appended in one undo step. The
// measurement leader writes its measured value, in stroke-font letters, into
// the gap of its dimension line.
#include <string>
#include <vector>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_Leader.h"
#include "commands/wizard_tools.h"
#include "engine/click_marks.h"
#include "engine/core/fitted_text.h"
#include "engine/core/leader_figures.h"
#include "engine/leader_letters.h"
#include "engine/new_object.h"
#include "engine/snap_point.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

namespace {

using F = TForm_Nembrix;

// The share of the gap's width and of the extension lines' height the
// measured value may take.
constexpr double kTextShare = 0.8;

void setSteps(F& f, bool first, bool second) {
  f.ToolFirstStepDone = first ? 1 : 0;
  if (Form_Leader) Form_Leader->LeaderStepDone = second ? 1 : 0;
}

leader::Dims dims() {
  leader::Dims d;
  if (!Form_Leader) return d;
  const double* v = Form_Leader->LeaderDims;
  d.A = v[TForm_Leader::A], d.B = v[TForm_Leader::B], d.C = v[TForm_Leader::C];
  d.D = v[TForm_Leader::D], d.E = v[TForm_Leader::E];
  return d;
}

// Steps 1 and 2: the point of a wizard tool, kept in the free slot (first in
// X1, Y1, second in X2, Y2) and marked. The free slot must exist.
bool takePoint(F& f, int32_t X, int32_t Y, int which) {
  if (!f.roomForRecords(1, 0)) return false;
  const snap::Point p = snap::WizardToolPoint(f, X, Y);
  DrawingObject& held = ObjectArray[f.objnum];
  (which == 1 ? held.X1 : held.X2) = p.x;
  (which == 1 ? held.Y1 : held.Y2) = p.y;
  marks::SetAtMachine(f, which, p.x, p.y);
  return true;
}

// Steps 1 and 2 of either leader take the first and the second point and
// show the tool's next tip; true when the click is the third, which builds
// the figure.
bool thirdLeaderClick(F& f, int32_t X, int32_t Y, const char* const tips[2]) {
  const bool first = f.ToolFirstStepDone != 0, second = Form_Leader && Form_Leader->LeaderStepDone;
  if (first && second) return true;
  if (second) return false;  // no step of the tool holds
  if (!takePoint(f, X, Y, first ? 2 : 1)) return false;
  setSteps(f, true, first);
  f.StaticText4->SetCaption(tips[first ? 1 : 0]);
  return false;
}

// Appends the records with the new objects' drill and depth and draws those
// asked for; the caller has made room.
void appendFigure(F& f, const DrawingObject* records, const bool* drawNow, size_t count) {
  f.Canvas()->Pen.Color = draw::NormalRed();
  for (size_t i = 0; i < count; ++i) {
    DrawingObject& o = ObjectArray[f.objnum];
    o = records[i];
    GiveNewObjectAttributes(f, o, o.Type);
    f.objnum += 1;
    if (!drawNow || drawNow[i]) {
      if (o.Type == ObjectType::Circle) DrawObject.Circle(o);
      else DrawObject.Line(o);
    }
  }
}

// The measured value in the current unit, in letters fitted to the gap of
// the dimension line and as high as the extension lines allow.
std::vector<DrawingObject> valueText(const F& f, const leader::MeasurementFigure& m, const leader::Dims& d) {
  const bool metric = Converter.MetricUnits != 0;
  const std::string value =
      leader::MeasuredValueText(m.length, metric, Converter.UnitsPerCm, Converter.UnitsPerInch);
  fittedtext::Box box;
  box.MiddleX = m.gapX, box.MiddleY = m.gapY;
  box.Width = kTextShare * d.C * Converter.UnitsPerCm;
  box.Height = kTextShare * d.D * Converter.UnitsPerCm;
  box.ThetaDeg = m.theta;
  return fittedtext::FitIntoBox(leaderletters::Load(f, value), box);
}

}  // namespace

TForm_Nembrix::ClickFlow TForm_Nembrix::leaderMeasurementStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::leaderMeasurementStep");
  static const char* const kTips[2] = {"TIP : 'click to locate SECOND point of LEADER MEASUREMENT'",
                                       "TIP : 'click to SELECT on which side to create the LEADER MEASUREMENT'"};
  if (!thirdLeaderClick(*this, X, Y, kTips)) return ClickFlow::Go;
  // The held slot exists: the earlier steps made sure of it.
  const DrawingObject held = ObjectArray[objnum];
  const leader::Point p1{held.X1, held.Y1}, p2{held.X2, held.Y2};
  setSteps(*this, false, false);
  StaticText4->SetCaption(wizard::ArmingTip(wizard::LeaderMeasurement));
  if (leader::PointsCoincide(p1, p2)) {
    Tell(LeaderPointsCoincideTexts);
    return ClickFlow::Go;
  }
  const snap::ExactPoint c = snap::ClickInUnits(*this, X, Y);
  const leader::Dims d = dims();
  const leader::MeasurementFigure m = leader::Measurement(p1, p2, d, c.x, c.y, DrillDiameter, Converter.UnitsPerCm);
  const std::vector<DrawingObject> text = valueText(*this, m, d);
  if (!roomForRecords(int32_t(10 + text.size()), 0)) return ClickFlow::Go;
  DrawingObject lines[10];
  for (int i = 0; i < 10; ++i) {
    lines[i] = BlankRecord;
    lines[i].Type = ObjectType::Line;
    lines[i].X1 = m.starts[i].x, lines[i].Y1 = m.starts[i].y;
    lines[i].X2 = m.ends[i].x, lines[i].Y2 = m.ends[i].y;
  }
  appendFigure(*this, lines, nullptr, 10);
  appendFigure(*this, text.data(), nullptr, text.size());
  marks::WipeBoth(*this);
  DrawObject.Undo();
  return ClickFlow::Go;
}

TForm_Nembrix::ClickFlow TForm_Nembrix::leaderReferenceStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::leaderReferenceStep");
  static const char* const kTips[2] = {"TIP : 'click to locate ELBOW point of LEADER REFERENCE'",
                                       "TIP : 'click to LOCATE the ARROW point of LEADER REFERENCE'"};
  if (!thirdLeaderClick(*this, X, Y, kTips)) return ClickFlow::Go;
  const DrawingObject held = ObjectArray[objnum];
  const snap::Point p3 = snap::WizardToolPoint(*this, X, Y);
  const snap::ExactPoint c = snap::ClickInUnits(*this, X, Y);
  geometry::IntersectionTolerances tol;
  tol.Range = IntersectionRangeTolerance;
  tol.ArcDiscriminant = ArcDiscriminantTolerance;
  tol.ParabolaDiscriminant = ParabolaDiscriminantTolerance;
  const bool rectangular = !Form_Leader || Form_Leader->RadioButton1->Checked();
  const leader::ReferenceFigure r = leader::Reference({held.X1, held.Y1}, {held.X2, held.Y2}, {p3.x, p3.y}, c.x,
                                                      c.y, dims(), rectangular, Converter.UnitsPerCm, tol);
  setSteps(*this, false, false);
  StaticText4->SetCaption(wizard::ArmingTip(wizard::LeaderReference));
  marks::WipeBoth(*this);
  if (!roomForRecords(r.count, 0)) return ClickFlow::Go;
  appendFigure(*this, r.records, r.drawNow, size_t(r.count));
  DrawObject.Undo();
  return ClickFlow::Go;
}
