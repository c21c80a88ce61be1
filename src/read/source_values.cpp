#include "read/source_values.h"

#include <limits>

namespace zelk {
namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool AllDigits(std::string_view text) {
    for (char ch : text) {
        if (!IsDigit(ch)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::int32_t> ScaledNumber(std::string_view word, int scale) {
    const bool negative = !word.empty() && word.front() == '-';
    if (negative) word.remove_prefix(1);
    const std::size_t point = word.find('.');
    const std::string_view whole = word.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : word.substr(point + 1);
    if (!AllDigits(whole) || !AllDigits(fraction) || (whole.empty() && fraction.empty())) return std::nullopt;

    // One past the largest magnitude a field holds (the most negative value).
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    auto append = [&value](char digit) {
        value = value * 10 + (digit - '0');
        return value <= kLimit;
    };
    for (char digit : whole) {
        if (!append(digit)) return std::nullopt;
    }
    for (int unit = scale; unit >= 10; unit /= 10) {
        const char digit = fraction.empty() ? '0' : fraction.front();
        if (!fraction.empty()) fraction.remove_prefix(1);
        if (!append(digit)) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> WholeNumber(std::string_view word) {
    if (!ScaledNumber(word, 1)) return std::nullopt;
    return ScaledNumber(word.substr(0, word.find('.')), 1);
}

}  // namespace zelk
