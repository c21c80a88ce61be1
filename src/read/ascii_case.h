// Names the game compares without regard to case (files inside packages,
// chat names, bot names, the bot entry file's keys): only A to Z fold.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

std::string LowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view start);
bool EndsWithIgnoringCase(std::string_view text, std::string_view end);

// A package's file name: something, then ".pk3" in any case.
bool IsPackageName(std::string_view name);

}  // namespace zelk
