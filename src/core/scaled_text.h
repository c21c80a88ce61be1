// The number an edit box of a slider editor stores: the box's text read as a
// decimal number and multiplied by the field's scale.
#pragma once

#include <cstdint>

namespace zelk {

// At most the first 31 characters of text, read as the program reads a
// decimal number (an optional '-', digits, optionally '.' and more digits;
// any other character counts its code minus '0' at its place, as in
// TextToInt), times scale, truncated toward zero. Exact on the digits:
// ".570" with scale 1000 is 570, "2.30" with scale 100 is 230, ".5555" with
// scale 1000 is 555. A result beyond 32 bits saturates. scale >= 0.
std::int32_t TextToScaled(const char* text, int scale);

}  // namespace zelk
