// The blanks around an editor box's text, which the decimal reader ignores.
#pragma once

#include <string_view>

namespace zelk {

// The text without leading and trailing blanks (spaces and tabs).
std::string_view TrimBlanks(std::string_view text);

}  // namespace zelk
