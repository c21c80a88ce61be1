#include "read/ascii_case.h"

namespace zelk {
namespace {

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

}  // namespace

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower) ch = Lower(ch);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && EqualsIgnoringCase(text.substr(0, start.size()), start);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool IsPackageName(std::string_view name) {
    constexpr std::string_view kSuffix = ".pk3";
    return name.size() > kSuffix.size() && EndsWithIgnoringCase(name, kSuffix);
}

}  // namespace zelk
