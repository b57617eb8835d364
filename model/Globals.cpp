// The stateless support objects and the global flags.
#include <algorithm>

#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"

NembrixAttributeClass AttributeObject;
ComputeClass ComputeObject;
DrawObjectClass DrawObject;
DrawPassFlagsType DrawPassFlags;

uint8_t FocusReturnRequest = 0;
