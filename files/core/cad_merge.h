// Putting the drawing of another file into the drawing that is open (File >
// Merge, and the library pieces of the text and symbol tools): the checks that
// the part can go in whole, the scale and offset of a library piece, and the
// insertion in front of the record tables or after them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "files/core/cad_format.h"

namespace cadfile {

// The rout number within the part of the part's object k, or -1 when it is
// not routed (also when the file gave it no link line).
int32_t PartLink(const CadDrawing& part, size_t k);

// The part's own rout links are sound: every routed object names one of the
// part's rout elements, of its own kind, the highest number is the last
// element, and there are no more elements than objects. A part that is not
// sound would make the merged drawing fail the rout check, which erases every
// rout of the drawing.
bool PartLinksSound(const CadDrawing& part);

// The part fits into tables that hold `objnum` objects and `tracecnt` rout
// elements, with the free record past the last one that moving a parabola of
// the part rebuilds it in.
bool PartFits(const CadDrawing& part, int32_t objnum, int32_t tracecnt);

// How a library piece changes on its way in.
struct PieceChange {
  double ScalePercent = 100.0;  // about the origin of the file's coordinates
  int32_t Dx = 0, Dy = 0;       // machine units, added after the scaling
  double DrillDiameter = 0.3175;
  double Depth = 0.4;
};

// Scales every object and rout element of the part and moves it; a parabola
// is fitted again through its changed points. Every record takes the drill and
// depth. False, with the part left as it was, when a coordinate would leave
// the 32-bit range or the scale is not a number above zero.
bool ChangePiece(CadDrawing& part, const PieceChange& change);

enum class MergePlace {
  Front,  // machined first: the part's objects and rout elements at index 0 on
  After,  // machined last: after the records in use
};

// Puts the part into the record tables holding `objnum` objects and
// `tracecnt` rout elements, and raises both counts. The part's objects become
// selected; every object's marks, selection and rout link stay with it. In
// front, the existing objects' rout numbers grow by the part's rout elements.
// The caller has checked PartFits and PartLinksSound.
void InsertPart(const CadDrawing& part, MergePlace place, int32_t& objnum, int32_t& tracecnt);

}  // namespace cadfile
