/*
 * Reads and writes fixed-width text fields; the checked store tests the length, then leaves the
 * writing to the cutting one.
 */
#include "core/field_text.h"

#include <algorithm>
#include <cstring>

namespace zelk {

std::string_view FieldText(const char* field, std::size_t width) {
    const void* end = std::memchr(field, '\0', width);
    return {field, end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : width};
}

bool StoreFieldText(char* field, std::size_t width, std::string_view bytes) {
    // Zero is tested first, as width - 1 would wrap round.
    if (width == 0 || bytes.size() > width - 1) return false;
    StoreFieldTextCut(field, width, bytes);
    return true;
}

void StoreFieldTextCut(char* field, std::size_t width, std::string_view bytes) {
    if (width == 0) return;
    const std::size_t length = std::min(bytes.size(), width - 1);
    // An empty view may hold a null pointer, which memcpy must not get.
    if (length > 0) std::memcpy(field, bytes.data(), length);
    field[length] = '\0';
}

}  // namespace zelk
