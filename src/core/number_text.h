// Whether an editor box's text is a number the program can store. The boxes
// of the slider editors take any text; text that is not a number would go
// through TextToScaled as garbage (each character counts its code), so the
// editors refuse it instead of storing it.
#pragma once

#include <string_view>

namespace zelk {

// The text without leading and trailing blanks (spaces and tabs).
std::string_view TrimBlanks(std::string_view text);

// An optional '-', digits, optionally a '.' and more digits, with at least
// one digit: "5", "-7", ".5", "2.", "0.600". Not "", ".", "-", "0,6", "1e3",
// "+5" or text with blanks inside it.
bool IsPlainNumber(std::string_view text);

}  // namespace zelk
