// Gathering the drawing file's content from the record tables and the
// material record, for every command that writes a drawing file.
#include "files/cad_tables.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "app/Nembrix1.h"
#include "model/core/Records.h"
#include "render/WorkerThreads.h"
#include "settings/DesignAttributes.h"

namespace cadfile {

CadHeader CadHeaderOf(const DesignAttributes& material, double workWidth, double workHeight, bool metric,
                      bool smoothEdges, int32_t costFileFirstInt) {
  CadHeader h;
  h.MaterialType = material.MaterialType;
  h.MaterialThickness = material.MaterialThickness;
  h.ColourIndex = material.ColourIndex;
  // Outside metric, the width is in inches: 10 gives 25.4 cm.
  h.WorkWidthCm = metric ? workWidth : workWidth * 2.54;
  h.WorkHeightCm = metric ? workHeight : workHeight * 2.54;
  h.SmoothEdges = smoothEdges ? 1 : 0;
  h.VersionStamp = FileVersionStamp;
  h.CostFileFirstInt = costFileFirstInt;
  return h;
}

std::vector<int32_t> CadLinksFromTables(int32_t objnum) {
  // A negative count gives an empty vector, and a count above Capacity gives Capacity links.
  objnum = std::clamp(objnum, 0, Capacity);
  std::vector<int32_t> links(objnum);
  // An object without the in-rout flag gives -1, whatever its rout number holds.
  for (int32_t i = 0; i < objnum; ++i) links[i] = InRoutFlags[i] ? RoutNumbers[i] : -1;
  return links;
}

CadDrawing CadDrawingFromTables(const CadHeader& header, int32_t objnum, int32_t tracecnt) {
  objnum = std::clamp(objnum, 0, Capacity);
  // The rout count is held to its range on its own and is not checked against objnum.
  tracecnt = std::clamp(tracecnt, 0, Capacity);
  CadDrawing d;
  d.Header = header;
  d.Objects.reserve(objnum);
  for (int32_t i = 0; i < objnum; ++i) d.Objects.push_back(std::as_const(ObjectArray)[i]);
  d.Links = CadLinksFromTables(objnum);
  d.Routs.reserve(tracecnt);
  for (int32_t i = 0; i < tracecnt; ++i) d.Routs.push_back(std::as_const(RoutArray)[i]);
  return d;
}

void TablesFromCadDrawing(const CadDrawing& d, int32_t& objnum, int32_t& tracecnt) {
  // Some 10 MB at capacity, copied on the drawing threads.
  objnum = static_cast<int32_t>(std::min<size_t>(d.Objects.size(), Capacity));
  ObjectArray.Assign(d.Objects.data(), objnum, draw::PartsInRanges);
  tracecnt = static_cast<int32_t>(std::min<size_t>(d.Routs.size(), Capacity));
  RoutArray.Assign(d.Routs.data(), tracecnt, draw::PartsInRanges);
  // Links past the object count are ignored.
  const size_t links = std::min<size_t>(d.Links.size(), size_t(objnum));
  for (size_t j = 0; j < links; ++j) {
    // Any negative link marks the object as not routed and stores -1.
    InRoutFlags[j] = d.Links[j] >= 0 ? 1 : 0;
    RoutNumbers[j] = d.Links[j] >= 0 ? d.Links[j] : -1;
  }
}

}  // namespace cadfile

void FillSavedAndUndo(TForm_Nembrix& m) {
  m.markDrawingSaved();
  // Every one of the ten slots takes the shared records and the current counts.
  for (int k = 0; k < 10; ++k) {
    ShareRecordsWithUndoSlot(k);
    m.UndoObjectCounts[k] = m.objnum;
    m.UndoRoutCounts[k] = m.tracecnt;
  }
  // The ten slots' side arrays, some 6 MB to compare at capacity, on the
  // drawing threads at once.
  const int32_t count = m.objnum;
  // The thread count follows the total work, ten slots times the objects, with a negative count
  // taken as 0. Worker t copies slots t, t + threads and so on, so each slot is copied once. With
  // 4 threads, worker 0 copies slots 0, 4 and 8, and worker 3 copies slots 3 and 7.
  const int threads = draw::RangeCount(int32_t(10) * std::max(count, 0));
  draw::RunOnWorkers(threads, [threads, count](int t) {
    for (int k = t; k < 10; k += threads) CopySideArraysToUndoSlot(k, count);
  });
}
