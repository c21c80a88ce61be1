// Other names under which a game's weight files define the weights. A
// game's compatibility scripts map them one to one onto the names Zelk
// writes (the item script's "#define FPH FS_HEALTH", the weapon script's
// "#define SGW W_SHOTGUN"), so a bot written for that game defines FPH
// where Zelk's files define FS_HEALTH.
#pragma once

#include <span>
#include <string_view>

#include "core/record_fields.h"

namespace zelk {

struct WeightAlias {
    FieldGroup group;             // the item-weight or the weapon-weight file
    std::string_view alias;       // the name the bot's file defines
    std::string_view identifier;  // the name Zelk writes
};

// Every alias, in the order the game's scripts list them: where several
// stand for one weight, the first one a file defines counts.
std::span<const WeightAlias> WeightAliases();

}  // namespace zelk
