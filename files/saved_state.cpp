// The drawing's saved state and its writer: what the last save, open or new
// left, the unsaved-changes test against it, and writing the tables to a file.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "files/cad_tables.h"
#include "files/core/cad_format.h"
#include "files/core/drawing_changes.h"
#include "model/core/Records.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "texts/MessageSlots.h"

namespace {

// The header the drawing file would carry now.
cadfile::CadHeader CurrentHeader(const TForm_Nembrix& m) {
  return cadfile::CadHeaderOf(CurrentDesignAttributes, m.WorkWidth, m.WorkHeight, Converter.MetricUnits == 1,
                              m.SmoothEdgesOn == 1, m.CostFileFirstInt);
}

}  // namespace

void TForm_Nembrix::markDrawingSaved() {
  // The saved copy reads the drawing's own records until either changes.
  SavedObjectArray.ShareFrom(ObjectArray);
  SavedRoutArray.ShareFrom(RoutArray);
  SavedObjectCount = objnum;
  SavedRoutCount = tracecnt;
  SavedLinks = cadfile::CadLinksFromTables(objnum);
  SavedHeaderLine = cadfile::FormatCadHeader(CurrentHeader(*this));
}

bool TForm_Nembrix::drawingmodifiedfunc() {
  const std::string header = cadfile::FormatCadHeader(CurrentHeader(*this));
  const std::vector<int32_t> links = cadfile::CadLinksFromTables(objnum);
  const cadfile::DrawingState now{header, objnum, tracecnt, &ObjectArray, &RoutArray, links};
  const cadfile::DrawingState saved{SavedHeaderLine,   SavedObjectCount, SavedRoutCount,
                                    &SavedObjectArray, &SavedRoutArray,  SavedLinks};
  return cadfile::DrawingStatesDiffer(now, saved);
}

bool TForm_Nembrix::writecadfilefunc(const std::string& path, int* saveError) {
  const std::vector<int32_t> links = cadfile::CadLinksFromTables(objnum);
  if (saveError) *saveError = 0;
  const cadfile::CadError e = cadfile::WriteCadFile(
      path, {CurrentHeader(*this), &ObjectArray, objnum, &RoutArray, tracecnt, links}, saveError);
  if (e == cadfile::CadError::BadChecksum) {
    // No sum can be taken of these numbers, so no reader would accept the file.
    Beep();
    Tell(FileCorrupted);
  }
  return e == cadfile::CadError::None;
}
