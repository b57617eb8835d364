// Keys of the main window: the developer keys, F1 information, Shift, F5 and
// F7 (status lines, option panel), F9 redo, Escape, F3 object snap. Every key
// then redraws the point marks and asks the timer for a full repaint.
#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "commands/trace_dumps.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {
constexpr int kShift = 16, kEscape = 27, kKeyC = 67, kKeyI = 73, kKeyT = 84;
constexpr int kF1 = 112, kF3 = 114, kF5 = 116, kF7 = 118, kF9 = 120;
}  // namespace

void TForm_Nembrix::EscKeyPress(TObject*, int& key, TShiftState) { EscKeyPressfunc(key); }

void TForm_Nembrix::EscKeyPressfunc(int& key) {
  TRACE("TForm_Nembrix::EscKeyPressfunc");
  if (key == kKeyT && !TraceOff) ToggleStateDumps();
  if (StateDumpOn) DumpKeyState(EscBeginFileName);
  switch (key) {
    case kF1: MseDwnClkEventObjPropfunc(MouseX, MouseY); break;
    case kShift: NearestSearchFlag = 1; break;
    case kF5: toggleStatusLines(); break;
    case kF7: toggleOptionPanel(); break;
    case kF9: RedoClkfunc(); break;
    case kEscape: escapeCancel(); break;
    case kF3: {
      snapon = snapon ? 0 : 1;
      StaticText3->SetCaption(AttributeObject.MessageTable[snapon ? SnapOnLine : SnapOffLine] + std::string(34, ' '));
      StaticText2->SetWidth(216);
      for (TCheckBox* box : {Nearest, Center, Grid, MidPoint, EndPoint, Vertex, Tangent, Point, Intersection})
        if (box) box->SetEnabled(snapon);
      break;
    }
    case kKeyC:
      // A trace file that cannot be written ends the key here.
      if (!TraceOff && !WriteTraceFile()) return;
      break;
    case kKeyI: ClearTraceRing(); break;
    default: break;
  }
  drawMarkers(clGreen);
  Canvas()->Pen.Color = pencolorfunc(this, clRed, 0);
  if (StateDumpOn) DumpKeyState(EscEndFileName);
  Tag = 2;
}
