// The drawing in the record tables as the drawing file carries it: the header
// from the material and work area, the sections from the tables in use.
#pragma once
#include <cstdint>
#include <vector>

#include "files/core/cad_format.h"

struct DesignAttributes;
class TForm_Nembrix;

namespace cadfile {

// Work width and height in the user's unit (inches when `metric` is false).
CadHeader CadHeaderOf(const DesignAttributes& material, double workWidth, double workHeight, bool metric,
                      bool smoothEdges, int32_t costFileFirstInt);

// One link per object 0 to objnum - 1: its rout number, or -1 when it is not
// routed; objnum is held to 0 to Capacity.
std::vector<int32_t> CadLinksFromTables(int32_t objnum);

// Objects 0 to objnum - 1 with their links, rout elements 0 to tracecnt - 1;
// counts outside 0 to Capacity are held to that range.
CadDrawing CadDrawingFromTables(const CadHeader& header, int32_t objnum, int32_t tracecnt);

// The inverse: the drawing's objects, rout elements and links into the tables
// from index 0, with their counts; the records past them blank. The reader
// gives at most Capacity objects and routs and no more links than objects.
void TablesFromCadDrawing(const CadDrawing& d, int32_t& objnum, int32_t& tracecnt);

}  // namespace cadfile

// The saved state and every undo slot hold the drawing now in the tables, as
// after opening or importing a file; the undo slot index stays.
void FillSavedAndUndo(TForm_Nembrix& form);
