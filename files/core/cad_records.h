// The five record forms of the drawing file: which fields a record line of
// each kind carries, in order, and how each is written. Read by the writer and
// the reader alike, so the two cannot disagree.
#pragma once
#include <cstdint>
#include <vector>

#include "model/core/Records.h"

namespace cadfile::detail {

enum class FieldForm { Int, Fixed6, Fixed20 };

struct FieldSpec {
  FieldForm form;
  int32_t DrawingObject::*intField;
  double DrawingObject::*realField;
};

struct RecordForm {
  int32_t kind;
  std::vector<FieldSpec> fields;  // the fields after the kind
};

// The form of a record kind, or nullptr for a kind that has no line.
const RecordForm* FormOfKind(int64_t kind);

}  // namespace cadfile::detail
