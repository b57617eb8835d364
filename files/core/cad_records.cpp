// The table of record forms: kind, then the fields in file order.
#include "files/core/cad_records.h"

namespace cadfile::detail {

namespace {
using D = DrawingObject;
// Each helper sets only the member pointer its form uses and leaves the other null; readers and
// the writer choose the pointer by the form.
FieldSpec I(int32_t D::*m) { return {FieldForm::Int, m, nullptr}; }
FieldSpec F6(double D::*m) { return {FieldForm::Fixed6, nullptr, m}; }
// Fixed20 fields are written with 20 decimals, Fixed6 with 6.
FieldSpec F20(double D::*m) { return {FieldForm::Fixed20, nullptr, m}; }

const std::vector<RecordForm>& Forms() {
  // A function-local static, built once on first use, so the pointers FormOfKind returns stay
  // valid afterwards; RotatedSpline's 14 fields are the most any line carries.
  static const std::vector<RecordForm> forms = {
      {Point, {I(&D::X1), I(&D::Y1), F6(&D::DrillDiameter), F6(&D::Depth), I(&D::ThreadType)}},
      {Line, {I(&D::X1), I(&D::Y1), I(&D::X2), I(&D::Y2), F6(&D::DrillDiameter), F6(&D::Depth)}},
      {Circle,
       {I(&D::X3), I(&D::Y3), I(&D::X1), I(&D::Y1), I(&D::X2), I(&D::Y2), I(&D::Radius), I(&D::StartAngle),
        I(&D::EndAngle), F6(&D::DrillDiameter), F6(&D::Depth)}},
      {Spline,
       {I(&D::X1), I(&D::Y1), I(&D::X3), I(&D::Y3), I(&D::X2), I(&D::Y2), F20(&D::CoefA), F20(&D::CoefB),
        F20(&D::CoefC), F6(&D::DrillDiameter), F6(&D::Depth)}},
      // Radius, StartAngle and EndAngle hold the rotation angle and the pivot.
      {RotatedSpline,
       {I(&D::X1), I(&D::Y1), I(&D::X3), I(&D::Y3), I(&D::X2), I(&D::Y2), I(&D::Radius), I(&D::StartAngle),
        I(&D::EndAngle), F20(&D::CoefA), F20(&D::CoefB), F20(&D::CoefC), F6(&D::DrillDiameter), F6(&D::Depth)}},
  };
  return forms;
}
}  // namespace

// A linear search over the five forms; any other kind, a marker among them, gives nullptr, which
// the readers pass over and the writer skips.
const RecordForm* FormOfKind(int64_t kind) {
  for (const RecordForm& form : Forms())
    if (form.kind == kind) return &form;
  return nullptr;
}

}  // namespace cadfile::detail
