// File > Merge and the library pieces of the text and symbol tools: another
// drawing file read and checked whole, its part put in front of the drawing's
// routs or after them, and the start of the placement that moves the part
// where the user shows with two clicks or a typed translation.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_InputParameter.h"
#include "engine/new_object.h"
#include "files/core/cad_merge.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

const std::string& Text(int slot) { return AttributeObject.MessageTable[slot]; }

int Box(const std::string& text, int captionSlot, int buttons = MB_OK) {
  const int answer = Tell(text, captionSlot, buttons);
  return answer;
}

// The part of the file at `path` (its header is not read), verified and with
// sound rout links; false, after saying why, when the file cannot be taken.
// Nothing of a refused file is kept.
bool ReadPart(const std::string& path, cadfile::CadDrawing& part) {
  std::string text;
  if (!cadfile::ReadWholeFile(path, text)) {
    Box(Text(MergeFileNotOpen), MergeFileNotOpenCaption);
    return false;
  }
  cadfile::CadReadOptions options;
  options.ReadHeader = false;
  cadfile::CadReadResult read = cadfile::ReadCadText(text, options);
  const bool sound = read.Error == cadfile::CadError::None && cadfile::PartLinksSound(read.Drawing);
  if (!sound) {
    Box(Text(FileCorrupted) + "  " + path, FileWarningCaption);
    return false;
  }
  part = std::move(read.Drawing);
  return true;
}

// The whole part fits into the tables, or it is refused with a message.
bool PartFits(const TForm_Nembrix& f, const cadfile::CadDrawing& part) {
  if (cadfile::PartFits(part, f.objnum, f.tracecnt)) return true;
  Box(MergeTooLargeText, FileWarningCaption);
  return false;
}

void ClearSelection(const TForm_Nembrix& f) {
  std::memset(SelectedFlags, 0, size_t(std::clamp(f.objnum, 0, Capacity)));
}

int32_t RoutCount(const cadfile::CadDrawing& part) { return static_cast<int32_t>(part.Routs.size()); }

}  // namespace

void TForm_Nembrix::Merge1Click(TObject*) {
  TRACE("TForm_Nembrix::Merge1Click");
  // A placement still pending from an earlier merge is accepted where it stands.
  int escape = 27;
  EscKeyPressfunc(escape);
  MergeRoutInsertIndex = -1;
  ClearSelection(*this);
  DrawObject.NotInDrawingMode();
  const bool chosen = OpenDialog2.Execute();
  AskFocusBack();
  if (!chosen) return;
  cadfile::CadDrawing part;
  if (!ReadPart(OpenDialog2.FileName, part) || !PartFits(*this, part)) return;
  const int answer = Box(Text(MergeBeforeOrAfter), MergeBeforeOrAfterCaption, MB_YESNOCANCEL);
  if (answer != IDYES && answer != IDNO) return;
  RoutCountBeforeMerge = tracecnt;
  const bool inFront = answer == IDYES;
  cadfile::InsertPart(part, inFront ? cadfile::MergePlace::Front : cadfile::MergePlace::After, objnum, tracecnt);
  if (inFront && RoutCount(part) > 0) MergeRoutInsertIndex = RoutCount(part);
  mergefunc();
}

void TForm_Nembrix::mergefunc() {
  TRACE("TForm_Nembrix::mergefunc");
  DrawObject.NotInDrawingMode();
  clearCommandSet();
  mergesel = 1;
  // The merged objects show where their file put them, drawn as selected.
  fullRepaint();
  if (InputTranslationOn) {
    StaticText4->SetCaption(Text(TipMergeTranslation));
    pasteseg = 1;
    if (Form_InputParameter) Form_InputParameter->AskTranslation();
    SetEnabled(false);
  } else {
    StaticText4->SetCaption(Text(TipMergeBasePoint));
    oriset = drawline = 1;
  }
  copyseg = 1;
}

bool TForm_Nembrix::appendfunc(const std::string& path, double scalePercent, int insertMode, bool firstPiece,
                               int routInsertIndex, int32_t dx, int32_t dy, bool notRouted) {
  TRACE("TForm_Nembrix::appendfunc");
  // A placement still pending from an earlier insertion is accepted where it stands.
  int escape = 27;
  EscKeyPressfunc(escape);
  // Not routed keeps the piece out of the routs in front as after; Keep Out
  // then gives it the keep-out depth.
  const bool keptOut = KeepOutOn && notRouted;
  if (firstPiece) {
    MergeRoutInsertIndex = -1;
    RoutCountBeforeMerge = tracecnt;
    ClearSelection(*this);
  }
  DrawObject.NotInDrawingMode();
  AskFocusBack();
  cadfile::CadDrawing part;
  if (!ReadPart(path, part)) return false;
  // The callers' own mistakes: nothing is read, and nothing is said.
  if ((insertMode != 0 && insertMode != 1) || !std::isfinite(scalePercent) || scalePercent <= 0.0) return false;
  if (notRouted) {
    part.Routs.clear();
    part.Links.clear();
  }
  const cadfile::PieceChange change{scalePercent, dx, dy, DrillDiameter, keptOut ? KeepOutDepth : DepthOfCut};
  if (!cadfile::ChangePiece(part, change)) {
    Box(PieceOutOfRangeText, FileWarningCaption);
    return false;
  }
  if (!PartFits(*this, part)) return false;
  const bool inFront = insertMode == 1;
  cadfile::InsertPart(part, inFront ? cadfile::MergePlace::Front : cadfile::MergePlace::After, objnum, tracecnt);
  // In front, the index counts every rout element the series has put there.
  if (inFront && RoutCount(part) > 0)
    MergeRoutInsertIndex = (firstPiece ? 0 : std::max(routInsertIndex, 0)) + RoutCount(part);
  return true;
}
