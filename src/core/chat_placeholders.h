// The placeholders a chat line may hold (#BOT_NAME#, ...): the game's
// variable each becomes in the chat file, what the game fills in for it, and
// in which situations the game gives that variable at all. A variable the
// game does not give in a situation is printed by the game as "[invalid var]".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/chat_types.h"

namespace zelk {

// What kind of text the game fills in for a variable: the bot's own name,
// another player's name, the level's title or a weapon's name.
enum class ChatValue { Bot, Player, Level, Weapon };

struct ChatPlaceholder {
    std::string_view name;     // "#BOT_NAME#"
    int variable;              // the game's variable, 0 to 5
    std::string_view meaning;  // what the game fills in: "the bot itself"
    std::uint32_t givenIn;     // the situations that get the variable, one bit per chat type number
    ChatValue value;           // the kind of text it becomes
};

// Every placeholder the chat file writer converts, stored bots' old ones
// (#BOT_NAME2#) included.
std::span<const ChatPlaceholder> ChatPlaceholders();

// The placeholder of that exact name, or nullptr.
const ChatPlaceholder* FindChatPlaceholder(std::string_view name);

// The placeholders whose variable the game gives in the situation, in the
// table's order; each variable appears once.
std::vector<const ChatPlaceholder*> PlaceholdersGiven(const ChatType& type);

// True when the game fills in that placeholder in that situation.
bool IsPlaceholderGiven(const ChatType& type, const ChatPlaceholder& placeholder);

// True when the game fills in what the placeholder means in the situation:
// it is given there, or it is an older name of one that is (#BOT_NAME2#
// where #LAST_VICTIM# is given). Anything else the game prints as
// "[invalid var]", as an empty text or as someone else.
bool IsPlaceholderFilled(const ChatType& type, const ChatPlaceholder& placeholder);

// How many variables the game passes in the situation (variables 0 to
// count - 1). A variable below it that no placeholder of the situation is
// given as prints "[invalid var]"; one from it on prints nothing.
int VariablesPassed(const ChatType& type);

// The placeholder the game fills the variable with in the situation (what
// the variable means there), or nullptr when it gives none.
const ChatPlaceholder* PlaceholderGivenAs(const ChatType& type, int variable);

// A placeholder found in a chat line, and where its first '#' stands.
struct PlaceholderAt {
    std::size_t at;
    const ChatPlaceholder* placeholder;
};

// The first placeholder that starts at or after from: a text from one '#' to
// the next that is a placeholder's exact name. After a '#...#' that is none,
// its closing '#' may open the next one.
std::optional<PlaceholderAt> FindPlaceholderIn(std::string_view line, std::size_t from);

// The placeholder a variable reads back as in that situation: the one the
// situation offers, else the first of the table with that variable; nullptr
// for a variable no placeholder has.
const ChatPlaceholder* PlaceholderOfVariable(const ChatType& type, int variable);

}  // namespace zelk
