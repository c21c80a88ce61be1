// The "Last update" time of the game's files.
#pragma once

#include <string>

namespace zelk {

// "Sunday, April 16, 2000 at 20:13:02": local time, English names whatever
// the locale. When SOURCE_DATE_EPOCH holds a number of seconds, that instant
// is used instead, in UTC, so that generated files are reproducible.
std::string LastUpdateText();

}  // namespace zelk
