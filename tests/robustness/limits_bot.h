// A bot with every field at its limit, made from another bot's JSON (so
// that it has every key): every text as long as its field holds (19
// characters for the name, 59 for the fun name, 79 for each of the 840 chat
// lines, with double quotes, backslashes, placeholders and Latin-1 letters),
// each level's own file and chat names, and the integers at the ends of
// what the game reads (the largest 32-bit value on level 1, zero on level 4)
// and all different on level 5.
#pragma once

#include <nlohmann/json.hpp>

namespace zelk::test {

nlohmann::json LimitsBot(const nlohmann::json& base);

}  // namespace zelk::test
