// Copy, move and merge placement: picking, the base point and the paste.
#include "app/Nembrix1.h"

// Empty until its command is built: makes the working copy of the picked object.
TForm_Nembrix::ClickFlow TForm_Nembrix::copySegmentStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes the base point of a copy, move, rotation or merge.
TForm_Nembrix::ClickFlow TForm_Nembrix::setBasePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: pastes the working copy at the clicked point.
TForm_Nembrix::ClickFlow TForm_Nembrix::pasteSegmentStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: makes the working copies of the objects inside the window.
TForm_Nembrix::ClickFlow TForm_Nembrix::copyWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: pastes the working copies of a window at the clicked point.
TForm_Nembrix::ClickFlow TForm_Nembrix::pasteWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: places the merged objects and their routs at the clicked point.
TForm_Nembrix::ClickFlow TForm_Nembrix::pasteMergeStep(int32_t&, int32_t&) { return ClickFlow::Go; }
