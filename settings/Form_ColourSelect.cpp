// The colour window: the table of the twelve colours, their buttons and
// patches, a pick and the close box.
#include "settings/Form_ColourSelect.h"

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "settings/DesignAttributes.h"
#include "texts/MessageSlots.h"

// Set by the constructor to the window it builds; it stays null until then.
TForm_ColourSelect* Form_ColourSelect = nullptr;

namespace {

// One colour: its button, its swatch file, whether it is offered, where its
// button stands (column, row) and the patch colour (0x00BBGGRR).
struct ColourRow {
  // A pointer to one of the window's button fields, so the constructor's loop can store each new
  // button in the field this row names.
  TButton* TForm_ColourSelect::*button;
  const char* file;
  bool shown;
  int column, row;
  TColor patch;
};

// clang-format off
const ColourRow kColours[12] = {
    {&TForm_ColourSelect::DarkBlue, "DarkBlue.JPG",  false, 0, 3, TColor(0x782814)},
    {&TForm_ColourSelect::LightBlue, "LightBlue.JPG", true, 1, 0, TColor(0xDC823C)},
    {&TForm_ColourSelect::Red,      "Red.JPG",       true,  2, 1, TColor(0x1E1EC8)},
    {&TForm_ColourSelect::Button3,  "Purple.JPG",    true,  0, 1, TColor(0x321478)},
    {&TForm_ColourSelect::Button2,  "Yellow.JPG",    true,  1, 1, TColor(0x28D7F5)},
    {&TForm_ColourSelect::Button4,  "Orange.JPG",    false, 2, 3, TColor(0x1482F0)},
    {&TForm_ColourSelect::Button1,  "Green.JPG",     true,  2, 0, TColor(0x3C961E)},
    {&TForm_ColourSelect::Button5,  "Beige.JPG",     true,  1, 2, TColor(0xA5CDE1)},
    {&TForm_ColourSelect::Button6,  "DarkGrey.JPG",  false, 1, 3, TColor(0x555050)},
    {&TForm_ColourSelect::Button7,  "LightGrey.JPG", true,  0, 2, TColor(0xB4AFAF)},
    {&TForm_ColourSelect::Button8,  "Black.JPG",     true,  2, 2, TColor(0x141414)},
    {&TForm_ColourSelect::Button9,  "White.JPG",     true,  0, 0, TColor(0xFAFAFA)},
};
// clang-format on

const std::string& Text(int slot) { return AttributeObject.MessageTable[slot]; }

}  // namespace

// Indexes 1 to 12 pick row index - 1: 3 gives "Red.JPG". Any other index gives "White.JPG",
// including -1, the "no colour" value of DesignAttributes.
std::string ColourSwatchFile(int32_t colourIndex) {
  return colourIndex >= 1 && colourIndex <= 12 ? kColours[colourIndex - 1].file : "White.JPG";
}

TForm_ColourSelect::TForm_ColourSelect() {
  Form_ColourSelect = this;
  SetCaption("Colour Selection");
  SetClientWidth(306);
  SetClientHeight(325);
  for (int32_t i = 0; i < 12; ++i) {
    const ColourRow& c = kColours[i];
    // Columns are 98 pixels apart and rows 100. Red (column 2, row 1) gets its patch at (208, 110)
    // and its button at y 166. Row 3 holds only hidden colours, so the visible 3 by 3 grid ends at
    // y 292, inside the 325-pixel client height.
    const int x = 12 + c.column * 98, y = 10 + c.row * 100;
    TShape* patch = new TShape(this);
    patch->SetBounds(x, y, 86, 50);
    patch->Brush.Color = c.patch;
    patch->Pen.Color = clBlack;
    patch->Refresh();
    TButton* button = new TButton(this);
    button->SetBounds(x, y + 56, 86, 26);
    // The index is captured by value, so each button reports its own 1-based colour.
    button->OnClick = [this, i](TObject*) { ColourClick(i + 1); };
    for (TControl* control : {static_cast<TControl*>(patch), static_cast<TControl*>(button)}) {
      // A colour that is not offered is both hidden and disabled, so it can neither be seen nor
      // clicked.
      control->SetVisible(c.shown);
      control->SetEnabled(c.shown);
    }
    Patches[i] = patch;
    this->*c.button = button;
  }
  // Runs after the loop because applyTexts dereferences every button field.
  applyTexts();
  if (Form_Nembrix && !Form_Nembrix->Icon.Empty()) SetIcon(Form_Nembrix->Icon);
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  CloseOnEscape = true;
  Hide();
}

void TForm_ColourSelect::applyTexts() {
  // Colour N takes message slot FirstColourName + N - 1, the same slot ColourClick reads for its
  // name.
  for (int32_t i = 0; i < 12; ++i) (this->*kColours[i].button)->SetCaption(Text(FirstColourName + i));
}

void TForm_ColourSelect::ColourClick(int32_t colourIndex) {
  TRACE("TForm_ColourSelect::ColourClick");
  // An index outside 1 to 12 changes nothing and calls neither callback.
  if (colourIndex < 1 || colourIndex > 12) return;
  const std::string& name = Text(FirstColourName + colourIndex - 1);
  CurrentDesignAttributes.ColourIndex = colourIndex;
  CurrentDesignAttributes.ColourName = name;
  // OnColourPicked runs before the window hides and before OnGone, so the opener has the colour
  // before it gets control back. Either callback may be empty.
  if (OnColourPicked) OnColourPicked(colourIndex, name);
  Hide();
  if (OnGone) OnGone();
}

void TForm_ColourSelect::CloseWindowClicked(TObject*, TCloseAction& action) {
  TRACE("TForm_ColourSelect::CloseWindowClicked");
  // The window is only hidden, so it is reused next time. OnGone still runs, so the opener hears
  // of a close without a pick.
  action = TCloseAction::caHide;
  Hide();
  if (OnGone) OnGone();
}
