#include "commands/Form_3DRendering.h"

TForm_3DRendering* Form_3DRendering = nullptr;

TForm_3DRendering::TForm_3DRendering() {
  Form_3DRendering = this;
  SetCaption("3D Rendering");
}
