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

void AppendInt(std::string& out, int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// "%f" (6 decimals) or "%.20f"; the value is finite, so the text has at most
// 309 digits before the point.
void AppendFixed(std::string& out, double v, int decimals) {
  char buf[360];
  out.append(buf, detail::WriteFixed(buf, v, decimals));
}

// The record's line is put together in one buffer and appended at once. A
// field takes at most 360 characters and a form has at most 14 fields.
void AppendRecord(std::string& out, const DrawingObject& r, const detail::RecordForm& form) {
  char line[16 * 362];
  char* p = std::to_chars(line, line + 24, form.kind).ptr;
  for (const detail::FieldSpec& f : form.fields) {
    *p++ = ' ';
    if (f.form == FieldForm::Int)
      p = std::to_chars(p, p + 24, r.*f.intField).ptr;
    else
      p = detail::WriteFixed(p, r.*f.realField, f.form == FieldForm::Fixed6 ? 6 : 20);
  }
  out.append(line, p);
}

// The marker and link lines end with one blank before the line break.
void AppendMarker(std::string& out, int64_t value) {
  AppendInt(out, value);
  out += ' ';
  out += LineEnd;
}

bool HeaderIsFinite(const CadHeader& h) {
  return std::isfinite(h.MaterialThickness) && std::isfinite(h.WorkWidthCm) && std::isfinite(h.WorkHeightCm);
}

void AppendHeader(std::string& out, const CadHeader& h) {
  AppendInt(out, h.MaterialType);
  out += ' ';
  AppendFixed(out, h.MaterialThickness, 6);
  out += ' ';
  AppendInt(out, h.ColourIndex);
  out += ' ';
  AppendFixed(out, h.WorkWidthCm, 6);
  out += ' ';
  AppendFixed(out, h.WorkHeightCm, 6);
  out += ' ';
  AppendInt(out, h.SmoothEdges);
  out += ' ';
  AppendInt(out, h.VersionStamp);
  out += ' ';
  AppendInt(out, h.CostFileFirstInt);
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
void AppendRecords(std::string& out, const Records& records) {
  for (size_t i = 0; i < records.size(); ++i) {
    const DrawingObject& r = records[i];
    const detail::RecordForm* form = detail::FormOfKind(r.Type);
    if (!form) continue;  // a record of any other type gives no line
    AppendRecord(out, r, *form);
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
                     std::span<const int32_t> links, std::string& out) {
  out.clear();
  if (!HeaderIsFinite(header) || !AllFinite(objects) || !AllFinite(routs)) return CadError::NotFinite;
  out.reserve(96 * (objects.size() + routs.size()) + 8 * links.size() + 128);
  AppendHeader(out, header);
  out += LineEnd;
  AppendMarker(out, ObjectsMarker);
  AppendRecords(out, objects);
  AppendMarker(out, RoutsMarker);
  AppendRecords(out, routs);
  AppendMarker(out, LinksMarker);
  for (int32_t link : links) AppendMarker(out, link);
  AppendMarker(out, EndMarker);
  return CadError::None;
}

// The checksum follows the lines; it is left off when no sum can be taken.
void AppendChecksum(std::string& out, bool& checksumWritten) {
  int32_t sum = CadChecksum(out);
  checksumWritten = sum != -1;
  if (checksumWritten) AppendInt(out, sum);
}

CadError WriteText(const std::string& path, const std::string& text, bool checksumWritten) {
  // A file without its checksum would be refused by every reader: keep the old one.
  if (!checksumWritten) return CadError::BadChecksum;
  return safesave::SaveFileSafely(path, text) ? CadError::None : CadError::CannotWrite;
}
}  // namespace

std::string FormatCadHeader(const CadHeader& header) {
  std::string out;
  AppendHeader(out, header);
  return out;
}

std::string FormatCadRecord(const DrawingObject& record) {
  std::string out;
  if (const detail::RecordForm* form = detail::FormOfKind(record.Type)) AppendRecord(out, record, *form);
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
  return FormatLines(drawing.Header, drawing.Objects, drawing.Routs, drawing.Links, out);
}

CadError FormatCadFile(const CadDrawing& drawing, std::string& out, bool& checksumWritten) {
  checksumWritten = false;
  CadError e = FormatCadLines(drawing, out);
  if (e == CadError::None) AppendChecksum(out, checksumWritten);
  return e;
}

CadError FormatCadFile(const CadTablesView& drawing, std::string& out, bool& checksumWritten) {
  checksumWritten = false;
  CadError e = FormatLines(drawing.Header, RecordsOf(drawing.Objects, drawing.ObjectCount),
                           RecordsOf(drawing.Routs, drawing.RoutCount), drawing.Links, out);
  if (e == CadError::None) AppendChecksum(out, checksumWritten);
  return e;
}

CadError WriteCadFile(const std::string& path, const CadDrawing& drawing) {
  std::string text;
  bool checksumWritten = false;
  CadError e = FormatCadFile(drawing, text, checksumWritten);
  return e != CadError::None ? e : WriteText(path, text, checksumWritten);
}

CadError WriteCadFile(const std::string& path, const CadTablesView& drawing) {
  std::string text;
  bool checksumWritten = false;
  CadError e = FormatCadFile(drawing, text, checksumWritten);
  return e != CadError::None ? e : WriteText(path, text, checksumWritten);
}

}  // namespace cadfile
