// The look-ups in the table of the wizard tools, and the tool armed now.
#include "commands/wizard_tools.h"

namespace wizard {

int32_t Armed = AutoOffset;

const Tool* Find(int32_t kind) {
  for (const Tool& tool : kTools)
    if (tool.kind == kind) return &tool;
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
