// The look-ups in the table of the wizard tools, and the tool armed now.
#include "commands/wizard_tools.h"

namespace wizard {

int32_t Armed = AutoOffset;

namespace {

// Each entry and each page of a window arms one tool, and a tool is armed by
// an entry or by pages, not both: the look-ups take the first row they meet.
constexpr bool ArmedOnce() {
  for (const Tool& a : kTools) {
    const ArmedBy& x = a.armedBy;
    if (x.entry && x.window != Window::None) return false;
    for (const Tool& b : kTools) {
      const ArmedBy& y = b.armedBy;
      if (&a == &b) continue;
      if (x.entry && x.entry == y.entry) return false;
      if (x.window != Window::None && x.window == y.window && (x.pages & y.pages)) return false;
    }
  }
  return true;
}
static_assert(ArmedOnce(), "an entry or a page of a window arms two wizard tools");

}  // namespace

const Tool* Find(int32_t kind) {
  for (const Tool& tool : kTools)
    if (tool.kind == kind) return &tool;
  return nullptr;
}

const Tool* ArmedByEntry(const TForm_Nembrix& f, const TObject* sender) {
  for (const Tool& tool : kTools)
    if (tool.armedBy.entry && f.*tool.armedBy.entry == sender) return &tool;
  return nullptr;
}

const Tool* ArmedByPage(Window window, int page) {
  if (window == Window::None || page < 0 || page >= 32) return nullptr;
  for (const Tool& tool : kTools)
    if (tool.armedBy.window == window && (tool.armedBy.pages >> page & 1u)) return &tool;
  return nullptr;
}

const char* ArmingTip(int32_t kind) {
  const Tool* tool = Find(kind);
  return tool ? tool->tip : nullptr;
}

bool NeedsObject(int32_t kind) {
  const Tool* tool = Find(kind);
  return !tool || tool->target == Target::Object;
}

}  // namespace wizard
