#include "core/chat_placeholders.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace zelk {
namespace {

// A set of situations, one bit per chat type number.
using Situations = std::uint32_t;

// The number must lie in 0..31, the bits of the set; the 28 chat types use bits 0 to 27.
constexpr Situations Only(int number) { return Situations{1} << number; }

constexpr Situations Range(int first, int last) {
    Situations set = 0;
    for (int number = first; number <= last; ++number) set |= Only(number);
    return set;
}

// Situation numbers, in the order of the chat-type table.
constexpr int kGameEnter = 0, kGameExit = 1, kLevelStart = 2, kLevelEnd = 3, kLevelEndVictory = 4, kLevelEndLose = 5,
              kHitTalking = 6, kHitNoDeath = 7, kHitNoKill = 8, kDeathTelefrag = 9, kDeathCratered = 10,
              kDeathSuicide = 14, kDeathGauntlet = 15, kDeathPraise = 19, kKillRail = 20, kKillPraise = 25,
              kRandomInsult = 26, kRandomMisc = 27;

constexpr Situations kGameAndLevel = Range(kGameEnter, kLevelEndLose);
// Level Start (2) is left out: the bits set are 0, 1, 3, 4 and 5.
constexpr Situations kGameAndLevelEnds = Only(kGameEnter) | Only(kGameExit) | Range(kLevelEnd, kLevelEndLose);
constexpr Situations kRandom = Only(kRandomInsult) | Only(kRandomMisc);
constexpr Situations kWeaponDeaths = Range(kDeathGauntlet, kDeathPraise);
constexpr Situations kHits = Range(kHitTalking, kHitNoKill);

constexpr ChatPlaceholder kPlaceholders[] = {
    {"#BOT_NAME#", 0, "the bot itself", kGameAndLevel, ChatValue::Bot},
    {"#SHOOTER_NAME#", 0, "the player who hit the bot", Only(kHitTalking) | Only(kHitNoDeath), ChatValue::Player},
    {"#TARGET_NAME#", 0, "the player the bot hit", Only(kHitNoKill), ChatValue::Player},
    {"#KILLER_NAME#", 0, "the player who killed the bot", Only(kDeathTelefrag) | kWeaponDeaths, ChatValue::Player},
    {"#VICTIM_NAME#", 0, "the player who died", Range(kKillRail, kKillPraise), ChatValue::Player},
    {"#RANDOM_PLAYER2#", 0, "a random opponent", Range(kDeathCratered, kDeathSuicide) | kRandom, ChatValue::Player},
    {"#RANDOM_PLAYER#", 1, "a random opponent", kGameAndLevelEnds, ChatValue::Player},
    {"#WEAPON_NAME#", 1, "the weapon's name", kHits | kWeaponDeaths, ChatValue::Weapon},
    {"#LAST_VICTIM#", 1, "the bot's last victim", kRandom, ChatValue::Player},
    // older name of #LAST_VICTIM#, offered nowhere
    {"#BOT_NAME2#", 1, "the bot's last victim", 0, ChatValue::Player},
    {"#FIRST_PLACE#", 2, "the player in first place", Only(kLevelEnd) | Only(kLevelEndLose), ChatValue::Player},
    {"#LAST_PLACE#", 3, "the player in last place", Only(kLevelEnd) | Only(kLevelEndVictory), ChatValue::Player},
    {"#LEVEL_NAME#", 4, "the level's title", kGameAndLevelEnds | kRandom, ChatValue::Level},
    {"#RANDOM_WEAPON#", 5, "a random weapon's name", kRandom, ChatValue::Weapon},
};

// How many variables each situation passes, from its first situation on
// (the table runs in chat type order to the last situation).
struct PassedFrom {
    int first;
    int count;
};

constexpr PassedFrom kVariablesPassed[] = {
    {kGameEnter, 5},     {kLevelStart, 1},    {kLevelEnd, 5}, {kHitTalking, 2},
    {kDeathTelefrag, 1}, {kDeathGauntlet, 2}, {kKillRail, 1}, {kRandomInsult, 6},
};

}  // namespace

std::span<const ChatPlaceholder> ChatPlaceholders() { return kPlaceholders; }

const ChatPlaceholder* FindChatPlaceholder(std::string_view name) {
    for (const ChatPlaceholder& placeholder : kPlaceholders) {
        if (placeholder.name == name) return &placeholder;
    }
    return nullptr;
}

bool IsPlaceholderGiven(const ChatType& type, const ChatPlaceholder& placeholder) {
    return (placeholder.givenIn & Only(type.number)) != 0;
}

std::vector<const ChatPlaceholder*> PlaceholdersGiven(const ChatType& type) {
    std::vector<const ChatPlaceholder*> given;
    for (const ChatPlaceholder& placeholder : kPlaceholders) {
        if (IsPlaceholderGiven(type, placeholder)) given.push_back(&placeholder);
    }
    return given;
}

// The situations that fill a placeholder in as what it means: those that
// give its variable under any name of the same meaning.
constexpr Situations FilledIn(const ChatPlaceholder& placeholder) {
    Situations filled = 0;
    for (const ChatPlaceholder& given : kPlaceholders) {
        if (given.variable == placeholder.variable && given.meaning == placeholder.meaning) filled |= given.givenIn;
    }
    return filled;
}

constexpr auto kFilledIn = [] {
    std::array<Situations, std::size(kPlaceholders)> filled{};
    for (std::size_t at = 0; at < filled.size(); ++at) filled[at] = FilledIn(kPlaceholders[at]);
    return filled;
}();

bool IsPlaceholderFilled(const ChatType& type, const ChatPlaceholder& placeholder) {
    // A placeholder of the table is looked up; a copy is worked out.
    Situations filled = 0;
    bool found = false;
    for (std::size_t at = 0; at < kFilledIn.size() && !found; ++at) {
        found = &kPlaceholders[at] == &placeholder;
        if (found) filled = kFilledIn[at];
    }
    if (!found) filled = FilledIn(placeholder);
    return (filled & Only(type.number)) != 0;
}

// Every name is '#', at least one other character and '#', with no '#'
// between: the text from one '#' to the next is a placeholder exactly when
// the text from that '#' starts with its name.
constexpr bool NamesHoldNoInnerMark() {
    for (const ChatPlaceholder& placeholder : kPlaceholders) {
        const std::string_view name = placeholder.name;
        if (name.size() < 3 || name.front() != '#' || name.back() != '#') return false;
        if (name.substr(1, name.size() - 2).find('#') != std::string_view::npos) return false;
    }
    return true;
}
static_assert(NamesHoldNoInnerMark());

std::optional<PlaceholderAt> FindPlaceholderIn(std::string_view line, std::size_t from) {
    for (std::size_t open = line.find('#', from); open != std::string_view::npos; open = line.find('#', open + 1)) {
        const std::string_view rest = line.substr(open);
        if (rest.size() < 3) return std::nullopt;
        for (const ChatPlaceholder& placeholder : kPlaceholders) {
            if (placeholder.name[1] == rest[1] && rest.starts_with(placeholder.name)) {
                return PlaceholderAt{open, &placeholder};
            }
        }
    }
    return std::nullopt;
}

int VariablesPassed(const ChatType& type) {
    int count = 0;
    for (const PassedFrom& from : kVariablesPassed) {
        if (type.number >= from.first) count = from.count;
    }
    return count;
}

const ChatPlaceholder* PlaceholderGivenAs(const ChatType& type, int variable) {
    for (const ChatPlaceholder& placeholder : kPlaceholders) {
        if (placeholder.variable == variable && IsPlaceholderGiven(type, placeholder)) return &placeholder;
    }
    return nullptr;
}

// Variable 1 gives #WEAPON_NAME# in Hit Talking. In Level Start no row offers it, so the first row
// with that variable, #RANDOM_PLAYER#, is returned.
const ChatPlaceholder* PlaceholderOfVariable(const ChatType& type, int variable) {
    const ChatPlaceholder* first = nullptr;
    for (const ChatPlaceholder& placeholder : kPlaceholders) {
        if (placeholder.variable != variable) continue;
        if (IsPlaceholderGiven(type, placeholder)) return &placeholder;
        if (first == nullptr) first = &placeholder;
    }
    return first;
}

}  // namespace zelk
