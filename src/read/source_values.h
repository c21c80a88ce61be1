// The numbers of the game's files, read as the program's number routines
// read them.
#pragma once

#include <cstdint>
#include <string_view>

namespace zelk {

// A number written in decimal (an optional minus sign, digits, an optional
// point and more digits) times its scale (1, 100 or 1000), taken exactly on
// its decimal digits: what lies below the unit is cut off toward zero, so
// "0.29" with scale 100 gives 29 and "0.2555" with scale 1000 gives 255.
// Every character counts as its code's distance from the digit zero, as the
// program's number routines read them; the sum wraps at 32 bits.
std::int32_t ScaledNumber(std::string_view word, int scale);

// An optional minus sign and decimal digits, read the same way.
std::int32_t WholeNumber(std::string_view word);

}  // namespace zelk
