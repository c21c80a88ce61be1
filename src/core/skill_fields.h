// The integer fields of a skill block: the integer rows of the field
// catalogue, in record order. Every user of "all the numbers of a block"
// (defaults, project-file tools, writers, reader, editors) walks these
// instead of naming fields again.
#pragma once

#include <span>
#include <string_view>

#include "core/record_fields.h"

namespace zelk {

// All 80 integer fields in record order: 43 characteristics, 27 item
// weights, 10 weapon weights.
std::span<const RecordField> SkillIntFields();

// The integer field of a record name, or nullptr.
const RecordField* FindSkillIntField(std::string_view name);

inline std::int32_t FieldValue(const SkillBlock& block, const RecordField& field) { return field.get(block); }

}  // namespace zelk
