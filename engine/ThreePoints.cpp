// DrawObjectClass builders of an arc or a parabola through three points,
// appended to the object table (or, for a rout parabola, the rout table).
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "model/core/geometry_threepoints.h"
#include "model/core/geometry_types.h"
#include "texts/MessageSlots.h"

uint8_t ArcFailed = 0, SpineFailed = 0, RoutSpineFailed = 0;

namespace {

bool PreviewRunning() {
  const TForm_Nembrix& f = *Form_Nembrix;
  return f.MergePreviewActive || f.CopyPreviewActive || f.RotatePreviewActive;
}

// A quiet failure shows nothing but still asks for the keyboard focus back.
void Warn(const Said& text, MessageSlot captionSlot, bool quiet) {
  if (quiet)
    AskFocusBack();
  else
    Tell(text, captionSlot);
}

// A full table takes nothing more; the builder says so and fails.
bool TableFull(int32_t count, MessageSlot captionSlot) {
  if (count >= 0 && count < Capacity) return false;
  Warn(TableFullTexts, captionSlot, PreviewRunning());
  return true;
}

void SetRedPen() {
  TCanvas& c = *Form_Nembrix->Canvas();
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Color = Form_Nembrix->pencolorfunc(Form_Nembrix, clRed, 0);
}

void StorePoint(int32_t& x, int32_t& y, double px, double py) {
  x = geometry::Round(px);
  y = geometry::Round(py);
}

// What became of a parabola through three points.
enum class ParabolaOutcome {
  Built,
  // Two of the points share an x: refused before anything was written.
  SharedColumn,
  // Written but refused: straight, singular or flat.
  Refused,
};

// Steps shared by the object and the rout parabola. `swapped` tells whether
// the first and third points were exchanged.
ParabolaOutcome BuildParabola(DrawingObject& rec, double x1, double y1, double x2, double y2, double x3, double y3,
                              uint8_t unitIsMachine, uint8_t horizontal, bool checkColumns, bool refuseStraight,
                              bool& swapped) {
  if (horizontal) {
    std::swap(x1, y1);
    std::swap(x2, y2);
    std::swap(x3, y3);
  }
  swapped = x3 < x1;
  if (swapped) {
    std::swap(x1, x3);
    std::swap(y1, y3);
  }
  if (checkColumns && std::fabs((x1 - x2) * (x1 - x3) * (x2 - x3)) <= 1e-6) return ParabolaOutcome::SharedColumn;
  if (unitIsMachine) {
    StorePoint(rec.X1, rec.Y1, x1, y1);
    StorePoint(rec.X3, rec.Y3, x2, y2);
    StorePoint(rec.X2, rec.Y2, x3, y3);
  } else {
    UserEntry e;
    e.x1 = x1, e.y1 = y1, e.x2 = x3, e.y2 = y3, e.x3 = x2, e.y3 = y2;
    e.type = horizontal ? 1 : ObjectType::Spline;
    Converter.UserToMachine(e);
    rec.X1 = MachineScratchRecord.X1, rec.Y1 = MachineScratchRecord.Y1;
    rec.X2 = MachineScratchRecord.X2, rec.Y2 = MachineScratchRecord.Y2;
    rec.X3 = MachineScratchRecord.X3, rec.Y3 = MachineScratchRecord.Y3;
  }
  // Three points on one line make no parabola.
  if (refuseStraight && geometry::StoredPointsCollinear(rec)) return ParabolaOutcome::Refused;
  rec.Type = ObjectType::Spline;
  if (horizontal) {
    rec.Type = 1;
    ComputeObject.MinimumDistanceToSpline(rec, 0, 0, 1);
    if (!geometry::MakeHorizontalParabola(rec, Form_Nembrix->CurvePointX, Form_Nembrix->CurvePointY))
      return ParabolaOutcome::Refused;
  }
  bool built = geometry::StoreParabolaCoefficients(rec);
  if (checkColumns) built = built && !(rec.Y1 == rec.Y3 && rec.Y3 == rec.Y2);
  return built ? ParabolaOutcome::Built : ParabolaOutcome::Refused;
}

}  // namespace

void DrawObjectClass::ArcUsing3Points(double x1, double y1, double x2, double y2, double x3, double y3,
                                      uint8_t unitIsMachine) {
  TRACE("DrawObjectClass::ArcUsing3Points");
  TForm_Nembrix& f = *Form_Nembrix;
  if (TableFull(f.objnum, CircleWarningCaption)) {
    ArcFailed = 1;
    return;
  }
  geometry::ArcFit fit = geometry::FitArcThrough3Points(x1, y1, x2, y2, x3, y3);
  DrawingObject& rec = ObjectArray[f.objnum];
  bool valid = fit.Valid;
  if (valid) {
    SetRedPen();
    if (unitIsMachine) {
      rec.X3 = geometry::Round(double(fit.cx));
      rec.Y3 = geometry::Round(double(fit.cy));
      rec.Radius = geometry::Round(double(fit.r));
      rec.StartAngle = geometry::Round(double(fit.a1 * 3600));
      rec.EndAngle = geometry::Round(double(fit.a3 * 3600));
      StorePoint(rec.X1, rec.Y1, double(fit.x1), double(fit.y1));
      StorePoint(rec.X2, rec.Y2, double(fit.x3), double(fit.y3));
    } else {
      UserEntry e{double(fit.x1), double(fit.y1), double(fit.x3), double(fit.y3), double(fit.cx), double(fit.cy),
                  double(fit.r),  double(fit.a1), double(fit.a3), ObjectType::Circle};
      Converter.UserToMachine(e);
      const DrawingObject& m = MachineScratchRecord;
      rec.X1 = m.X1, rec.Y1 = m.Y1, rec.X2 = m.X2, rec.Y2 = m.Y2, rec.X3 = m.X3, rec.Y3 = m.Y3;
      rec.Radius = m.Radius, rec.StartAngle = m.StartAngle, rec.EndAngle = m.EndAngle;
    }
    rec.Type = ObjectType::Circle;
    valid = geometry::ArcEndsConsistent(rec, f.ArcPointTolerance);
  }
  if (!valid) {
    rec.Type = Hidden;
    Warn(InvalidCirclePoints, CircleWarningCaption, PreviewRunning());
    ArcFailed = 1;
    return;
  }
  Circle(rec);
  ++f.objnum;
  ArcFailed = 0;
}

void DrawObjectClass::SpineUsing3Points(double x1, double y1, double x2, double y2, double x3, double y3,
                                        uint8_t unitIsMachine, uint8_t horizontal) {
  TRACE("DrawObjectClass::SpineUsing3Points");
  TForm_Nembrix& f = *Form_Nembrix;
  if (TableFull(f.objnum, ParabolaWarningCaption)) {
    SpineFailed = 1;
    return;
  }
  DrawingObject& rec = ObjectArray[f.objnum];
  bool swapped = false;
  const ParabolaOutcome outcome =
      BuildParabola(rec, x1, y1, x2, y2, x3, y3, unitIsMachine, horizontal, true, true, swapped);
  if (outcome != ParabolaOutcome::Built) {
    // Refused before anything was written, the message shows even during a
    // live preview; refused after, the record is hidden.
    const bool written = outcome == ParabolaOutcome::Refused;
    if (written) rec.Type = Hidden;
    Warn(InvalidParabolicPoints, ParabolaWarningCaption, written && PreviewRunning());
    SpineFailed = 1;
    return;
  }
  ++f.objnum;
  SpineFailed = 0;
}

void DrawObjectClass::RoutSpineUsing3Points(double x1, double y1, double x2, double y2, double x3, double y3,
                                            uint8_t unitIsMachine, uint8_t horizontal) {
  TRACE("DrawObjectClass::RoutSpineUsing3Points");
  TForm_Nembrix& f = *Form_Nembrix;
  if (TableFull(f.tracecnt, ParabolaWarningCaption)) {
    RoutSpineFailed = 1;
    return;
  }
  DrawingObject& rec = RoutArray[f.tracecnt];
  bool swapped = false;
  if (BuildParabola(rec, x1, y1, x2, y2, x3, y3, unitIsMachine, horizontal, false, false, swapped) !=
      ParabolaOutcome::Built) {
    rec.Type = Hidden;
    Warn(InvalidParabolicPoints, ParabolaWarningCaption, false);
    RoutSpineFailed = 1;
    return;
  }
  // The element keeps the direction in which it was given.
  if (swapped) {
    std::swap(rec.X1, rec.X2);
    std::swap(rec.Y1, rec.Y2);
  }
  ++f.tracecnt;
  RoutSpineFailed = 0;
}
