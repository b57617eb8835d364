// The 63 click states a left click is judged by, taken once before any step
// runs, and the command bytes that arm a command: names and bytes only. The
// judging, click::Evaluate, is declared with the main window (app/Nembrix1.h)
// and defined in engine/click_states.cpp.
#pragma once
#include <cstdint>

#include "app/core/NembrixFields.h"
#include "model/core/Trace.h"

namespace click {

// The click states in dump order.
enum State : int {
  FirstLinePoint, SecondLinePoint, FirstSegmentPointArc, SecondSegmentPointArc, ThirdSegmentPointArc,
  FirstSegmentPointCircle, SecondSegmentPointCircle, FirstSegmentSpline, SecondSegmentSpline, ThirdSegmentSpline,
  SnapLineFirstLinePoint, SnapLineSecondLinePoint, SnapCircleFirstLinePoint, SnapCircleSecondLinePoint,
  SnapSplineFirstLinePoint, SnapSplineSecondLinePoint, SnapPointFirstLinePoint, SnapPointSecondLinePoint,
  SnapPointCirclePoint, SnapPointSplinePoint, SnapLineCirclePoint, SnapCircleCirclePoint, SnapSplineCirclePoint,
  SnapLineSplinePoint, SnapCircleSplinePoint, SnapSplineSplinePoint, EraseSegment, CopySegment, SetBasePoint,
  PasteSegment, BreakSegment, BreakSupport, RotateSegment, MirrorSegment, MirrorSupport, WindowOrigin, EraseWindow,
  CopyWindow, MirrorWindow, PasteWindow, PasteMerge, RoutSemiAutoWindow, ScaleSegment, ScaleWindow, ZoomOrigin,
  ZoomWindow, RoutProfil, RoutProfilSemiAuto, Point, SnapLinePoint, SnapCirclePoint, SnapSplinePoint,
  BreakSegModifyWinchk, ModifyObject, EraseRoutObject, ModifyWindow, EraseRoutWindow, ProtrudeFocusPoint,
  ProtrudeSegment, ProtrudeWindow, OffsetAutoFocusPoint, OffsetAutoSegment, OffsetAutoWindow,
};

// The states of one click and the two summaries taken with them.
struct Snapshot {
  uint8_t states[ClickStateCount] = {};
  bool AnyState = false;           // some state holds
  bool AnyStateOrCommand = false;  // or a command byte (or pasteseg) is set
};

}  // namespace click

// The nineteen command bytes: arming one clears the others.
inline constexpr byte CommandFields::*kCommandBytes[] = {
    &CommandFields::drawline,  &CommandFields::drawcircle, &CommandFields::drawarc,
    &CommandFields::drawspline, &CommandFields::drawpoint, &CommandFields::eraseseg,
    &CommandFields::copyseg,   &CommandFields::breakseg,   &CommandFields::mirrorseg,
    &CommandFields::rotateseg, &CommandFields::routprof,   &CommandFields::routprofsemiauto,
    &CommandFields::mergesel,  &CommandFields::scalesel,   &CommandFields::modify,
    &CommandFields::eraserout, &CommandFields::protrusion, &CommandFields::offsetauto,
    &CommandFields::zoomwin,
};

// The 24 command and step bytes that Zoom > Window puts aside in
// ZoomSavedFlags and the zoom window gives back, in that array's order.
// clang-format off
inline constexpr byte CommandFields::*kZoomSavedBytes[24] = {
    &CommandFields::breakseg, &CommandFields::breaksegsel, &CommandFields::mirrorseg, &CommandFields::mirrorsegsel,
    &CommandFields::copyseg, &CommandFields::copysegsel, &CommandFields::pasteseg, &CommandFields::eraseseg,
    &CommandFields::drawpoint, &CommandFields::drawline, &CommandFields::drawcircle, &CommandFields::drawarc,
    &CommandFields::drawspline, &CommandFields::rotateseg, &CommandFields::oriset, &CommandFields::winoriset,
    &CommandFields::routprof, &CommandFields::routprofsemiauto, &CommandFields::mergesel, &CommandFields::scalesel,
    &CommandFields::modify, &CommandFields::eraserout, &CommandFields::protrusion, &CommandFields::offsetauto,
};
// clang-format on
inline constexpr int kZoomSavedOriset = 14;
