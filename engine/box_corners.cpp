// The first and second corner of the rectangle and ellipse tools.
#include "engine/box_corners.h"

#include "app/Nembrix1.h"
#include "engine/click_marks.h"
#include "engine/new_object.h"
#include "engine/snap_point.h"
#include "model/DrawObjectClass.h"

namespace corners {

// The point is snapped before the room check, so a full table leaves ToolFirstStepDone unset; the
// corner sits in the free record without raising objnum.
void TakeFirst(TForm_Nembrix& f, int32_t X, int32_t Y, const char* secondTip) {
  const snap::Point p = snap::WizardToolPoint(f, X, Y);
  if (!f.roomForRecords(1, 0)) return;
  DrawingObject& held = ObjectArray[f.objnum];
  held.X1 = p.x;
  held.Y1 = p.y;
  marks::SetAtMachine(f, 1, p.x, p.y);
  f.ToolFirstStepDone = 1;
  f.StaticText4->SetCaption(secondTip);
}

std::optional<shapes::Box> TakeSecond(TForm_Nembrix& f, int32_t X, int32_t Y, const char* firstTip) {
  const snap::Point p = snap::WizardToolPoint(f, X, Y);
  // Reset before the room check, so even a failed second corner returns the tool to its first
  // step.
  f.ToolFirstStepDone = 0;
  f.StaticText4->SetCaption(firstTip);
  if (!f.roomForRecords(1, 0)) return std::nullopt;
  DrawingObject& held = ObjectArray[f.objnum];
  held.X2 = p.x;
  held.Y2 = p.y;
  // The first corner is read back from the record, so nothing may write ObjectArray[objnum]
  // between the two clicks.
  return shapes::Ordered(held.X1, held.Y1, held.X2, held.Y2);
}

void AppendLine(TForm_Nembrix& f, const shapes::Segment& s) {
  // No room check here; the caller must ensure objnum is below Capacity.
  DrawingObject o = BlankRecord;
  o.X1 = s.x1, o.Y1 = s.y1, o.X2 = s.x2, o.Y2 = s.y2;
  GiveNewObjectAttributes(f, o, ObjectType::Line);
  ObjectArray[f.objnum] = o;
  f.Canvas()->Pen.Color = draw::NormalRed();
  DrawObject.Line(o);
  f.objnum += 1;
}

// Marks are wiped before the undo step is taken.
void Finish(TForm_Nembrix& f) {
  marks::WipeBoth(f);
  DrawObject.Undo();
}

}  // namespace corners
