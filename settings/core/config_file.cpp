// config.txt as one table of 36 rows: how each line is read, what it writes
// and the comment that follows the value.
#include "settings/core/config_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "model/core/convcl.h"
#include "settings/core/leading_number.h"

namespace settingsfile {

namespace {

// A selected-unit line is scaled by one of these on read and on write.
constexpr double CmPerInch = convcl::CmPerInch;
constexpr long double InchPerCm = convcl::InchPerCmExtended;

// A line's value in the forms the rules test.
struct LineValue {
  // Filled by Evaluate for integer rows only. Real rows leave it 0.
  int32_t n = 0;        // integer lines
  // Set to 0 when the number is past the float range. Most rules and readers test this field, so
  // -1 is compared as -1.0f.
  float v = 0.0f;       // real lines, narrowed to single precision
  // The double as parsed. It is used by the work-area rows and by FiniteValue.
  double wide = 0.0;    // real lines in double precision (the work area)
  double factor = 1.0;  // 2.54 on a selected-unit line while the unit is the inch
  // The narrowed value in cm: stored as a double product.
  double Cm() const { return double(v) * factor; }
  // The narrowed value in cm, narrowed again (the hold distance and the drill).
  float CmNarrow() const { return factor == 1.0 ? v : float(double(v) * factor); }
};

// Shared by every row's reader in one ReadConfig pass. The references write straight into the
// caller's fields, units and outcome.
struct ReadContext {
  NembrixFields& f;
  UnitFlags& units;
  ConfigReadOutcome& out;
  const LanguageSwitch& language;
  // Set by the work-area rows, so ReadConfig knows which sizes the file gave and converts only the
  // others when the unit changes.
  bool widthRead = false, heightRead = false;
};

enum class Kind { Integer, Real };
enum class Unit { None, Selected };

// One row per line of config.txt, in file order: kLines[i] reads, checks and writes line i + 1.
struct ConfigLine {
  Kind kind;
  Unit unit;
  // Whether the line's number is a value its setting can take: what the
  // configuration window accepts for it, or for a choice one of the choices.
  bool (*accepts)(const LineValue&);
  // The blanks and the comment written after the value.
  const char* comment;
  void (*read)(ReadContext&, const LineValue&);  // nullptr: the line is not read
  // The setting as written, held in cm on selected-unit rows. ValueText converts it to inches when
  // needed.
  double (*value)(const NembrixFields&, const UnitFlags&);
  // True when the line is written as -1: the setting follows the material, is
  // the default, or is the "never" or "set in the controller" value.
  bool (*minusOne)(const NembrixFields&);
};

// Keeps 0 or 1 and maps anything else to the fallback; for example, ZeroOne(7, 1) gives 1.
byte ZeroOne(int32_t n, byte otherwise) { return (n == 0 || n == 1) ? byte(n) : otherwise; }
int32_t ZeroOneInt(int32_t n, int32_t otherwise) { return (n == 0 || n == 1) ? n : otherwise; }
// Inclusive range; for example, InRange(25, 2, 20, 8) gives 8.
int32_t InRange(int32_t n, int32_t lo, int32_t hi, int32_t otherwise) { return (n >= lo && n <= hi) ? n : otherwise; }
// Any negative rate, not only -1, becomes -1: set in the controller.
double Rate(const LineValue& x) { return x.v >= 0 ? x.Cm() : -1.0; }
// Compared in single precision: 1.6 gives 1.0, while 0.5 and 1.5 are kept.
double Coefficient(const LineValue& x) { return (x.v >= 0.5f && x.v <= 1.5f) ? double(x.v) : 1.0; }
bool Negative(double v) { return v < 0; }

// Inclusive bounds on the integer value; for example, Choice<1, 2> refuses 0 and 3.
template <int32_t lo, int32_t hi>
bool Choice(const LineValue& x) { return x.n >= lo && x.n <= hi; }
bool AnyValue(const LineValue&) { return true; }
// A real line's value is held in single precision.
bool FiniteValue(const LineValue& x) { return std::isfinite(float(x.wide)); }
// FiniteValue tests the float, so 1e39, finite as a double but infinite as a float, is refused
// here as well.
bool NonNegative(const LineValue& x) { return FiniteValue(x) && x.v >= 0; }
// A length or a rate, or -1: linked to the material, or set in the controller.
bool LengthOrMinusOne(const LineValue& x) { return NonNegative(x) || x.v == -1.0f; }
// Accepts -1, or 0 up to but not including 10.
bool ToleranceValue(const LineValue& x) { return FiniteValue(x) && (x.v == -1.0f || (x.v >= 0 && x.v < 10)); }
// The limit is tested in cm. With inches selected, 0.99 passes (about 2.51 cm) and 1 fails, since
// 2.54 is not below 2.54.
bool HoldValue(const LineValue& x) { return FiniteValue(x) && (x.v == -1.0f || (x.v >= 0 && x.CmNarrow() < 2.54)); }
// The drill the window takes in either unit: 0.0025 to 26 cm.
bool DrillValue(const LineValue& x) { return FiniteValue(x) && x.CmNarrow() >= 0.0025f && x.CmNarrow() <= 26.0f; }
// The spindle bounds match the window's, both inclusive.
bool SpindleValue(const LineValue& x) { return x.n >= -1000000 && x.n <= 1000000; }
// Zero and negatives are refused.
bool AtLeastOne(const LineValue& x) { return x.n >= 1; }
// The work area is held in double precision, up to what the window takes.
bool WorkSize(const LineValue& x) { return x.wide == -1.0 || (x.wide > 0 && x.wide <= 1e300); }

// Reads the drill in cm, snaps near-standard sizes to the two fixed choices and records which
// choice the window shows.
void ReadDrill(ReadContext& c, const LineValue& x) {
  float d = x.CmNarrow();
  // Outside 0.00254 to 25.4 cm the line is ignored and the drill in force is kept.
  if (d < 0.00254 || d > 25.4) return;
  // Within 0.0001 cm of a standard size the exact value is stored. With inches selected, 0.125
  // gives 0.3175 cm and Small, and 0.1875 gives 0.47625 cm and Large.
  if (std::fabs(d - 0.3175) < 0.0001) {
    c.f.DrillDiameter = 0.3175;
    c.out.Drill = DrillChoice::Small;
  } else if (std::fabs(d - 0.47625) < 0.0001) {
    c.f.DrillDiameter = 0.47625;
    c.out.Drill = DrillChoice::Large;
  } else {
    c.f.DrillDiameter = d;
    c.out.Drill = DrillChoice::Custom;
  }
  // The pen width is recomputed from every drill that is read.
  c.f.RoutPenWidth = RoutPenWidthForDrill(c.f.DrillDiameter);
}

// -1 is the documented "never" of the tolerance and the hold distance; any
// other negative value is refused and the setting kept.
void ReadTolerance(ReadContext& c, const LineValue& x) {
  // The value is compared as a float. A value of 10 or more, or a negative other than -1, leaves
  // the tolerance as it was.
  if (x.v == -1.0f) c.f.ContinuousRoutingTolerance = -1.0;
  else if (x.v >= 0 && x.v < 10) c.f.ContinuousRoutingTolerance = x.v;
}

void ReadHoldDistance(ReadContext& c, const LineValue& x) {
  // The distance is stored in cm, narrowed to float. Values whose cm figure is 2.54 or more are
  // ignored.
  if (x.v == -1.0f) c.f.HoldZDistance = -1.0;
  else if (x.v >= 0 && x.CmNarrow() < 2.54) c.f.HoldZDistance = x.CmNarrow();
}

// clang-format off
const ConfigLine kLines[ConfigLineCount] = {
  /* 0 */ {Kind::Integer, Unit::None, Choice<0, 2>, "         //language selection : 0=english     , 1=french        , 2=spanish",
    [](ReadContext& c, const LineValue& x) { if (x.n >= 0 && x.n <= 2 && c.language) c.language(x.n); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.LanguageIndex); }, nullptr},
  /* 1 */ {Kind::Integer, Unit::None, Choice<0, 1>, "         //units selection    : 0=metric(cm)  , 1=imperial(in)",
    [](ReadContext& c, const LineValue& x) {
      if (x.n == 0) c.units = {1, 0};
      else if (x.n == 1) c.units = {0, 1};
    },
    [](const NembrixFields&, const UnitFlags& u) { return u.Imperial() ? 1.0 : 0.0; }, nullptr},
  /* 2 */ {Kind::Real, Unit::None, ToleranceValue, "       //tolerance in degres for continuous routing of adjacent object (note : enter -1 for no continuous routing)",
    ReadTolerance,
    [](const NembrixFields& f, const UnitFlags&) { return f.ContinuousRoutingTolerance; },
    [](const NembrixFields& f) { return Negative(f.ContinuousRoutingTolerance); }},
  /* 3 */ {Kind::Real, Unit::Selected, HoldValue, "      //maximum distance between two rout objects for holding z-axis at next cutting depth (note value in selected unit, -1 for not holding z axis)",
    ReadHoldDistance,
    [](const NembrixFields& f, const UnitFlags&) { return f.HoldZDistance; },
    [](const NembrixFields& f) { return Negative(f.HoldZDistance); }},
  /* 4 */ {Kind::Real, Unit::Selected, DrillValue, "      //drill diameter in selected unit, size 1 ,2 , custom: 0.3175cm or 0.125\", 0.47625cm or 0.1875\", custom cm or in",
    ReadDrill,
    [](const NembrixFields& f, const UnitFlags&) { return f.DrillDiameter; }, nullptr},
  /* 5 */ {Kind::Real, Unit::Selected, LengthOrMinusOne, "       //depth of single cut, -1 to use depth of single cut linked to material",
    [](ReadContext& c, const LineValue& x) {
      // Any negative value links the depth to the material and leaves the stored depth as it was.
      if (x.v < 0) { c.f.LinkSingleCutToMaterial = 1; return; }
      c.f.DepthOfSingleCut = x.Cm();
      // A fixed depth per pass overwrites every material's single-cut depth with the same cm
      // value.
      std::fill(std::begin(c.f.MaterialSingleCutDepths), std::end(c.f.MaterialSingleCutDepths), x.Cm());
      c.f.LinkSingleCutToMaterial = 0;
    },
    [](const NembrixFields& f, const UnitFlags&) { return f.DepthOfSingleCut; },
    [](const NembrixFields& f) { return f.LinkSingleCutToMaterial != 0; }},
  /* 6 */ {Kind::Real, Unit::Selected, LengthOrMinusOne, "       //depth of cut, -1 to use depth of cut linked to material",
    [](ReadContext& c, const LineValue& x) {
      // Links the same way as the depth per pass, but no material table is changed. CustomDepth
      // tells the caller a fixed depth was read.
      if (x.v < 0) { c.f.LinkDepthToMaterial = 1; return; }
      c.f.DepthOfCut = x.Cm();
      c.f.LinkDepthToMaterial = 0;
      c.out.CustomDepth = true;
    },
    [](const NembrixFields& f, const UnitFlags&) { return f.DepthOfCut; },
    [](const NembrixFields& f) { return f.LinkDepthToMaterial != 0; }},
  /* 7 */ {Kind::Real, Unit::Selected, FiniteValue, "      //clearance to material in selected unit (used during g-code export)",
    [](ReadContext& c, const LineValue& x) { c.f.Clearance = x.v >= 0 ? x.Cm() : 0.0; },
    [](const NembrixFields& f, const UnitFlags&) { return f.Clearance; }, nullptr},
  /* 8 */ {Kind::Integer, Unit::None, Choice<1, 2>, "         //1st rout location (used during g-code export) : 1=Machine Home (x=0,y=0) Location, 2=Nembrix Rout XY Location",
    [](ReadContext& c, const LineValue& x) { c.f.FirstRoutLocation = x.n == 1 ? 1 : 3; },
    [](const NembrixFields& f, const UnitFlags&) { return f.FirstRoutLocation == 1 ? 1.0 : 2.0; }, nullptr},
  /* 9 */ {Kind::Real, Unit::Selected, LengthOrMinusOne, "      //Rapid Move Rate in selected unit/min (-1 use Rapid Move Rate Defined in Machine Controller)",
    [](ReadContext& c, const LineValue& x) { c.f.RapidMoveRate = Rate(x); },
    [](const NembrixFields& f, const UnitFlags&) { return f.RapidMoveRate; },
    [](const NembrixFields& f) { return Negative(f.RapidMoveRate); }},
  /* 10 */ {Kind::Real, Unit::Selected, LengthOrMinusOne, "      //Cutting Move Rate in selected unit/min (-1 use Cutting Move Rate Defined in Machine Controller)",
    [](ReadContext& c, const LineValue& x) { c.f.CuttingMoveRate = Rate(x); },
    [](const NembrixFields& f, const UnitFlags&) { return f.CuttingMoveRate; },
    [](const NembrixFields& f) { return Negative(f.CuttingMoveRate); }},
  /* 11 */ {Kind::Real, Unit::Selected, LengthOrMinusOne, "      //down Cut Rate in selected unit/min (-1 use Down Cut Rate Defined in Machine Controller)",
    [](ReadContext& c, const LineValue& x) { c.f.DownCutRate = Rate(x); },
    [](const NembrixFields& f, const UnitFlags&) { return f.DownCutRate; },
    [](const NembrixFields& f) { return Negative(f.DownCutRate); }},
  /* 12 */ {Kind::Integer, Unit::None, Choice<0, 1>, "         //Invert x with y axis when generating g-code (0=xy axis \"same as Nembrix\", 1=x is inverted with y \"right hand axis system\")",
    [](ReadContext& c, const LineValue& x) { c.f.InvertXY = ZeroOneInt(x.n, 0); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.InvertXY); }, nullptr},
  /* 13 */ {Kind::Integer, Unit::None, Choice<0, 1>, "         //Issue feed rate Fx.xx command (0=feed rate is never issued \"feed rate is determined by controller, 1=issue feed rate for G00, G01, G02, and G03 commands)",
    [](ReadContext& c, const LineValue& x) { c.f.IssueFeedRate = ZeroOneInt(x.n, 0); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.IssueFeedRate); }, nullptr},
  /* 14 */ {Kind::Integer, Unit::None, Choice<0, 1>, "         //Issue g-code exact path (G61) and path blending (G64) commands (0=G61 and G64 commands are never issued, 1=G61 and G64 commands are issued)",
    [](ReadContext& c, const LineValue& x) { c.f.IssueG61G64 = ZeroOneInt(x.n, 0); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.IssueG61G64); }, nullptr},
  /* 15 */ {Kind::Integer, Unit::None, Choice<0, 1>, "         //g-code group 01 command style for g-code generation (0=g-code command for group 01 are : G00 , G01 , G02 , G03 | 1=g-code command for group 01 are : G0 , G1 , G2 , G3)",
    [](ReadContext& c, const LineValue& x) { c.f.ShortGCodeStyle = ZeroOneInt(x.n, 0); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.ShortGCodeStyle); }, nullptr},
  /* 16 */ {Kind::Integer, Unit::None, Choice<0, 1>, "         //Cutting Tool z-axis Origin Definition for g-code export (0=Cutting Tool z-axis origin is defined at the Clearance Height | 1=Cutting Tool z-axis origin is defined at the Work Surface)",
    [](ReadContext& c, const LineValue& x) { c.f.ZOriginAtSurface = ZeroOneInt(x.n, 0); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.ZOriginAtSurface); }, nullptr},
  /* 17 */ {Kind::Integer, Unit::None, Choice<0, 1>, "         //issue g-code line number (e.g. N100) before g-code command (0=g-code line number is not issued | 1=g-code line number is issued)",
    [](ReadContext& c, const LineValue& x) { c.f.IssueLineNumbers = ZeroOne(x.n, 1); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.IssueLineNumbers); }, nullptr},
  /* 18 */ {Kind::Integer, Unit::None, SpindleValue, "      //cnc lathe spindle rpm",
    [](ReadContext& c, const LineValue& x) { c.f.SpindleRpm = x.n; },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.SpindleRpm); }, nullptr},
  /* 19 */ {Kind::Integer, Unit::None, Choice<0, 1>, "         //issue feed rate on same g-code block line (0=feed rate is issued on distinct g-code line | 1=feed rate is issued on same g-code block line)",
    [](ReadContext& c, const LineValue& x) { c.f.FeedOnSameLine = ZeroOne(x.n, 0); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.FeedOnSameLine); }, nullptr},
  /* 20 */ {Kind::Integer, Unit::None, AnyValue, "         //reserved for g-code", nullptr,
    [](const NembrixFields&, const UnitFlags&) { return 0.0; }, nullptr},
  /* 21 */ {Kind::Integer, Unit::None, Choice<0, 1>, "         //perform peck drilling operation (0=do not perform peck drilling operation (default) | 1=perform peck drilling operation)",
    [](ReadContext& c, const LineValue& x) { c.f.PeckDrilling = ZeroOne(x.n, 0); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.PeckDrilling); }, nullptr},
  /* 22 */ {Kind::Real, Unit::None, NonNegative, "       //delta degree increment used when transforming a .dxf ellipse object into a sequence of Nembrix lines (decreasing this parameter will result in the creation of a large number of Nembrix line elements)",
    [](ReadContext& c, const LineValue& x) { c.f.EllipseDeltaDegrees = x.v >= 0 ? double(std::max(x.v, 0.1f)) : 5.0; },
    [](const NembrixFields& f, const UnitFlags&) { return f.EllipseDeltaDegrees; }, nullptr},
  /* 23 */ {Kind::Integer, Unit::None, AtLeastOne, "        //mouse middle button scroll increment (lower value=finner motion of the mouse middle wheel for scrolling up and down)",
    [](ReadContext& c, const LineValue& x) { c.f.WheelScrollIncrement = x.n > 0 ? std::min(x.n, 100) : 10; },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.WheelScrollIncrement); }, nullptr},
  /* 24 */ {Kind::Integer, Unit::None, Choice<0, 4>, "         //print color : 0=default nembrix color , 1=black, 2=red , 3=green , 4=blue",
    [](ReadContext& c, const LineValue& x) { c.f.PrintColor = InRange(x.n, 0, 4, 0); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.PrintColor); }, nullptr},
  /* 25 */ {Kind::Integer, Unit::None, AtLeastOne, "       //parabola objects export delta x increment used during exporting to .dxf (decreasing this parameter will result in the creation of a large number of line elements) 200 is about 1mm or 0.04in increment",
    [](ReadContext& c, const LineValue& x) { c.f.ParabolaDeltaX = x.n > 0 ? std::max(x.n, 10) : 100; },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.ParabolaDeltaX); }, nullptr},
  /* 26 */ {Kind::Real, Unit::None, FiniteValue, "       //trace width coefficient for displaying routed objects on the canvas : value=0.5 to 1.5 (1.0 is default) note : measure the routed object line thickness on the screen than adjust this number",
    [](ReadContext& c, const LineValue& x) { c.f.CanvasTraceWidthCoefficient = Coefficient(x); },
    [](const NembrixFields& f, const UnitFlags&) { return f.CanvasTraceWidthCoefficient; }, nullptr},
  /* 27 */ {Kind::Real, Unit::None, FiniteValue, "       //trace width coefficient for printing routed objects on paper : value=0.5 to 1.5 (1.0 is default)        note : measure the routed object line thickness on printed paper than adjust this number",
    [](ReadContext& c, const LineValue& x) { c.f.PrintTraceWidthCoefficient = Coefficient(x); },
    [](const NembrixFields& f, const UnitFlags&) { return f.PrintTraceWidthCoefficient; }, nullptr},
  /* 28 */ {Kind::Integer, Unit::None, AnyValue, "         //arrow lenght in pixel when \"Display Routing Arrow\" (value=2 to 20)",
    [](ReadContext& c, const LineValue& x) { c.f.ArrowLength = InRange(x.n, 2, 20, 8); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.ArrowLength); }, nullptr},
  /* 29 */ {Kind::Real, Unit::None, WorkSize, "        //work area width in selected units (-1 to use default work area width)",
    [](ReadContext& c, const LineValue& x) {
      // A positive width turns the default off and is stored as written, in the selected unit with
      // no conversion. -1 keeps the default and leaves the width to ReadConfig's unit conversion.
      c.f.DefaultWorkWidth = x.wide > 0 ? 0 : 1;
      if (x.wide > 0) c.f.WorkWidth = x.wide;
      c.widthRead = x.wide > 0;
    },
    [](const NembrixFields& f, const UnitFlags&) { return f.WorkWidth; },
    [](const NembrixFields& f) { return f.DefaultWorkWidth != 0; }},
  /* 30 */ {Kind::Real, Unit::None, WorkSize, "        //work area height in selected units (-1 to use default work area height)",
    [](ReadContext& c, const LineValue& x) {
      // The height follows the same rule as the width.
      c.f.DefaultWorkHeight = x.wide > 0 ? 0 : 1;
      if (x.wide > 0) c.f.WorkHeight = x.wide;
      c.heightRead = x.wide > 0;
    },
    [](const NembrixFields& f, const UnitFlags&) { return f.WorkHeight; },
    [](const NembrixFields& f) { return f.DefaultWorkHeight != 0; }},
  /* 31 */ {Kind::Integer, Unit::None, Choice<0, 1>, "         //print file name at bottom of page  : 0=no , 1=yes",
    [](ReadContext& c, const LineValue& x) { c.f.PrintFileName = x.n == 0 ? 0 : 1; },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.PrintFileName); }, nullptr},
  /* 32 */ {Kind::Integer, Unit::None, Choice<0, 5>, "         //canvas drawing color : 0=default nembrix color , 1=black, 2=red , 3=green , 4=blue, 5=white",
    [](ReadContext& c, const LineValue& x) { c.f.CanvasDrawingColor = InRange(x.n, 0, 5, 0); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.CanvasDrawingColor); }, nullptr},
  /* 33 */ {Kind::Integer, Unit::None, Choice<0, 3>, "         //canvas background color : 0=default nembrix color , 1=white, 2=black, 3=Light Gray",
    [](ReadContext& c, const LineValue& x) { c.f.CanvasBackgroundColor = InRange(x.n, 0, 3, 0); },
    [](const NembrixFields& f, const UnitFlags&) { return double(f.CanvasBackgroundColor); }, nullptr},
  /* 34 */ {Kind::Real, Unit::Selected, LengthOrMinusOne, "       //depth of single cut finish, -1 to use depth of single cut finish linked to material",
    [](ReadContext& c, const LineValue& x) {
      // A negative value links the finish depth per pass to the material. Otherwise the value is
      // stored in cm and unlinked, and no material table is touched.
      if (x.v < 0) { c.f.LinkSingleCutFinishToMaterial = 1; return; }
      c.f.DepthOfSingleCutFinish = x.Cm();
      c.f.LinkSingleCutFinishToMaterial = 0;
    },
    [](const NembrixFields& f, const UnitFlags&) { return f.DepthOfSingleCutFinish; },
    [](const NembrixFields& f) { return f.LinkSingleCutFinishToMaterial != 0; }},
  /* 35 */ {Kind::Real, Unit::Selected, LengthOrMinusOne, "       //depth of cut, -1 to use depth of cut finish linked to material",
    [](ReadContext& c, const LineValue& x) {
      // The finish depth follows the same rule; the stored value is in cm.
      if (x.v < 0) { c.f.LinkFinishDepthToMaterial = 1; return; }
      c.f.FinishDepthOfCut = x.Cm();
      c.f.LinkFinishDepthToMaterial = 0;
    },
    [](const NembrixFields& f, const UnitFlags&) { return f.FinishDepthOfCut; },
    [](const NembrixFields& f) { return f.LinkFinishDepthToMaterial != 0; }},
};
// clang-format on

LineValue Evaluate(const ConfigLine& row, const std::string& text, const UnitFlags& units) {
  // A fresh value for each line: integer rows fill only n, and real rows fill only wide and v.
  LineValue x;
  if (row.kind == Kind::Integer) {
    x.n = LeadingInteger(text);
  } else {
    x.wide = LeadingReal(text);
    // For example, 1e300 is infinite as a float and ends as 0 in v, while wide keeps 1e300 for the
    // work-area rows.
    x.v = float(x.wide);
    // A value past the single-precision range is no usable number.
    if (!std::isfinite(x.v)) x.v = 0.0f;
  }
  if (row.unit == Unit::Selected && units.Imperial()) x.factor = CmPerInch;
  return x;
}

// Fixed-point with six decimals, formed from a long double; for example, 12.5 gives "12.500000".
std::string Fixed6(long double v) {
  // Room for every double: the largest has 309 digits before the point.
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
  if (ec == std::errc() && end - buf <= 40) return std::string(buf, end);
  // Past 10^33 that form would not fit a line the reader takes whole (a work
  // width of 1e300, which the window takes, was written as 0): the shortest
  // text that reads back as the same number instead.
  auto [shortEnd, shortEc] = std::to_chars(buf, buf + sizeof buf, double(v));
  // If even the shortest form fails, the line carries "0.000000".
  return shortEc == std::errc() ? std::string(buf, shortEnd) : std::string("0.000000");
}

// Builds one line's value text from the row's kind, unit and minus-one rule.
std::string ValueText(const ConfigLine& row, const NembrixFields& f, const UnitFlags& units) {
  // Linked, default, never and in-controller settings are written as -1 whatever the field holds:
  // "-1.000000" on real rows and "-1" on integer rows.
  if (row.minusOne && row.minusOne(f)) return row.kind == Kind::Real ? "-1.000000" : "-1";
  double v = row.value(f, units);
  // On integer rows the cast to long long truncates toward zero.
  if (row.kind == Kind::Integer) return std::to_string(static_cast<long long>(v));
  // With inches selected, selected-unit rows are written in inches, the product formed in long
  // double. The reader then scales them back by the 2.54 factor.
  if (row.unit == Unit::Selected && units.Imperial()) return Fixed6(static_cast<long double>(v) * InchPerCm);
  return Fixed6(v);
}

// What a line holds before its comment, without the blanks around it.
std::string ValueTextOf(std::string_view line) {
  // For example, "  0.5   //depth" gives "0.5". A line of blanks, or one holding only a comment,
  // gives an empty text.
  line = line.substr(0, line.find("//"));
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  return std::string(line.substr(first, line.find_last_not_of(" \t") + 1 - first));
}

}  // namespace

// Reads the lines in table order onto the given fields and units. Lines past the 36 rows are
// ignored, and settings whose lines are missing stay untouched.
ConfigReadOutcome ReadConfig(const std::vector<std::string>& lines, NembrixFields& fields, UnitFlags& units,
                             const LanguageSwitch& language) {
  ConfigReadOutcome out;
  const UnitFlags startUnits = units;
  ReadContext c{fields, units, out, language};
  // Reads only as many lines as the file has, up to the table's count. LinesRead reports how many
  // were read.
  int count = std::min<int>(int(lines.size()), ConfigLineCount);
  for (int i = 0; i < count; ++i) {
    const ConfigLine& row = kLines[i];
    if (row.read) row.read(c, Evaluate(row, lines[i], units));
  }
  out.LinesRead = count;
  // A work size the file does not give stays the default area, held in the
  // unit the file chose.
  if (startUnits.Imperial() != units.Imperial()) {
    long double k = units.Imperial() ? InchPerCm : CmPerInch;
    if (!c.widthRead) fields.WorkWidth = double(fields.WorkWidth * k);
    if (!c.heightRead) fields.WorkHeight = double(fields.WorkHeight * k);
  }
  return out;
}

ConfigReadOutcome ReadConfigText(const std::string& text, NembrixFields& fields, UnitFlags& units,
                                 const LanguageSwitch& language) {
  std::istringstream in(text);
  // Splits the text with ReadTextLines, given the table's line count and line length, then reads
  // it as ReadConfig does.
  return ReadConfig(ReadTextLines(in, ConfigLineCount, ConfigLineLength), fields, units, language);
}

// Finds the first line the reader cannot use as written: no number, a number that does not fit,
// text other than a comment after it, or a value the row refuses. A default LineProblem means
// every read line is usable.
LineProblem FirstUnusableLine(const std::vector<std::string>& lines) {
  const int count = std::min<int>(int(lines.size()), ConfigLineCount);
  // The selected unit as the reader holds it once the unit line is read.
  UnitFlags units;
  for (int i = 0; i < count; ++i) {
    const ConfigLine& row = kLines[i];
    // Rows with no reader are not checked, so any text on the reserved line passes.
    if (!row.read) continue;
    const std::string& line = lines[i];
    // Each line is scanned with the same kind of parse its reader uses.
    const LeadingScan scan = row.kind == Kind::Integer ? ScanLeadingInteger(line) : ScanLeadingReal(line);
    ValueFault fault = ValueFault::None;
    if (!scan.Number) fault = ValueFault::NoNumber;
    else if (!scan.Fits || !scan.OnlyCommentAfter || !row.accepts(Evaluate(row, line, units)))
      fault = ValueFault::Unusable;
    // The line number is 1-based and comes with the value text before its comment.
    if (fault != ValueFault::None) return {i + 1, fault, ValueTextOf(line)};
    if (i == 1) units = LeadingInteger(line) == 1 ? UnitFlags{0, 1} : UnitFlags{1, 0};
  }
  return {};
}

// Writes all 36 rows in order. Each row is its value text followed by its blanks and comment,
// ended by CRLF.
std::string WriteConfigText(const NembrixFields& fields, const UnitFlags& units) {
  std::string text;
  for (const ConfigLine& row : kLines) {
    text += ValueText(row, fields, units);
    text += row.comment;
    text += "\r\n";
  }
  return text;
}

int32_t RoutPenWidthForDrill(double drillCm) {
  // Worked example: 0.3175 cm gives p of about 6.36, which rounds to 6 and is made odd as 5.
  // 0.47625 cm gives about 9.54, which rounds to 10 and becomes 9.
  long double p = static_cast<long double>(drillCm) * 3.14960629921259838105L * 6.3611730386L;
  // Far past any drill: the widest pen the screen can use.
  if (!std::isfinite(p) || p > 1000.0L) p = 1000.0L;
  long long n = std::llroundl(p);
  // Even widths go down by one, so every result is odd. A rounding to 0 becomes -1 and is raised
  // to 1 on return.
  if (n % 2 == 0) n -= 1;
  // Even the smallest drill is drawn at least one pixel wide.
  return int32_t(std::max(n, 1LL));
}

}  // namespace settingsfile
