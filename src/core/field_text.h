// The record's fixed text fields, read and written within their bounds. A
// field of width N holds at most N - 1 characters and a terminator; a field
// from a file may hold no terminator at all, and is then read to its end.
#pragma once

#include <cstddef>
#include <string_view>

namespace zelk {

// The field's bytes up to its terminator, never past its width.
std::string_view FieldText(const char* field, std::size_t width);

// Stores the bytes and a terminator; false (field untouched) when they do not
// fit. Bytes after the terminator keep their contents.
bool StoreFieldText(char* field, std::size_t width, std::string_view bytes);

// Stores the bytes cut to width - 1 characters, and a terminator.
void StoreFieldTextCut(char* field, std::size_t width, std::string_view bytes);

// The same on a field whose width the compiler knows.
template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
    return FieldText(static_cast<const char*>(field), N);
}
template <std::size_t N>
bool StoreFieldText(char (&field)[N], std::string_view bytes) {
    return StoreFieldText(static_cast<char*>(field), N, bytes);
}
template <std::size_t N>
void StoreFieldTextCut(char (&field)[N], std::string_view bytes) {
    StoreFieldTextCut(static_cast<char*>(field), N, bytes);
}

}  // namespace zelk
