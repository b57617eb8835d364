// Removing an object or a rout element from its table.
#include "app/Nembrix1.h"
#include "model/ComputeClass.h"

void ComputeClass::DeleteObjectFromArray(int32_t) {}
void ComputeClass::DeleteRoutObjectFromArray(int32_t, int32_t, bool) {}
