#include "read/source_values.h"

namespace zelk {
namespace {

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

}  // namespace zelk
