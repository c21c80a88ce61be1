// What the players see of a chat line. The bot says a line through the
// game's command path: the game first fills in the variables as the
// situation gives them, then its command tokenizer changes the text (bytes
// of 0x80 and above separate words like blanks and vanish, blanks are
// squeezed and trimmed, text from "//" on and from "/*" to "*/" is cut), and
// the maintained engine then turns ';' into a blank.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/chat_placeholders.h"
#include "core/chat_types.h"

namespace zelk {

// The two generations of the game's engine: the original source release
// and the maintained fork, which also turns ';' into a blank.
enum class GameEngine { Original, Maintained };

// The texts the preview and the warnings fill the variables with.
struct ChatSampleNames {
    std::string_view bot = "Sarge";            // the bot itself
    std::string_view player = "Visor";         // every other player
    std::string_view level = "Dark Fortress";  // the level's title
    std::string_view weapon = "Railgun";       // a weapon's name
};

// Why the players see a line differently from how it was typed.
enum class ChatChangeKind {
    InvalidVariable,  // a placeholder whose variable the situation does not give: "[invalid var]"
    EmptyVariable,    // a placeholder after the situation's last variable: nothing
    OtherPerson,      // a placeholder whose variable means someone (or something) else here
    HighBytes,        // bytes of 0x80 and above ("ë", "ß") vanish and split the word there
    BlankRuns,        // runs of blanks (and tabs) become one blank
    OuterBlanks,      // leading and trailing blanks vanish
    Comment,          // the text from "//" on, and from "/*" to "*/" (or to the end), is cut
    Semicolon,        // the maintained engine turns ';' into a blank (after the squeezing)
};

struct ChatChange {
    ChatChangeKind kind;
    // For the placeholder kinds: the placeholder typed and, for OtherPerson,
    // the one the game fills its variable with; nullptr otherwise.
    const ChatPlaceholder* placeholder = nullptr;
    const ChatPlaceholder* saidAs = nullptr;
};

// A line as the players see it, and the reasons it differs from the typed
// line (placeholders in the line's order, then the tokenizer's changes, each
// kind once). No reason: the line is said as typed, placeholders filled.
struct SaidChatLine {
    std::string text;
    std::vector<ChatChange> changes;
};

// The line with its placeholders replaced as the game fills them in the
// situation; the placeholder changes go to changes when it is given.
std::string FillChatVariables(std::string_view line, const ChatType& type, const ChatSampleNames& names,
                              std::vector<ChatChange>* changes = nullptr);

// What the game's command path makes of a text that the bot says (with its
// variables already filled in); its changes go to changes when given.
std::string PassCommandPath(std::string_view said, GameEngine engine, std::vector<ChatChange>* changes = nullptr);

// Both steps: the typed chat line of the situation as the players see it.
SaidChatLine SayChatLine(std::string_view line, const ChatType& type, GameEngine engine,
                         const ChatSampleNames& names = {});

// True when the command path changes the typed line (other than by its
// placeholders): SayChatLine's changes hold one of the command path's. Most
// lines are plain text and are told apart without filling them in.
bool ChangedOnCommandPath(std::string_view line, const ChatType& type, GameEngine engine,
                          const ChatSampleNames& names = {});

// ChangedOnCommandPath for many lines with the same engine and names; the
// names are looked at once.
class CommandPathCheck {
public:
    explicit CommandPathCheck(GameEngine engine, const ChatSampleNames& names = {});
    bool Changes(std::string_view line, const ChatType& type) const;

private:
    GameEngine engine_;
    ChatSampleNames names_;
    bool namesPlain_;  // every text a placeholder can become passes unchanged
};

// True for the changes that come from the command path, not from a placeholder.
bool IsCommandPathChange(ChatChangeKind kind);

// The reason in words: "#FIRST_PLACE# is not filled in here: the game prints
// \"[invalid var]\"", "the text from // on, and from /* to */, is cut", ...
std::string DescribeChatChange(const ChatChange& change);

}  // namespace zelk
