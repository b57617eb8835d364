/*
 * Defines record equality, the blank record and the program's record tables, each taking one of 25
 * static zero-filled blocks of Capacity records in construction order. A table keeps a used mark:
 * records below it were written or blanked, records above still hold storage zeros, so extending,
 * clearing and copying touch only records up to that mark.
 */
#include "model/Records.h"

#include <algorithm>
#include <cstring>

bool operator==(const DrawingObject& a, const DrawingObject& b) {
  return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 && a.X3 == b.X3 && a.Y3 == b.Y3 &&
         a.Radius == b.Radius && a.StartAngle == b.StartAngle && a.EndAngle == b.EndAngle && a.Type == b.Type &&
         a.CoefA == b.CoefA && a.CoefB == b.CoefB && a.CoefC == b.CoefC && a.DrillDiameter == b.DrillDiameter &&
         a.Depth == b.Depth && a.ThreadType == b.ThreadType;
}

// DrillDiameter 0.3175 and Depth 0.4 are nonzero, so zeroed storage is not a blank record and has
// to be overwritten with this one.
const DrawingObject BlankRecord = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.3175, 0.4, 0};

namespace {
// 25 blocks of Capacity records in zero-filled static storage: pages the
// program never writes cost no memory.
DrawingObject storage[25][Capacity];
int nextBlock = 0;
}  // namespace

// The 25 tables defined below take the 25 blocks in definition order.
RecordTable::RecordTable() : records_(storage[nextBlock++]) {}

void RecordTable::extendTo(int32_t i) {
  // The gap is blanked too: writing index 5 with used_ at 2 blanks records 2 to 5 and sets used_
  // to 6.
  std::fill(records_ + used_, records_ + i + 1, BlankRecord);
  used_ = i + 1;
}

void RecordTable::Clear() {
  std::fill(records_, records_ + used_, BlankRecord);
  used_ = 0;
}

void RecordTable::CopyFrom(const RecordTable& other) {
  std::copy(other.records_, other.records_ + other.used_, records_);
  // Records this table used beyond the other's mark go back to blank, so both tables read alike.
  if (used_ > other.used_) std::fill(records_ + other.used_, records_ + used_, BlankRecord);
  used_ = other.used_;
}

// Created in this order before any window exists.
RecordTable ObjectArray;
RecordTable SavedObjectArray;
RecordTable WorkObjectArray;
RecordTable RoutArray;
RecordTable SavedRoutArray;
RecordTable UndoObjectArrays[10];
RecordTable UndoRoutArrays[10];

uint8_t SelectedFlags[Capacity];
uint8_t MarkedFlags[Capacity];
uint8_t LastEditFlags[Capacity];
uint8_t RedoResultFlags[Capacity];
uint8_t InRoutFlags[Capacity];
int32_t RoutNumbers[Capacity];
uint8_t VisitedFlags[Capacity];
uint8_t DrawPending[Capacity];
uint8_t PrintPending[Capacity];
uint8_t UndoLastEditFlags[10][Capacity];
uint8_t UndoInRoutFlags[10][Capacity];
int32_t UndoRoutNumbers[10][Capacity];

int32_t ChainCodes[Capacity];
std::string* PassLineBuffer = new std::string[Capacity];
int32_t PassLineDepths[Capacity];

const std::string BlankText(89, ' ');
const std::string VersionText = "1.1.12.16";
const std::string ProductKindText = "Desktop";
const std::string ProductTitle = "Nembrix";
std::string ToolWidthName = "Drill Diameter";
std::string DepthOfCutPrefix = "Depth of Cut and ";
