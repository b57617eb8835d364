// The colour window of plastic sheets: twelve colours, nine of them offered.
// A pick writes the colour into CurrentDesignAttributes and into the material
// window's colour box and swatch, then returns to the material window.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "vcl/vcl.h"

// The swatch picture of colour 1 to 12 ("White.JPG" for any other index).
std::string ColourSwatchFile(int32_t colourIndex);

class TForm_ColourSelect : public TForm {
 public:
  TForm_ColourSelect();

  // The buttons of colours 1 to 12, in colour order; each has its patch above it.
  TButton *DarkBlue = nullptr, *LightBlue = nullptr, *Red = nullptr, *Button3 = nullptr, *Button2 = nullptr,
          *Button4 = nullptr, *Button1 = nullptr, *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr,
          *Button8 = nullptr, *Button9 = nullptr;
  TShape* Patches[12] = {};

  // Colour N (1 to 12) picked.
  // What the window that opens this one does with a picked colour (its index
  // and name), and once this window has gone (picked or closed). The opener
  // gives both; this window knows nothing of who opened it.
  std::function<void(int32_t colourIndex, const std::string& name)> OnColourPicked;
  std::function<void()> OnGone;

  void ColourClick(int32_t colourIndex);
  void CloseWindowClicked(TObject* sender, TCloseAction& action);
  // The button captions of the current language.
  void applyTexts();

 private:
  TButton** buttonOf(int32_t colourIndex);
};

extern TForm_ColourSelect* Form_ColourSelect;
