// Storing a UTF-8 text given on the command line or in JSON into a text field
// of the record, within its bounds and the rules of the places it is
// written to (core/text_rules.h: what Create source refuses).
#pragma once

#include <string>
#include <string_view>

#include "core/record_fields.h"

namespace zelk::cli {

// Converts a UTF-8 text to Latin-1 and stores it in dest, a text of the
// field. Empty on success, else the reason it was refused ("longer than 19
// characters", "holds a control character", "holds a double quote", ...);
// dest is then untouched.
std::string StoreUtf8Text(const RecordField& field, char* dest, std::string_view utf8);

}  // namespace zelk::cli
