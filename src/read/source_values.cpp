#include "read/source_values.h"

#include <algorithm>
#include <cstring>

#include "core/text.h"

namespace zelk {
namespace {

bool IsWordBreak(char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; }

// The digits' value, each character weighing its code's distance from '0'
// times its place; unsigned, so a long or odd word wraps instead of
// overflowing.
std::uint32_t PlaceValue(std::string_view digits) {
    std::uint32_t value = 0;
    for (char ch : digits) {
        value = value * 10u + static_cast<std::uint32_t>(static_cast<int>(ch) - '0');
    }
    return value;
}

std::int32_t Signed(std::uint32_t value, bool negative) {
    return static_cast<std::int32_t>(negative ? 0u - value : value);
}

}  // namespace

std::optional<std::string_view> NthWord(std::string_view line, int n) {
    std::size_t at = 0;
    for (int word = 1; n >= 1; ++word) {
        while (at < line.size() && IsWordBreak(line[at])) ++at;
        if (at == line.size()) return std::nullopt;
        std::size_t start = at;
        while (at < line.size() && !IsWordBreak(line[at])) ++at;
        if (word == n) return line.substr(start, at - start);
    }
    return std::nullopt;
}

std::int32_t ScaledNumber(std::string_view word, int scale) {
    bool negative = !word.empty() && word.front() == '-';
    if (negative) word.remove_prefix(1);
    std::size_t point = word.find('.');
    std::string_view whole = word.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : word.substr(point + 1);

    std::uint32_t value = PlaceValue(whole);
    for (int unit = scale; unit >= 10; unit /= 10) {
        char digit = fraction.empty() ? '0' : fraction.front();
        if (!fraction.empty()) fraction.remove_prefix(1);
        value = value * 10u + static_cast<std::uint32_t>(static_cast<int>(digit) - '0');
    }
    return Signed(value, negative);
}

std::int32_t WholeNumber(std::string_view word) {
    bool negative = !word.empty() && word.front() == '-';
    if (negative) word.remove_prefix(1);
    return Signed(PlaceValue(word), negative);
}

std::string_view QuotedValue(std::string_view line, std::string_view word) {
    if (!word.empty() && word.front() == '"') {
        std::size_t open = static_cast<std::size_t>(word.data() - line.data());
        std::size_t close = line.rfind('"');
        if (close != std::string_view::npos && close > open) return line.substr(open + 1, close - open - 1);
    }
    if (word.size() < 2) return {};
    return word.substr(1, word.size() - 2);
}

std::string_view EntryValue(std::string_view line, std::size_t keyLength) {
    std::string_view value = line.substr(std::min(keyLength, line.size()));
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    if (!value.empty() && value.front() == '"') {
        return value.size() < 2 ? std::string_view{} : value.substr(1, value.size() - 2);
    }
    return value;
}

std::string ChatLineText(std::string_view line) {
    std::string text(line.substr(0, line.find('\0')));
    TextTrimLeading(text.data());
    text.resize(std::strlen(text.c_str()));
    if (!text.empty()) text.pop_back();  // the semicolon
    UnescapeText(text.data());
    std::string_view unescaped(text.c_str());
    if (unescaped.size() < 2) return {};
    return std::string(unescaped.substr(1, unescaped.size() - 2));
}

}  // namespace zelk
