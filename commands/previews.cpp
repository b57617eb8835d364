// Live previews of merge, copy and rotate placement as the cursor moves.
#include "app/Nembrix1.h"

void TForm_Nembrix::MveMergeObjfunc(int32_t, int32_t) {}
void TForm_Nembrix::MveCopyObjfunc(int32_t, int32_t) {}
void TForm_Nembrix::MveRotateObjfunc(int32_t, int32_t) {}
