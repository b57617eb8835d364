// Reading the drawing file: the header, then the object, rout and link
// sections entered in order. A line that does not parse, or more records than
// a table holds, makes the whole file corrupted.
#include "files/core/cad_format.h"
#include "files/core/cad_numbers.h"
#include "files/core/cad_reader_detail.h"
#include "files/core/cad_records.h"

namespace cadfile {

using detail::IntPrefix;

namespace {

// Moves `p` to the character after the next blank; false when there is none.
bool NextField(const char*& p, const char* end) {
  while (p < end && *p != ' ') ++p;
  if (p >= end) return false;
  ++p;
  return true;
}

bool ReadIntField(const char*& p, const char* end, int32_t& out) {
  int64_t v = 0;
  if (!NextField(p, end) || detail::ReadIntPrefix(p, end, v) != IntPrefix::Ok) return false;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

bool ReadRealField(const char*& p, const char* end, double& out) {
  return NextField(p, end) && detail::ReadRealPrefix(p, end, out);
}

// `p` stands after the kind. Fields the line does not carry keep BlankRecord's values.
bool ParseRecord(const char* p, const char* end, const detail::RecordForm& form, DrawingObject& r) {
  r = BlankRecord;
  r.Type = form.kind;
  for (const detail::FieldSpec& f : form.fields) {
    bool ok = f.form == detail::FieldForm::Int ? ReadIntField(p, end, r.*f.intField)
                                               : ReadRealField(p, end, r.*f.realField);
    if (!ok) return false;
  }
  detail::CompleteRecord(r);
  return true;
}

}  // namespace

void detail::CompleteRecord(DrawingObject& r) {
  if (r.Type == Point) {
    r.X2 = r.X1;
    r.Y2 = r.Y1;
  } else {
    r.ThreadType = 0;
  }
}

// Fields 1 to 6; fields 7 and 8 are read by no reader.
bool detail::ParseCadHeader(std::string_view line, CadHeader& h) {
  const char* p = line.data();
  const char* end = p + line.size();
  int64_t type = 0;
  if (detail::ReadIntPrefix(p, end, type) != IntPrefix::Ok || type < INT32_MIN || type > INT32_MAX) return false;
  h.MaterialType = static_cast<int32_t>(type);
  if (!ReadRealField(p, end, h.MaterialThickness) || !ReadIntField(p, end, h.ColourIndex) ||
      !ReadRealField(p, end, h.WorkWidthCm) || !ReadRealField(p, end, h.WorkHeightCm) ||
      !ReadIntField(p, end, h.SmoothEdges))
    return false;
  // A sheet or a work area of no size cannot be drawn on or machined; below the
  // file's resolution a size would be written back as zero.
  constexpr double resolution = 0.000001;
  return h.MaterialThickness >= resolution && h.WorkWidthCm >= resolution && h.WorkHeightCm >= resolution;
}

namespace {

enum class Section { Objects, Routs, Links, Done };

class BodyReader {
 public:
  explicit BodyReader(CadReadResult& result) : result_(result), drawing_(result.Drawing) {}

  // False when the line makes the file corrupted (the error is set).
  bool Take(std::string_view line) {
    const char* p = line.data();
    const char* end = p + line.size();
    int64_t kind = 0;
    IntPrefix lead = detail::ReadIntPrefix(p, end, kind);
    if (lead == IntPrefix::OutOfRange) kind = INT64_MIN;  // no kind and no marker
    switch (section_) {
      case Section::Objects:
        return TakeRecord(lead, kind, p, end, drawing_.Objects, RoutsMarker, Section::Routs);
      case Section::Routs:
        return TakeRecord(lead, kind, p, end, drawing_.Routs, LinksMarker, Section::Links);
      case Section::Links:
        return TakeLink(lead, kind);
      case Section::Done:
        return true;
    }
    return true;
  }
  bool Done() const { return section_ == Section::Done; }

 private:
  bool TakeRecord(IntPrefix lead, int64_t kind, const char* p, const char* end, std::vector<DrawingObject>& table,
                  int32_t nextMarker, Section next) {
    if (lead != IntPrefix::Ok) return true;  // an empty line or no number: passed over
    if (kind == nextMarker) {
      section_ = next;
      return true;
    }
    const detail::RecordForm* form = detail::FormOfKind(kind);
    if (!form) return true;  // another marker or kind: passed over
    if (table.size() >= static_cast<size_t>(Capacity)) return Fail(CadError::TooManyRecords);
    DrawingObject r;
    if (!ParseRecord(p, end, *form, r)) return Fail(CadError::BadRecord);
    table.push_back(r);
    return true;
  }

  bool TakeLink(IntPrefix lead, int64_t kind) {
    if (lead == IntPrefix::NoDigits) return Fail(CadError::BadLink);
    if (kind == EndMarker) {
      section_ = Section::Done;
      return true;
    }
    // Each link line belongs to the next object of this file; there is none left.
    if (drawing_.Links.size() >= drawing_.Objects.size()) return Fail(CadError::BadLink);
    drawing_.Links.push_back(kind >= 0 && kind <= LastRoutNumber ? static_cast<int32_t>(kind) : -1);
    return true;
  }

  bool Fail(CadError e) {
    result_.Error = e;
    return false;
  }

  CadReadResult& result_;
  CadDrawing& drawing_;
  Section section_ = Section::Objects;
};

}  // namespace

CadReadResult ParseCadText(std::string_view text, const CadReadOptions& options) {
  CadReadResult result;
  BodyReader body(result);
  size_t pos = 0;
  int64_t lineNumber = 0;
  while (pos < text.size() && !body.Done()) {
    size_t nl = text.find('\n', pos);
    size_t stop = nl == std::string_view::npos ? text.size() : nl;
    std::string_view line = text.substr(pos, stop - pos);
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    bool ok = true;
    if (lineNumber == 1) {
      if (options.ReadHeader && !detail::ParseCadHeader(line, result.Drawing.Header)) {
        result.Error = CadError::BadHeader;
        ok = false;
      }
    } else if (lineNumber == 2 && (options.SkipSecondLine || !options.ReadHeader)) {
      // the objects marker, passed over whatever it holds
    } else {
      ok = body.Take(line);
    }
    if (!ok) {
      result.Line = lineNumber;
      result.Drawing = CadDrawing();
      return result;
    }
  }
  return result;
}

void ReadCadText(std::string_view text, const CadReadOptions& options, CadReadResult& result) {
  if (detail::ReadWrittenCadText(text, options, result)) return;
  if (VerifyCadText(text)) {
    result = ParseCadText(text, options);
  } else {
    result = CadReadResult();
    result.Error = CadError::BadChecksum;
  }
}

CadReadResult ReadCadText(std::string_view text, const CadReadOptions& options) {
  CadReadResult result;
  ReadCadText(text, options, result);
  return result;
}

CadReadResult ReadCadFile(const std::string& path, const CadReadOptions& options) {
  std::string text;
  if (!ReadWholeFile(path, text)) {
    CadReadResult result;
    result.Error = CadError::CannotOpen;
    return result;
  }
  return ReadCadText(text, options);
}

}  // namespace cadfile
