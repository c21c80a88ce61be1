#include "core/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/text.h"

namespace zelk {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The digits' value of count characters, each contributing its code minus
// the code of '0' at its decimal place. Summed modulo 2^32, so an overflowing
// text wraps instead of being undefined.
std::uint32_t PlaceValueSum(const char* digits, int count) {
    std::uint32_t sum = 0;
    for (int i = 0; i < count; ++i) {
        int contribution = static_cast<signed char>(digits[i]) - '0';
        sum = sum * 10u + static_cast<std::uint32_t>(contribution);
    }
    return sum;
}

// TextToInt of the first count characters of text.
int TextToIntOf(const char* text, int count) {
    bool negative = count > 0 && text[0] == '-';
    std::uint32_t sum = negative ? PlaceValueSum(text + 1, count - 1) : PlaceValueSum(text, count);
    if (negative) sum = 0u - sum;
    return static_cast<int>(sum);  // modular since C++20
}

// TextToIntOf summed in double precision: the same value for every text whose
// value fits 32 bits, and still the right one for the longer fractions of a
// decimal text ("0.2500000000") that would wrap in 32 bits.
double PlaceValueOf(const char* text, int count) {
    bool negative = count > 0 && text[0] == '-';
    double sum = 0.0;
    for (int i = negative ? 1 : 0; i < count; ++i) sum = sum * 10.0 + (static_cast<signed char>(text[i]) - '0');
    return negative ? -sum : sum;
}

std::int64_t Power10(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// RoundHalfUp in 64 bits for the fixed-point text; x is finite, 0 <= x < 2^62.
std::int64_t RoundHalfUp64(double x) {
    auto whole = static_cast<std::int64_t>(x);
    return x - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

// Writes the decimal digits of value (>= 0) with exactly `digits` places,
// leading zeros kept; returns the position behind them.
char* WriteDigits(std::int64_t value, int digits, char* out) {
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + digits;
}

int DigitCount64(std::int64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

bool AllZeroDigits(const char* text) {
    for (; *text != '\0'; ++text) {
        if (*text != '0') return false;
    }
    return true;
}

}  // namespace

int TruncToInt(double value) {
    if (!std::isfinite(value)) return 0;
    if (value >= 2147483647.0) return kIntMax;
    if (value <= -2147483648.0) return kIntMin;
    return static_cast<int>(value);
}

int RoundHalfUp(double value) {
    int whole = TruncToInt(value);
    if (whole < kIntMax && value - whole >= 0.5) return whole + 1;
    return whole;
}

int DigitCount(int n) {
    // Counted exactly instead of through the decimal logarithm, which a
    // library may round below a power of ten.
    std::int64_t magnitude = n < 0 ? -static_cast<std::int64_t>(n) : n;
    return DigitCount64(magnitude);
}

char DigitChar(int digit) { return static_cast<char>(static_cast<unsigned>('0') + static_cast<unsigned>(digit)); }

char* IntToText(int value, char* out) {
    char* at = out;
    std::int64_t magnitude = value;
    if (value < 0) {
        *at++ = '-';
        magnitude = -magnitude;
    }
    at = WriteDigits(magnitude, DigitCount64(magnitude), at);
    *at = '\0';
    return out;
}

int TextToInt(const char* text) {
    int length = TextLength(text);
    return length < 0 ? 0 : TextToIntOf(text, length);
}

double TextToDouble(const char* text) {
    int length = TextLength(text);
    if (length < 0) return 0.0;
    bool negative = length > 0 && text[0] == '-';
    const char* integerPart = negative ? text + 1 : text;
    int rest = negative ? length - 1 : length;
    int integerLength = 0;
    while (integerLength < rest && integerPart[integerLength] != '.') ++integerLength;
    double value = PlaceValueOf(integerPart, integerLength);
    if (integerLength < rest) {
        const char* fraction = integerPart + integerLength + 1;
        int fractionLength = rest - integerLength - 1;
        value += PlaceValueOf(fraction, fractionLength) / std::pow(10.0, fractionLength);
    }
    return negative ? -value : value;
}

char* DoubleToText(double value, char* out, int width, bool keepZeros) {
    // NaN and the infinities are written as an unsigned zero.
    const bool finite = std::isfinite(value);
    bool negative = finite && value < 0;
    double magnitude = finite ? std::fabs(value) : 0.0;
    if (magnitude > 2147483647.0) magnitude = 2147483647.0;
    int integerPart = TruncToInt(magnitude);
    int integerDigits = integerPart == 0 ? 0 : DigitCount(integerPart);
    int places = width - 1 - integerDigits;
    if (places < 0) places = 0;
    // Beyond 18 digits in all a 64-bit integer cannot hold the rounded
    // value; the places past that are written as zeros.
    int computedPlaces = places < 18 - integerDigits ? places : 18 - integerDigits;
    int paddedPlaces = places - computedPlaces;

    std::int64_t whole = integerPart;
    std::int64_t fraction = 0;
    if (computedPlaces >= 1) {
        std::int64_t scaled = RoundHalfUp64(magnitude * std::pow(10.0, computedPlaces));
        whole = scaled / Power10(computedPlaces);
        fraction = scaled % Power10(computedPlaces);
    }

    char* at = out;
    if (negative) *at++ = '-';
    if (whole != 0) at = WriteDigits(whole, DigitCount64(whole), at);
    char* point = at;
    *at++ = '.';
    at = WriteDigits(fraction, computedPlaces, at);
    std::memset(at, '0', static_cast<std::size_t>(paddedPlaces));
    at += paddedPlaces;
    *at = '\0';

    if (!keepZeros) {
        while (at > point + 1 && at[-1] == '0') *--at = '\0';
        if (at == point + 1) *--at = '\0';
        // A lone minus sign is no number: a negative value that rounds to
        // nothing is written as zero.
        if (negative && at == out + 1) *--at = '\0';
    }

    if ((out[0] == '.' || out[0] == '\0') && (out[0] == '\0' || AllZeroDigits(out + 1))) {
        out[0] = '0';
        out[1] = '\0';
        if (keepZeros) {
            out[1] = '.';
            int zeros = width - 2 > 0 ? width - 2 : 0;
            std::memset(out + 2, '0', static_cast<std::size_t>(zeros));
            out[2 + zeros] = '\0';
        }
    }
    return out;
}

}  // namespace zelk
