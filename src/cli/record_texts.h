// Storing a UTF-8 text given on the command line or in JSON into a text field
// of the record, within its bounds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelk::cli {

// Converts a UTF-8 text to Latin-1 and stores it. Empty on success, else the
// reason it was refused ("longer than 19 characters", ...); the field is then
// untouched.
std::string StoreUtf8Text(char* field, std::size_t width, std::string_view utf8);

}  // namespace zelk::cli
