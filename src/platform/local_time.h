// The time stamps the program writes: the "Last update" line of the game's
// files and the entry times of a package.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace zelk {

// The moment a time stamp shows, broken down: the current local time, or,
// when SOURCE_DATE_EPOCH holds a number of seconds, that instant in UTC, so
// that what the program writes is reproducible. Empty when the time cannot
// be broken down.
std::optional<std::tm> StampTime();

// "Sunday, April 16, 2000 at 20:13:02": StampTime with English names
// whatever the locale; empty when there is no time.
std::string LastUpdateText();

}  // namespace zelk
