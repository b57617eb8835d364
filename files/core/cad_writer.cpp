// Writing the drawing file: the header, one line per record in its kind's
// form, the links and the markers, then the checksum. Numbers are written with
// '.' whatever the locale; nothing is written that is not a finite number.
#include <charconv>
#include <cmath>

#include "files/core/cad_format.h"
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
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  out.append(buf, r.ptr);
}

void AppendRecord(std::string& out, const DrawingObject& r, const detail::RecordForm& form) {
  AppendInt(out, form.kind);
  for (const detail::FieldSpec& f : form.fields) {
    out += ' ';
    if (f.form == FieldForm::Int)
      AppendInt(out, r.*f.intField);
    else
      AppendFixed(out, r.*f.realField, f.form == FieldForm::Fixed6 ? 6 : 20);
  }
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

void AppendRecords(std::string& out, const std::vector<DrawingObject>& records) {
  for (const DrawingObject& r : records) {
    const detail::RecordForm* form = detail::FormOfKind(r.Type);
    if (!form) continue;  // a record of any other type gives no line
    AppendRecord(out, r, *form);
    out += LineEnd;
  }
}

bool AllFinite(const std::vector<DrawingObject>& records) {
  for (const DrawingObject& r : records)
    if (!CadRecordIsFinite(r)) return false;
  return true;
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
  out.clear();
  if (!HeaderIsFinite(drawing.Header) || !AllFinite(drawing.Objects) || !AllFinite(drawing.Routs))
    return CadError::NotFinite;
  out.reserve(64 * (drawing.Objects.size() + drawing.Routs.size()) + 8 * drawing.Links.size() + 128);
  AppendHeader(out, drawing.Header);
  out += LineEnd;
  AppendMarker(out, ObjectsMarker);
  AppendRecords(out, drawing.Objects);
  AppendMarker(out, RoutsMarker);
  AppendRecords(out, drawing.Routs);
  AppendMarker(out, LinksMarker);
  for (int32_t link : drawing.Links) AppendMarker(out, link);
  AppendMarker(out, EndMarker);
  return CadError::None;
}

CadError FormatCadFile(const CadDrawing& drawing, std::string& out, bool& checksumWritten) {
  checksumWritten = false;
  CadError e = FormatCadLines(drawing, out);
  if (e != CadError::None) return e;
  int32_t sum = CadChecksum(out);
  if (sum == -1) return CadError::None;
  AppendInt(out, sum);
  checksumWritten = true;
  return CadError::None;
}

CadError WriteCadFile(const std::string& path, const CadDrawing& drawing) {
  std::string text;
  bool checksumWritten = false;
  CadError e = FormatCadFile(drawing, text, checksumWritten);
  if (e != CadError::None) return e;
  // A file without its checksum would be refused by every reader: keep the old one.
  if (!checksumWritten) return CadError::BadChecksum;
  return safesave::SaveFileSafely(path, text) ? CadError::None : CadError::CannotWrite;
}

}  // namespace cadfile
