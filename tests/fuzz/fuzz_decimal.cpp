// The decimal conversions: TextToScaled, TextToDouble, TextToInt,
// DoubleToText and IntToText. An input is a text, up to its first NUL byte,
// and behind that NUL the numbers of the round trips.
//
// - A text that is a plain decimal number gives, through TextToScaled, the
//   exact value of its digits times the scale, cut toward zero and held in
//   32 bits; through TextToDouble and TextToInt what the C library reads.
// - A stored value k of a field with scale 1, 10, 100 or 1000, written as
//   k / scale with room for its decimals, reads back as k.
// - The strict reader ReadScaledDecimal takes exactly the unsigned decimal
//   texts (blanks around them aside) whose value fits the maximum, and
//   gives for them what TextToScaled gives.
// - Any double, with any width, is written inside the buffer the routine
//   asks for, as a decimal text whose integer part is that of the value.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scaled_text.h"
#include "core/numbers.h"
#include "fuzz_support.h"

namespace {

constexpr int kScales[] = {1, 10, 100, 1000};
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

int PlacesOf(int scale) { return scale == 1000 ? 3 : scale == 100 ? 2 : scale == 10 ? 1 : 0; }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// An optional minus sign, digits, and optionally a point and more digits.
struct Decimal {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
};
bool ParseDecimal(std::string_view text, Decimal& decimal) {
    std::size_t at = 0;
    decimal.negative = !text.empty() && text[0] == '-';
    if (decimal.negative) ++at;
    std::size_t wholeStart = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    decimal.whole = text.substr(wholeStart, at - wholeStart);
    decimal.fraction = {};
    if (at < text.size() && text[at] == '.') {
        std::size_t fractionStart = ++at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        decimal.fraction = text.substr(fractionStart, at - fractionStart);
    }
    return at == text.size();
}

// The digits with the point moved right by the scale's places, cut toward
// zero, saturated to 32 bits.
std::int32_t ExactScaled(const Decimal& decimal, int scale) {
    std::string digits(decimal.whole);
    std::string fraction(decimal.fraction.substr(0, static_cast<std::size_t>(PlacesOf(scale))));
    fraction.resize(static_cast<std::size_t>(PlacesOf(scale)), '0');
    digits += fraction;
    std::int64_t magnitude = 0;
    for (char ch : digits) magnitude = std::min<std::int64_t>(magnitude * 10 + (ch - '0'), kInt32Max + 1);
    return static_cast<std::int32_t>(decimal.negative ? std::max(-magnitude, kInt32Min)
                                                      : std::min(magnitude, kInt32Max));
}

// Whether the exact scaled value of the digits passes the largest int.
bool ExactScaledIsBeyond(const Decimal& decimal, int scale) {
    std::string digits(decimal.whole);
    std::string fraction(decimal.fraction.substr(0, static_cast<std::size_t>(PlacesOf(scale))));
    fraction.resize(static_cast<std::size_t>(PlacesOf(scale)), '0');
    digits += fraction;
    std::int64_t magnitude = 0;
    for (char ch : digits) {
        magnitude = magnitude * 10 + (ch - '0');
        if (magnitude > kInt32Max) return true;
    }
    return false;
}

void CheckStrictReading(const std::string& text) {
    std::string_view trimmed(text);
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t')) trimmed.remove_prefix(1);
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.remove_suffix(1);
    Decimal decimal;
    const bool plain =
        ParseDecimal(trimmed, decimal) && !decimal.negative && !(decimal.whole.empty() && decimal.fraction.empty());
    for (int scale : kScales) {
        for (std::int32_t maximum : {std::int32_t{0}, std::int32_t{9999}, static_cast<std::int32_t>(kInt32Max)}) {
            const std::optional<std::int32_t> read = zelk::ReadScaledDecimal(text, scale, maximum);
            if (!plain) {
                FUZZ_REQUIRE(!read);
                continue;
            }
            // Beyond 32 bits the exact value saturates at the largest int, which no maximum reaches.
            const std::int32_t exact = ExactScaled(decimal, scale);
            const bool fits = exact <= maximum && !(exact == kInt32Max && ExactScaledIsBeyond(decimal, scale));
            FUZZ_REQUIRE(read.has_value() == fits);
            if (read) FUZZ_REQUIRE(*read == exact);
        }
    }
}

void CheckTextReading(const std::string& text) {
    Decimal decimal;
    if (ParseDecimal(std::string_view(text).substr(0, 31), decimal)) {
        for (int scale : kScales) FUZZ_REQUIRE(zelk::TextToScaled(text.c_str(), scale) == ExactScaled(decimal, scale));
    }
    if (text.size() <= 19 && ParseDecimal(text, decimal)) {
        const double expected = std::strtod(text.c_str(), nullptr);
        FUZZ_REQUIRE(std::fabs(zelk::TextToDouble(text.c_str()) - expected) <=
                     1e-12 * std::max(1.0, std::fabs(expected)));
        if (decimal.fraction.empty() && text.find('.') == std::string::npos && decimal.whole.size() <= 9) {
            FUZZ_REQUIRE(zelk::TextToInt(text.c_str()) == std::strtol(text.c_str(), nullptr, 10));
        }
    }
    for (int scale : kScales) zelk::TextToScaled(text.c_str(), scale);  // any text at all: no fault
    CheckStrictReading(text);
    zelk::TextToDouble(text.c_str());
    zelk::TextToInt(text.c_str());
}

// The buffer DoubleToText asks for, on the heap so that a byte beyond it
// is caught.
std::vector<char> TextBuffer(int width) { return std::vector<char>(static_cast<std::size_t>(std::max(width, 11) + 3)); }

// A stored value written with room for its decimals (and no more digits
// than a double holds exactly) reads back as itself.
void CheckStoredValue(std::int32_t k, int scale, int width, bool keepZeros) {
    // Magnitudes beyond 2147483647 are written as 2147483647.
    if (scale == 1 && k == kInt32Min) return;
    const double value = static_cast<double>(k) / scale;
    int wholeDigits = 0;
    for (std::int64_t whole = std::llabs(static_cast<std::int64_t>(k)) / scale; whole != 0; whole /= 10) ++wholeDigits;
    width = std::clamp(width, wholeDigits + 1 + PlacesOf(scale), 16);
    std::vector<char> buffer = TextBuffer(width);
    const char* text = zelk::DoubleToText(value, buffer.data(), width, keepZeros);
    FUZZ_REQUIRE(zelk::TextToScaled(text, scale) == k);
    FUZZ_REQUIRE(std::llround(zelk::TextToDouble(text) * scale) == k);
}

// Any double at all, any width.
void CheckAnyDouble(double value, int width, bool keepZeros) {
    std::vector<char> buffer = TextBuffer(width);
    const std::string text = zelk::DoubleToText(value, buffer.data(), width, keepZeros);
    Decimal decimal;
    FUZZ_REQUIRE(ParseDecimal(text, decimal) && text != "-" && !text.empty());
    if (decimal.negative) FUZZ_REQUIRE(value < 0);
    const double magnitude = std::isfinite(value) ? std::min(std::fabs(value), 2147483647.0) : 0.0;
    const std::int64_t whole = static_cast<std::int64_t>(magnitude);
    const std::int64_t shown = std::llabs(static_cast<std::int64_t>(zelk::TextToScaled(text.c_str(), 1)));
    FUZZ_REQUIRE(shown == whole || shown == whole + 1);  // + 1: rounding carried into the integer part
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const std::size_t textLength = strnlen(bytes, size);
    CheckTextReading(std::string(bytes, textLength));

    FuzzedDataProvider numbers(data + std::min(textLength + 1, size), size - std::min(textLength + 1, size));
    const auto k = numbers.ConsumeIntegral<std::int32_t>();
    const int scale = kScales[numbers.ConsumeIntegralInRange(0, 3)];
    const int width = numbers.ConsumeIntegralInRange(-2, 40);
    const bool keepZeros = numbers.ConsumeBool();
    std::vector<std::uint8_t> raw = numbers.ConsumeBytes<std::uint8_t>(sizeof(double));
    raw.resize(sizeof(double));
    double value;
    std::memcpy(&value, raw.data(), sizeof value);

    char integer[12];
    FUZZ_REQUIRE(zelk::TextToInt(zelk::IntToText(k, integer)) == k);
    CheckStoredValue(k, scale, width, keepZeros);
    CheckAnyDouble(value, width, keepZeros);
    return 0;
}
