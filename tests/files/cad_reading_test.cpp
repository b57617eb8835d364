// The open reads a drawing file in one pass when it is in the writer's own
// form and falls back to the careful two passes (checksum, then parse) for
// anything else. Guards against the one pass reading any text differently
// from the careful reading: another record, value, sign of zero, link, error
// or failing line, or leftovers of an earlier reading in a kept result.
#include <string>
#include <vector>

#include "files/core/cad_format.h"
#include "files/core/cad_reader_detail.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

using cadfile::CadDrawing;
using cadfile::CadError;
using cadfile::CadReadResult;

DrawingObject Rec(int32_t type) {
  DrawingObject r = BlankRecord;
  r.Type = type;
  return r;
}

// Every record kind, a negative zero, the extremes of a whole field, a link
// outside the routs and an unrouted object.
CadDrawing EveryKind() {
  DrawingObject point = Rec(Point);
  point.X1 = -14400, point.Y1 = 2147483647, point.ThreadType = 7, point.DrillDiameter = 0.47625, point.Depth = -0.0;
  DrawingObject line = Rec(Line);
  line.X1 = -2147483647 - 1, line.Y1 = 3, line.X2 = 5669, line.Y2 = -5, line.DrillDiameter = 0.1;
  DrawingObject arc = Rec(Circle);
  arc.X3 = 1000, arc.Y3 = 2000, arc.X1 = 1500, arc.Y1 = 2000, arc.X2 = 1000, arc.Y2 = 2500, arc.Radius = 500;
  arc.EndAngle = 324000, arc.Depth = 0.635;
  DrawingObject parabola = Rec(Spline);
  parabola.X1 = -100, parabola.Y1 = 50, parabola.X2 = 100, parabola.Y2 = 50;
  parabola.CoefA = 0.005, parabola.CoefB = -0.125, parabola.CoefC = 3.0517578125e-05;
  DrawingObject rotated = parabola;
  rotated.Type = RotatedSpline, rotated.Radius = 162000, rotated.StartAngle = -300, rotated.EndAngle = 400;
  rotated.CoefA = -7.25;
  CadDrawing d;
  d.Header = {1, 1.2, 12, 58.7, 38.4, 1, cadfile::FileVersionStamp, 42};
  d.Objects = {point, line, arc, parabola, rotated, line};
  d.Routs = {rotated, point, line};
  d.Links = {1, 2, -1, -1, 0, -1};
  return d;
}

std::string Written(const CadDrawing& d) {
  std::string text;
  bool withChecksum = false;
  EXPECT_EQ(cadfile::FormatCadFile(d, text, withChecksum), CadError::None);
  return text;
}

// The text up to and with the end marker's line.
std::string Body(const std::string& text) {
  const std::string marker = "9999999 \r\n";
  return text.substr(0, text.rfind(marker) + marker.size());
}

// A body with the checksum it sums to, so an edit reaches the parse.
std::string Summed(const std::string& body) { return body + std::to_string(cadfile::CadChecksum(body)); }

std::string Replace(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

// What the careful reading gives: the checksum, then the parse.
CadReadResult Careful(const std::string& text, const cadfile::CadReadOptions& options) {
  if (cadfile::VerifyCadText(text)) return cadfile::ParseCadText(text, options);
  CadReadResult r;
  r.Error = CadError::BadChecksum;
  return r;
}

// Records equal by their own equality and written alike (which tells the
// signs of zero apart).
void ExpectSameRecords(const std::vector<DrawingObject>& a, const std::vector<DrawingObject>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i], b[i]) << "record " << i;
    EXPECT_EQ(cadfile::FormatCadRecord(a[i]), cadfile::FormatCadRecord(b[i])) << "record " << i;
  }
}

void ExpectSameReading(const CadReadResult& a, const CadReadResult& b) {
  EXPECT_EQ(a.Error, b.Error);
  EXPECT_EQ(a.Line, b.Line);
  EXPECT_EQ(cadfile::FormatCadHeader(a.Drawing.Header), cadfile::FormatCadHeader(b.Drawing.Header));
  ExpectSameRecords(a.Drawing.Objects, b.Drawing.Objects);
  ExpectSameRecords(a.Drawing.Routs, b.Drawing.Routs);
  EXPECT_EQ(a.Drawing.Links, b.Drawing.Links);
}

struct Case {
  const char* what;
  std::string text;
};

// The writer's text of `text`, and texts that differ from it in one way each.
std::vector<Case> Cases(const std::string& text) {
  const std::string body = Body(text);
  const std::string point = "6 -14400 2147483647 0.476250 -0.000000 7";
  const std::string line = "3 -2147483648 3 5669 -5 0.100000 0.400000";
  return {
      {"as written", text},
      {"LF line breaks", Summed(ReplaceAll(body, "\r\n", "\n"))},
      {"no line break after the checksum, then more text", text + "\r\nmore"},
      {"two blanks between numbers", Summed(Replace(body, "3 5669", "3  5669"))},
      {"a tab between numbers", Summed(Replace(body, "3 5669", "3\t5669"))},
      {"a blank before the kind", Summed(Replace(body, "\r\n" + line, "\r\n " + line))},
      {"a return inside a line", Summed(Replace(body, "3 5669", "3\r5669"))},
      {"an empty line among the objects", Summed(Replace(body, "\r\n" + line, "\r\n\r\n" + line))},
      {"an empty line among the links", Summed(Replace(body, "\r\n0 \r\n", "\r\n\r\n0 \r\n"))},
      {"a plus sign", Summed(Replace(body, "3 5669", "3 +5669"))},
      {"an exponent", Summed(Replace(body, "3 5669", "3 5.669e3"))},
      {"a point in a whole field", Summed(Replace(body, "3 5669", "3 5669.0"))},
      {"a point and no decimals", Summed(Replace(body, "0.100000", "0."))},
      {"no digit before the point", Summed(Replace(body, "0.100000", ".1"))},
      {"more than 19 digits", Summed(Replace(body, "0.100000", "0.100000000000000000000000001"))},
      {"a whole field past 32 bits", Summed(Replace(body, "3 5669", "3 2147483648"))},
      {"a whole field of 19 digits", Summed(Replace(body, "3 5669", "3 1234567890123456789"))},
      {"a field missing", Summed(Replace(body, line, "3 -2147483648 3 5669 -5 0.100000"))},
      {"a field more", Summed(Replace(body, line, line + " 12"))},
      {"a line of no kind", Summed(Replace(body, "\r\n" + line, "\r\n7 1 2 3\r\n" + line))},
      {"a kind with a leading zero", Summed(Replace(body, line, "0" + line))},
      {"a negative kind", Summed(Replace(body, line, "-" + line))},
      {"a fractional kind", Summed(Replace(body, line, "3.5" + line.substr(1)))},
      {"the end marker as a coordinate", Summed(Replace(body, "3 5669", "3 9999999"))},
      {"the end marker as a depth", Summed(Replace(body, "0.100000", "9999999.000000"))},
      {"the end marker as a kind among the objects", Summed(Replace(body, line, "9999999 1 2"))},
      {"a link past the objects", Summed(Replace(body, "\r\n9999999", "\r\n1 \r\n9999999"))},
      {"a link out of the rout range", Summed(Replace(body, "\r\n0 \r\n", "\r\n123456789 \r\n"))},
      {"a link of many digits", Summed(Replace(body, "\r\n0 \r\n", "\r\n1234567890123456789012 \r\n"))},
      {"numbers after the end marker", Summed(Replace(body, "9999999 \r\n", "9999999 5 6\r\n"))},
      {"a negative zero kind", Summed(Replace(body, point, "-" + point))},
      {"a header of no size", Summed(Replace(body, "58.700000", "0.000000"))},
      {"a word on the second line", Summed(Replace(body, "1111111", "objects"))},
      {"numbers on the second line", Summed(Replace(body, "1111111 ", "1111111 5 7"))},
      {"a checksum off by one", body + std::to_string(cadfile::CadChecksum(body) + 1)},
      {"no checksum", body},
      {"a checksum past 64 bits", body + "99999999999999999999"},
      {"a checksum after a blank", body + " " + std::to_string(cadfile::CadChecksum(body))},
      {"cut short before the end marker", body.substr(0, body.size() / 2)},
      {"empty", ""},
  };
}

TEST(CadReadingTest, OnePassReadsWhatTheCarefulReadingReads) {
  const std::string text = Written(EveryKind());
  CadReadResult kept;
  for (const Case& c : Cases(text)) {
    for (bool header : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (header ? "" : ", header unread"));
      const cadfile::CadReadOptions options{.ReadHeader = header};
      // A result kept from reading the whole drawing first reads the same.
      cadfile::ReadCadText(text, options, kept);
      cadfile::ReadCadText(c.text, options, kept);
      ExpectSameReading(kept, Careful(c.text, options));
      ExpectSameReading(cadfile::ReadCadText(c.text, options), Careful(c.text, options));
    }
  }
  // The second line read as a body line, as a caller may ask.
  const cadfile::CadReadOptions secondLineRead{.SkipSecondLine = false};
  ExpectSameReading(cadfile::ReadCadText(text, secondLineRead), Careful(text, secondLineRead));
}

// The writer's own text takes the one pass (so the test above compares the
// two readings, and the open writes no text-sized memory twice).
TEST(CadReadingTest, TheWritersOwnTextIsReadInOnePass) {
  CadReadResult r;
  const std::string text = Written(EveryKind());
  EXPECT_TRUE(cadfile::detail::ReadWrittenCadText(text, {}, r));
  EXPECT_TRUE(cadfile::detail::ReadWrittenCadText(ReplaceAll(text, "\r\n", "\n"), {}, r));
  EXPECT_EQ(r.Drawing.Objects.size(), 6u);
  EXPECT_FALSE(cadfile::detail::ReadWrittenCadText(Replace(text, "3 5669", "3  5669"), {}, r));
}

// A text read in shares at the same time reads as when read whole, wherever
// the shares are cut: between the sections, beside a marker, the end marker or
// a faulty line, and with shares that hold no line. Guards against a share
// read in the wrong section, a record taken twice or skipped, a sum added out
// of order, a fault after the end marker refusing the text.
TEST(CadReadingTest, ATextReadInSharesReadsAsWhole) {
  const std::string small = Written(EveryKind());
  CadDrawing many = EveryKind();
  for (int k = 0; k < 40; ++k) {
    DrawingObject r = many.Objects[size_t(k % 5)];
    r.X1 += k;
    many.Objects.push_back(r);
    many.Links.push_back(k % 3 == 0 ? k % 4 : -1);
    if (k % 2) many.Routs.push_back(r);
  }
  for (const std::string& text : {small, Written(many)}) {
    std::vector<Case> cases = Cases(text);
    cases.push_back({"text after the checksum that does not parse", text + "\r\n1 2  3\r\nx"});
    for (const Case& c : cases) {
      for (bool header : {true, false}) {
        const cadfile::CadReadOptions options{.ReadHeader = header};
        CadReadResult whole;
        const bool onePass = cadfile::detail::ReadWrittenCadText(c.text, options, whole, 1);
        const CadReadResult careful = onePass ? Careful(c.text, options) : CadReadResult();
        if (&c == &cases.front()) {
          EXPECT_TRUE(onePass) << "the writer's own text";
        }
        for (int parts : {2, 3, 5, 16, 40}) {
          SCOPED_TRACE(std::string(c.what) + (header ? "" : ", header unread") + ", " + std::to_string(parts) +
                       " shares");
          CadReadResult shared;
          ASSERT_EQ(cadfile::detail::ReadWrittenCadText(c.text, options, shared, parts), onePass);
          if (onePass) ExpectSameReading(shared, careful);
        }
      }
    }
  }
}

// Tables filled to capacity are read in shares; one record more in either
// refuses the one pass, and the careful reading says why. Guards against the
// records of a share taken as one run past a table's capacity.
TEST(CadReadingTest, TablesFullToCapacityReadInSharesAndOneMoreDoesNot) {
  CadDrawing d;
  DrawingObject point = Rec(Point);
  point.X1 = 1, point.Y1 = 1;
  d.Objects.assign(size_t(Capacity), point);
  d.Routs.assign(size_t(Capacity), point);
  d.Links.assign(size_t(Capacity), -1);
  const std::string full = Written(d);
  const std::string line = "6 1 1 0.317500 0.400000 0\r\n";
  ASSERT_NE(full.find(line), std::string::npos);
  const std::string oneMoreObject = Summed(Replace(Body(full), "\r\n7777777", "\r\n" + line + "7777777"));
  const std::string oneMoreRout = Summed(Replace(Body(full), "\r\n8888888", "\r\n" + line + "8888888"));
  for (int parts : {1, 3, 8}) {
    SCOPED_TRACE(std::to_string(parts) + " shares");
    CadReadResult r;
    EXPECT_TRUE(cadfile::detail::ReadWrittenCadText(full, {}, r, parts));
    EXPECT_EQ(r.Drawing.Objects.size(), size_t(Capacity));
    EXPECT_EQ(r.Drawing.Routs.size(), size_t(Capacity));
    EXPECT_FALSE(cadfile::detail::ReadWrittenCadText(oneMoreObject, {}, r, parts));
    EXPECT_FALSE(cadfile::detail::ReadWrittenCadText(oneMoreRout, {}, r, parts));
  }
  EXPECT_EQ(cadfile::ReadCadText(oneMoreObject).Error, CadError::TooManyRecords);
  EXPECT_EQ(cadfile::ReadCadText(oneMoreRout).Error, CadError::TooManyRecords);
}

// A text of more lines than the writer writes (lines of a kind without a
// record form, which a reading passes over) is no written text: the reading in
// shares gives up rather than keep all its numbers, and the careful reading
// reads it the same. Guards against a reading whose memory grows with any text.
TEST(CadReadingTest, MoreLinesThanAWrittenTextHasAreReadCarefully) {
  const std::string text = Written(EveryKind());
  std::string many;
  for (int i = 0; i < 3 * Capacity + 40000; ++i) many += "7 \r\n";  // the lines are counted a few thousand at a time
  const std::string longer = Summed(Replace(Body(text), "1111111 \r\n", "1111111 \r\n" + many));
  for (int parts : {2, 4}) {  // (read line by line, nothing is kept but the records)
    CadReadResult r;
    EXPECT_FALSE(cadfile::detail::ReadWrittenCadText(longer, {}, r, parts)) << parts;
  }
  const CadReadResult read = cadfile::ReadCadText(longer);
  EXPECT_EQ(read.Error, CadError::None);
  ExpectSameReading(read, Careful(longer, {}));
  EXPECT_EQ(read.Drawing.Objects.size(), 6u);
}

}  // namespace
}  // namespace nembrix::testing
