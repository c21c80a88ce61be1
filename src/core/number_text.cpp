/*
 * Strips spaces and tabs from the ends of a text and tests character by character, converting
 * nothing, whether it is a decimal number; the test refuses blanks anywhere, so a padded text must
 * be trimmed first.
 */
#include "core/number_text.h"

namespace zelk {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsPlainNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    bool digits = false;
    bool point = false;
    for (char c : text) {
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Still false for "", "-" and ".", which get through the loop without a digit.
    return digits;
}

}  // namespace zelk
