// TextToScaled works on the text's decimal places directly instead of going
// through a double: 2.30 is not exactly representable in binary, and a
// floating-point product truncated toward zero would store 229.
//
// The text's value times the scale is kept as one column per decimal place
// (each column the contribution of one character times the scale; a
// non-digit character may contribute a negative amount), normalised to
// digits 0..9 with carries, and divided by 10^(fraction length) by dropping
// the lowest places.
#include "core/scaled_text.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/number_text.h"

namespace zelk {
namespace {

constexpr int kMaxChars = 31;
using Columns = std::array<std::int64_t, kMaxChars>;

// Anything above 2^31 saturates; keeping the running magnitude at most this
// keeps it far from 64-bit overflow.
constexpr std::int64_t kMagnitudeCap = std::int64_t{1} << 32;

// Adds count characters read as TextToInt reads them (a leading '-' negates
// the rest; each character is worth its code minus '0' at its place), times
// scale, to the columns from place `shift` upwards.
void AddPart(const char* part, int count, int shift, int scale, Columns& columns) {
    std::int64_t sign = 1;
    int first = 0;
    if (count > 0 && part[0] == '-') {
        sign = -1;
        first = 1;
    }
    for (int i = first; i < count; ++i) {
        std::int64_t contribution = static_cast<signed char>(part[i]) - '0';
        columns[static_cast<std::size_t>(shift + count - 1 - i)] += sign * contribution * scale;
    }
}

// Makes every column a digit 0..9 (floor division); returns the carry out of
// the top place, whose sign is the sign of the whole number.
std::int64_t Normalize(Columns& columns, int count) {
    std::int64_t carry = 0;
    for (int i = 0; i < count; ++i) {
        std::int64_t total = columns[static_cast<std::size_t>(i)] + carry;
        std::int64_t digit = total % 10;
        carry = total / 10;
        if (digit < 0) {
            digit += 10;
            carry -= 1;
        }
        columns[static_cast<std::size_t>(i)] = digit;
    }
    return carry;
}

}  // namespace

std::int32_t TextToScaled(const char* text, int scale) {
    char chars[kMaxChars];
    int length = 0;
    while (length < kMaxChars && text[length] != '\0') {
        chars[length] = text[length];
        ++length;
    }

    bool negative = length > 0 && chars[0] == '-';
    int integerStart = negative ? 1 : 0;
    int point = integerStart;
    while (point < length && chars[point] != '.') ++point;
    int integerLength = point - integerStart;
    int fractionStart = point < length ? point + 1 : length;
    int fractionLength = length - fractionStart;

    Columns columns{};
    AddPart(chars + integerStart, integerLength, fractionLength, scale, columns);
    AddPart(chars + fractionStart, fractionLength, 0, scale, columns);
    int places = integerLength + fractionLength;

    std::int64_t top = Normalize(columns, places);
    bool belowZero = top < 0;
    if (belowZero) {
        // The magnitude of a negative number: negate every place and carry again.
        for (int i = 0; i < places; ++i) columns[static_cast<std::size_t>(i)] *= -1;
        top = -top + Normalize(columns, places);
    }

    // Truncation toward zero of the magnitude: the fraction's places drop out.
    std::int64_t magnitude = top < kMagnitudeCap ? top : kMagnitudeCap;
    for (int i = places - 1; i >= fractionLength; --i) {
        magnitude = magnitude * 10 + columns[static_cast<std::size_t>(i)];
        if (magnitude > kMagnitudeCap) magnitude = kMagnitudeCap;
    }

    std::int64_t value = belowZero != negative ? -magnitude : magnitude;
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    if (value < kMin) return static_cast<std::int32_t>(kMin);
    if (value > kMax) return static_cast<std::int32_t>(kMax);
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ReadScaledDecimal(std::string_view text, int scale, std::int32_t maximum,
                                              DecimalForm form) {
    int places = 0;  // decimals the scale keeps
    for (int rest = scale; rest >= 10; rest /= 10) ++places;
    // Above this no digit can bring the value back into 32 bits: refuse at once.
    constexpr std::int64_t kBeyondAnyField = std::int64_t{std::numeric_limits<std::int32_t>::max()} * 1000;

    std::int64_t value = 0;
    bool digits = false;
    bool point = false;
    int decimals = 0;
    for (const char c : TrimBlanks(text)) {
        if (c == '.' && !point && form == DecimalForm::WithPoint) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        digits = true;
        if (point) {
            if (decimals == places) continue;  // cut off below the scale
            ++decimals;
        }
        value = value * 10 + (c - '0');
        if (value > kBeyondAnyField) return std::nullopt;
    }
    for (; decimals < places; ++decimals) value *= 10;
    if (!digits || value > maximum) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string ScaledToText(std::int32_t stored, int scale) {
    if (scale <= 0) scale = 1;
    std::string text = std::to_string(stored / scale);
    std::string decimals = std::to_string(scale + stored % scale).substr(1);  // leading zeros kept
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    if (!decimals.empty()) text += "." + decimals;
    return text;
}

}  // namespace zelk
