// Writing the drawing file: the header, one line per record in its kind's
// form, the links and the markers, then the checksum. Numbers are written with
// '.' whatever the locale; nothing is written that is not a finite number.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "files/core/cad_format.h"
#include "files/core/cad_numbers.h"
#include "files/core/cad_records.h"
#include "files/core/safe_save.h"

namespace cadfile {

using detail::FieldForm;

namespace {
constexpr std::string_view LineEnd = "\r\n";

// The checksum of the text being written, summed as the numbers are written:
// each number as a reader takes it from the text, in file order, up to the
// first one equal to the end marker, as CadChecksum sums them.
class WrittenSum {
 public:
  void Add(double read) {
    if (ended_) return;
    sum_ += read;
    ended_ = read == EndMarker;
  }
  int32_t Checksum() const { return ended_ ? CadChecksumOfSum(sum_) : -1; }

 private:
  long double sum_ = 0.0L;
  bool ended_ = false;
};

// Whole numbers written are below 2^63 and read back as the nearest double.
char* WriteInt(char* p, int64_t v, WrittenSum& sum) {
  sum.Add(static_cast<double>(v));
  return std::to_chars(p, p + 24, v).ptr;
}

void AppendInt(std::string& out, int64_t v, WrittenSum& sum) {
  char buf[24];
  out.append(buf, WriteInt(buf, v, sum));
}

// "%f" (6 decimals) or "%.20f"; the value is finite, so the text has at most
// 309 digits before the point.
void AppendFixed(std::string& out, double v, int decimals, WrittenSum& sum) {
  char buf[360];
  double read = 0;
  out.append(buf, detail::WriteFixed(buf, v, decimals, read));
  sum.Add(read);
}

// The record's line is put together in one buffer and appended at once. A
// field takes at most 360 characters and a form has at most 14 fields.
void AppendRecord(std::string& out, const DrawingObject& r, const detail::RecordForm& form, WrittenSum& sum) {
  char line[16 * 362];
  char* p = WriteInt(line, form.kind, sum);
  for (const detail::FieldSpec& f : form.fields) {
    *p++ = ' ';
    if (f.form == FieldForm::Int) {
      p = WriteInt(p, r.*f.intField, sum);
    } else {
      double read = 0;
      p = detail::WriteFixed(p, r.*f.realField, f.form == FieldForm::Fixed6 ? 6 : 20, read);
      sum.Add(read);
    }
  }
  out.append(line, p);
}

// The marker and link lines end with one blank before the line break.
void AppendMarker(std::string& out, int64_t value, WrittenSum& sum) {
  AppendInt(out, value, sum);
  out += ' ';
  out += LineEnd;
}

bool HeaderIsFinite(const CadHeader& h) {
  return std::isfinite(h.MaterialThickness) && std::isfinite(h.WorkWidthCm) && std::isfinite(h.WorkHeightCm);
}

void AppendHeader(std::string& out, const CadHeader& h, WrittenSum& sum) {
  AppendInt(out, h.MaterialType, sum);
  out += ' ';
  AppendFixed(out, h.MaterialThickness, 6, sum);
  out += ' ';
  AppendInt(out, h.ColourIndex, sum);
  out += ' ';
  AppendFixed(out, h.WorkWidthCm, 6, sum);
  out += ' ';
  AppendFixed(out, h.WorkHeightCm, 6, sum);
  out += ' ';
  AppendInt(out, h.SmoothEdges, sum);
  out += ' ';
  AppendInt(out, h.VersionStamp, sum);
  out += ' ';
  AppendInt(out, h.CostFileFirstInt, sum);
}

// Records 0 to count - 1 of a table, read as the table reads them.
struct TableRecords {
  const RecordTable* table;
  int32_t count;
  size_t size() const { return static_cast<size_t>(count); }
  const DrawingObject& operator[](size_t i) const { return (*table)[static_cast<int32_t>(i)]; }
};

TableRecords RecordsOf(const RecordTable* table, int32_t count) {
  return {table, table ? std::clamp(count, 0, Capacity) : 0};
}

template <class Records>
void AppendRecords(std::string& out, const Records& records, WrittenSum& sum) {
  for (size_t i = 0; i < records.size(); ++i) {
    const DrawingObject& r = records[i];
    const detail::RecordForm* form = detail::FormOfKind(r.Type);
    if (!form) continue;  // a record of any other type gives no line
    AppendRecord(out, r, *form, sum);
    out += LineEnd;
  }
}

template <class Records>
bool AllFinite(const Records& records) {
  for (size_t i = 0; i < records.size(); ++i)
    if (!CadRecordIsFinite(records[i])) return false;
  return true;
}

template <class Records>
CadError FormatLines(const CadHeader& header, const Records& objects, const Records& routs,
                     std::span<const int32_t> links, std::string& out, WrittenSum& sum) {
  out.clear();
  if (!HeaderIsFinite(header) || !AllFinite(objects) || !AllFinite(routs)) return CadError::NotFinite;
  out.reserve(96 * (objects.size() + routs.size()) + 8 * links.size() + 128);
  AppendHeader(out, header, sum);
  out += LineEnd;
  AppendMarker(out, ObjectsMarker, sum);
  AppendRecords(out, objects, sum);
  AppendMarker(out, RoutsMarker, sum);
  AppendRecords(out, routs, sum);
  AppendMarker(out, LinksMarker, sum);
  for (int32_t link : links) AppendMarker(out, link, sum);
  AppendMarker(out, EndMarker, sum);
  return CadError::None;
}

// The checksum follows the lines; it is left off when no sum can be taken.
void AppendChecksum(std::string& out, const WrittenSum& sum, bool& checksumWritten) {
  const int32_t checksum = sum.Checksum();
  checksumWritten = checksum != -1;
  char buf[24];
  if (checksumWritten) out.append(buf, std::to_chars(buf, buf + sizeof buf, checksum).ptr);
}

CadError WriteText(const std::string& path, const std::string& text, bool checksumWritten, int* saveError) {
  // A file without its checksum would be refused by every reader: keep the old one.
  if (!checksumWritten) return CadError::BadChecksum;
  const safesave::SaveStatus status = safesave::SaveFileReportingWhy(path, text);
  if (saveError) *saveError = status.Error;
  return status.Saved() ? CadError::None : CadError::CannotWrite;
}
}  // namespace

std::string FormatCadHeader(const CadHeader& header) {
  std::string out;
  WrittenSum unused;
  AppendHeader(out, header, unused);
  return out;
}

std::string FormatCadRecord(const DrawingObject& record) {
  std::string out;
  WrittenSum unused;
  if (const detail::RecordForm* form = detail::FormOfKind(record.Type)) AppendRecord(out, record, *form, unused);
  return out;
}

bool CadRecordIsFinite(const DrawingObject& record) {
  const detail::RecordForm* form = detail::FormOfKind(record.Type);
  if (!form) return true;
  for (const detail::FieldSpec& f : form->fields)
    if (f.form != FieldForm::Int && !std::isfinite(record.*f.realField)) return false;
  return true;
}

CadError FormatCadLines(const CadDrawing& drawing, std::string& out) {
  WrittenSum unused;
  return FormatLines(drawing.Header, drawing.Objects, drawing.Routs, drawing.Links, out, unused);
}

CadError FormatCadFile(const CadDrawing& drawing, std::string& out, bool& checksumWritten) {
  checksumWritten = false;
  WrittenSum sum;
  CadError e = FormatLines(drawing.Header, drawing.Objects, drawing.Routs, drawing.Links, out, sum);
  if (e == CadError::None) AppendChecksum(out, sum, checksumWritten);
  return e;
}

CadError FormatCadFile(const CadTablesView& drawing, std::string& out, bool& checksumWritten) {
  checksumWritten = false;
  WrittenSum sum;
  CadError e = FormatLines(drawing.Header, RecordsOf(drawing.Objects, drawing.ObjectCount),
                           RecordsOf(drawing.Routs, drawing.RoutCount), drawing.Links, out, sum);
  if (e == CadError::None) AppendChecksum(out, sum, checksumWritten);
  return e;
}

CadError WriteCadFile(const std::string& path, const CadDrawing& drawing, int* saveError) {
  std::string text;
  bool checksumWritten = false;
  CadError e = FormatCadFile(drawing, text, checksumWritten);
  return e != CadError::None ? e : WriteText(path, text, checksumWritten, saveError);
}

CadError WriteCadFile(const std::string& path, const CadTablesView& drawing, int* saveError) {
  std::string text;
  bool checksumWritten = false;
  CadError e = FormatCadFile(drawing, text, checksumWritten);
  return e != CadError::None ? e : WriteText(path, text, checksumWritten, saveError);
}

}  // namespace cadfile
