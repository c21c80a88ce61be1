// The numbers of the game's files, read exactly on their decimal digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelk {

// A number written in decimal (an optional minus sign, digits, an optional
// point and more digits) times its scale (1, 100 or 1000), taken exactly on
// its decimal digits: what lies below the unit is cut off toward zero, so
// "0.29" with scale 100 gives 29 and "0.2555" with scale 1000 gives 255.
// Nothing when the word is no such number, or when the value does not fit a
// stored 32-bit field.
std::optional<std::int32_t> ScaledNumber(std::string_view word, int scale);

// The whole part of such a number ("50.7" gives 50), or nothing as above.
std::optional<std::int32_t> WholeNumber(std::string_view word);

}  // namespace zelk
