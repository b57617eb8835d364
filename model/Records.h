// The drawing record, its type codes and the program-lifetime record tables
// and side arrays, all of fixed capacity.
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t Capacity = 100000;

enum ObjectType : int32_t {
  Hidden = 0,
  Spline = 2,
  Line = 3,
  Circle = 4,
  RotatedSpline = 5,
  Point = 6,
};

// One drawing object or rout element, always copied whole.
struct DrawingObject {
  int32_t X1, Y1, X2, Y2, X3, Y3;
  int32_t Radius;      // Circle: radius; RotatedSpline: rotation angle
  int32_t StartAngle;  // Circle: start angle; RotatedSpline: pivot x
  int32_t EndAngle;    // Circle: end angle; RotatedSpline: pivot y
  int32_t Type;
  double CoefA, CoefB, CoefC;
  double DrillDiameter;  // cm
  double Depth;          // cm
  int32_t ThreadType;
};

bool operator==(const DrawingObject& a, const DrawingObject& b);

// Every field 0 except DrillDiameter 0.3175 and Depth 0.4.
extern const DrawingObject BlankRecord;

// A table of exactly Capacity records. It remembers the highest index ever
// written, so clearing and copying touch only records that were used; records
// past that mark read as BlankRecord.
class RecordTable {
 public:
  RecordTable();
  RecordTable(const RecordTable&) = delete;
  RecordTable& operator=(const RecordTable&) = delete;

  DrawingObject& operator[](int32_t i) {
    if (i >= used_) extendTo(i);
    return records_[i];
  }
  const DrawingObject& operator[](int32_t i) const { return i < used_ ? records_[i] : BlankRecord; }

  // Every record to BlankRecord.
  void Clear();
  // Every record equal to the other table's.
  void CopyFrom(const RecordTable& other);
  // Records [0, count) from the other table; the rest as the other table's.
  int32_t HighWater() const { return used_; }
  const DrawingObject* Data() const { return records_; }

 private:
  void extendTo(int32_t i);
  DrawingObject* records_;
  int32_t used_ = 0;
};

extern RecordTable ObjectArray;
extern RecordTable RoutArray;
extern RecordTable SavedObjectArray;
extern RecordTable SavedRoutArray;
extern RecordTable WorkObjectArray;
extern RecordTable UndoObjectArrays[10];
extern RecordTable UndoRoutArrays[10];

// Side arrays, indexed like ObjectArray.
extern uint8_t SelectedFlags[Capacity];
extern uint8_t MarkedFlags[Capacity];
extern uint8_t LastEditFlags[Capacity];
extern uint8_t RedoResultFlags[Capacity];
extern uint8_t InRoutFlags[Capacity];
extern int32_t RoutNumbers[Capacity];
extern uint8_t VisitedFlags[Capacity];
extern uint8_t DrawPending[Capacity];
extern uint8_t PrintPending[Capacity];
extern uint8_t UndoLastEditFlags[10][Capacity];
extern uint8_t UndoInRoutFlags[10][Capacity];
extern int32_t UndoRoutNumbers[10][Capacity];

// Indexed by rout element or output line.
extern int32_t ChainCodes[Capacity];
extern std::string* PassLineBuffer;  // Capacity texts
extern int32_t PassLineDepths[Capacity];

// Fixed texts.
extern const std::string BlankText;  // 89 blanks
extern const std::string VersionText;
extern const std::string ProductKindText;
extern const std::string ProductTitle;
extern std::string ToolWidthName;
extern std::string DepthOfCutPrefix;
