#include "core/chat_types.h"

#include <iterator>

namespace zelk {
namespace {

using G = ChatGroup;

constexpr ChatType kChatTypes[] = {
    {0, "Game Enter", "game_enter", "initiated when the bot enters the game", G::Level},
    {1, "Game Exit", "game_exit", "initiated when the bot exits the game", G::Level},
    {2, "Level Start", "level_start", "initiated when a new level starts", G::Level},
    {3, "Level End", "level_end", "initiated when a level ends and the bot is not first and not last in the rankings",
     G::Level},
    {4, "Level End Victory", "level_end_victory", "initiated when a level ends and the bot is first in the rankings",
     G::Level},
    {5, "Level End Lose", "level_end_lose", "initiated when a level ends and the bot is last in the rankings",
     G::Level},
    {6, "Hit Talking", "hit_talking",
     "bot is hit while chat balloon is visible; lecture attacker on poor sportsmanship", G::Hit},
    {7, "Hit No Death", "hit_nodeath", "bot is hit by an opponent's weapon attack; either praise or insult", G::Hit},
    {8, "Hit No Kill", "hit_nokill", "bot hits an opponent but does not kill it", G::Hit},
    {9, "Death Telefrag", "death_telefrag", "initiated when the bot is killed by a telefrag", G::Death},
    {10, "Death Cratered", "death_cratered", "initiated when the bot is killed by taking \"normal\" falling damage",
     G::Death},
    {11, "Death Lava", "death_lava", "initiated when the bot dies in lava", G::Death},
    {12, "Death Slime", "death_slime", "initiated when the bot dies in slime", G::Death},
    {13, "Death Drown", "death_drown", "initiated when the bot drowns", G::Death},
    {14, "Death Suicide", "death_suicide", "initiated when bot blows self up with a weapon or craters", G::Death},
    {15, "Death Gauntlet", "death_gauntlet", "initiated when the bot is killed by a gauntlet attack", G::Death},
    {16, "Death Rail", "death_rail", "initiated when the bot is killed by a rail gun shot", G::Death},
    {17, "Death BFG", "death_bfg", "initiated when the bot died by a BFG", G::Death},
    {18, "Death Insult", "death_insult", "insult initiated when the bot died", G::Death},
    {19, "Death Praise", "death_praise", "praise initiated when the bot died", G::Death},
    {20, "Kill Rail", "kill_rail", "initiated when the bot kills someone with rail gun", G::Kill},
    {21, "Kill Gauntlet", "kill_gauntlet", "initiated when the bot kills someone with gauntlet", G::Kill},
    {22, "Kill Telefrag", "kill_telefrag", "initiated when the bot telefragged someone", G::Kill},
    {23, "Kill Suicide", "kill_suicide", "initiated when the players kills self", G::Kill, "enemy_suicide"},
    {24, "Kill Insult", "kill_insult", "insult initiated when the bot killed someone", G::Kill},
    {25, "Kill Praise", "kill_praise", "praise initiated when the bot killed someone", G::Kill},
    {26, "Random Insult", "random_insult", "insult initiated randomly (just when the bot feels like it)", G::Random},
    {27, "Random Misc", "random_misc", "miscellanous chats initiated randomly", G::Random},
};

// Adding or dropping a row stops the build here, since the record's chat_lines are laid out for
// exactly this many situations.
static_assert(std::size(kChatTypes) == 28);

}  // namespace

std::span<const ChatType> ChatTypes() { return kChatTypes; }

// The match is exact and looks at the identifier, not at fileType: "kill_suicide" finds row 23,
// while "enemy_suicide" gives nullptr.
const ChatType* FindChatTypeByIdentifier(std::string_view identifier) {
    for (const ChatType& type : kChatTypes) {
        if (type.identifier == identifier) return &type;
    }
    return nullptr;
}

// Case counts here too: "Kill Rail" finds row 20, "kill rail" finds nothing.
const ChatType* FindChatTypeByDisplayName(std::string_view displayName) {
    for (const ChatType& type : kChatTypes) {
        if (type.displayName == displayName) return &type;
    }
    return nullptr;
}

std::string_view ChatFileType(const ChatType& type) { return type.fileType.empty() ? type.identifier : type.fileType; }

// Row 0 is tested first because it has no row before it to compare with. Number 6 is true, as row
// 5 is Level and row 6 is Hit; number 7 is false.
bool StartsChatGroup(const ChatType& type) {
    return type.number == 0 || kChatTypes[type.number - 1].group != type.group;
}

}  // namespace zelk
