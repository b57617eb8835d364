// The 3-D rendering window as laid out.
#include "commands/Form_3DRendering.h"

#include "app/Nembrix1.h"
#include "commands/draw_windows.h"

TForm_3DRendering* Form_3DRendering = nullptr;

TForm_3DRendering::TForm_3DRendering() {
  // Set before anything else so the menu handler below can reach the window; the pointer stays
  // null until this constructor has run.
  Form_3DRendering = this;
  SetCaption("3D Rendering");
  SetClientWidth(560);
  SetClientHeight(440);
  Frame = new TBevel(this);
  Frame->SetBounds(8, 8, 544, 360);
  Frame->SetStyle(TBevelStyle::bsRaised);
  View = new TShape(this);
  View->SetBounds(16, 16, 528, 344);
  XLabel = new TLabel(this);
  XLabel->SetBounds(16, 376, 120, 20);
  XLabel->SetCaption("X (cm) :");
  YLabel = new TLabel(this);
  YLabel->SetBounds(140, 376, 120, 20);
  YLabel->SetCaption("Y (cm) :");
  const char* const captions[5] = {"Zoom In", "Zoom Out", "Rotate", "Pan", "Reset"};
  const char* const hints[5] = {"", "", "Hold Down Left Mouse Button and Move Mouse to Rotate.",
                                "Hold Left Mouse Button and Move Mouse Around.",
                                "Hold Left Mouse Button and Move Mouse Around."};
  for (int i = 0; i < 5; ++i) {
    Buttons[i] = new TButton(this);
    // The buttons sit 108 apart, each 100 wide: Reset, the fifth, starts at 16 + 4 × 108 = 448 and
    // ends at 548, inside the 560-wide client area.
    Buttons[i]->SetBounds(16 + 108 * i, 402, 100, 28);
    Buttons[i]->SetCaption(captions[i]);
    // Zoom In and Zoom Out have empty hints, so this first-character test leaves them with no hint
    // at all.
    if (*hints[i]) Buttons[i]->SetHint(hints[i]);
  }
  drawwindow::LoadIcon(*this);
  CloseOnEscape = true;
}

// View > 3D Rendering, whose item is never visible: the window is shown and
// nothing else.
void TForm_Nembrix::N3DRendering1Click(TObject*) {
  // Nothing happens when the window has not been built yet.
  if (Form_3DRendering) Form_3DRendering->ShowForm();
}
