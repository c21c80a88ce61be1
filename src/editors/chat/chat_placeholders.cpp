#include "editors/chat/chat_placeholders.h"

#include <algorithm>
#include <cstdint>

#include "core/chat_types.h"

namespace zelk {
namespace {

// A set of situations, one bit per chat type number.
using Situations = std::uint32_t;

constexpr Situations Only(int number) { return Situations{1} << number; }

constexpr Situations Range(int first, int last) {
    Situations set = 0;
    for (int number = first; number <= last; ++number) set |= Only(number);
    return set;
}

// game_enter, game_exit, level_start and the three level ends.
constexpr Situations kLevelSituations = Range(0, 5);
// game_exit and the three level ends, where a ranking exists.
constexpr Situations kRankedSituations = Only(1) | Range(3, 5);

struct OfferedPlaceholder {
    std::string_view name;
    Situations situations;
};

constexpr OfferedPlaceholder kOffered[] = {
    {"#BOT_NAME#", kLevelSituations},
    {"#RANDOM_PLAYER#", kLevelSituations},
    {"#FIRST_PLACE#", kRankedSituations},
    {"#LAST_PLACE#", kRankedSituations},
    {"#LEVEL_NAME#", kLevelSituations},
    {"#SHOOTER_NAME#", Only(6) | Only(7)},  // hit_talking, hit_nodeath
    {"#TARGET_NAME#", Only(8)},             // hit_nokill
    {"#KILLER_NAME#", Range(9, 19)},        // death_telefrag .. death_praise
    {"#VICTIM_NAME#", Range(20, 25)},       // kill_rail .. kill_praise
    {"#RANDOM_PLAYER2#", Only(26) | Only(27)},
    {"#LAST_VICTIM#", Only(26)},            // random_insult
    {"#BOT_NAME2#", Only(27)},              // random_misc
};

}  // namespace

std::vector<std::string_view> OfferedPlaceholders(std::string_view displayName) {
    std::vector<std::string_view> offered;
    const ChatType* type = FindChatTypeByDisplayName(displayName);
    if (type == nullptr) return offered;
    for (const OfferedPlaceholder& placeholder : kOffered) {
        if (placeholder.situations & Only(type->number)) offered.push_back(placeholder.name);
    }
    std::sort(offered.begin(), offered.end());
    return offered;
}

}  // namespace zelk
