// The rout table seen from the click steps: appending an object as the next
// rout element, dropping an object's element while the object stays, and the
// notices of the long rout runs.
#pragma once
#include <cstdint>

class TForm_Nembrix;
struct DrawingObject;

namespace routlinks {

// Object i becomes rout element tracecnt, entered forward or reversed; its
// in-rout flag and rout number follow and tracecnt rises by one.
void Append(TForm_Nembrix& f, int32_t object, bool reversed);

// Every rout element from tracecnt on reads as a blank record.
void BlankPastCount(const TForm_Nembrix& f);

// The rout element of object i goes, the object stays: the later elements
// move down one place and their objects' rout numbers fall by one. Nothing
// happens to an object without a sound element.
void DropElement(TForm_Nembrix& f, int32_t object);

// The same for every object whose entry of `drop` (the first objnum entries)
// is set, in one pass, leaving what dropping them one at a time would leave.
void DropElements(TForm_Nembrix& f, const uint8_t* drop);

// "Please Wait ..." in the tip line, painted before the long work starts.
void ShowPleaseWait(TForm_Nembrix& f);

// Counts the objects of `candidates` (the first `count` entries) still
// without rout and, when there are any, says how many in a message box.
void ReportUnrouted(const uint8_t* candidates, int32_t count);

}  // namespace routlinks
