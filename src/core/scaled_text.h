// The number an edit box of a slider editor stores: the box's text read as a
// decimal number and multiplied by the field's scale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// At most the first 31 characters of text, read as the program reads a
// decimal number (an optional '-', digits, optionally '.' and more digits;
// any other character counts its code minus '0' at its place, as in
// TextToInt), times scale, truncated toward zero. Exact on the digits:
// ".570" with scale 1000 is 570, "2.30" with scale 100 is 230, ".5555" with
// scale 1000 is 555. A result beyond 32 bits saturates. scale >= 0.
std::int32_t TextToScaled(const char* text, int scale);

// How a decimal text may be written: with a point and decimals, or as
// digits alone (the boxes that take digits only).
enum class DecimalForm { WithPoint, DigitsOnly };

// A decimal text that a user or a file gives for a field, read strictly:
// blanks around it are ignored; then digits, and with WithPoint optionally
// one '.' and more digits ("5", ".5", "2.", "0.600"), at least one digit.
// The value times scale (a power of ten) is the stored integer; decimals
// beyond the scale are cut off (".5555" with scale 1000 is 555). Refused
// (nothing) are a sign of any kind ("-0.5", "+1"), exponents ("1e3"), a
// comma ("0,6"), any other character, and a stored value above maximum
// ("99999999999"): such a text is never wrapped or saturated into range.
std::optional<std::int32_t> ReadScaledDecimal(std::string_view text, int scale, std::int32_t maximum,
                                              DecimalForm form = DecimalForm::WithPoint);

// A stored non-negative value as the decimal it stands for, exactly, without
// trailing zeros: 2147483647 with scale 1000 is "2147483.647", 1000 is "1",
// 1750 with scale 100 is "17.5".
std::string ScaledToText(std::int32_t stored, int scale);

}  // namespace zelk
