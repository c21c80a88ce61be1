#include "core/chat_path.h"

#include <array>
#include <utility>

namespace zelk {
namespace {

constexpr std::string_view kInvalidVariable = "[invalid var]";

std::string_view SampleOf(const ChatPlaceholder& placeholder, const ChatSampleNames& names) {
    switch (placeholder.value) {
        case ChatValue::Bot: return names.bot;
        case ChatValue::Player: return names.player;
        case ChatValue::Level: return names.level;
        case ChatValue::Weapon: return names.weapon;
    }
    return {};
}

// What the game prints for the placeholder in the situation, and why that
// is not what the placeholder means, when it is not.
std::string_view FillOne(const ChatPlaceholder& placeholder, const ChatType& type, const ChatSampleNames& names,
                         std::vector<ChatChange>* changes, std::string_view nothing) {
    auto note = [&](ChatChangeKind kind, const ChatPlaceholder* saidAs) {
        if (changes != nullptr) changes->push_back({kind, &placeholder, saidAs});
    };
    if (placeholder.variable >= VariablesPassed(type)) {
        note(ChatChangeKind::EmptyVariable, nullptr);
        return nothing;
    }
    const ChatPlaceholder* given = PlaceholderGivenAs(type, placeholder.variable);
    if (given == nullptr) {
        note(ChatChangeKind::InvalidVariable, nullptr);
        return kInvalidVariable;
    }
    if (!IsPlaceholderFilled(type, placeholder)) note(ChatChangeKind::OtherPerson, given);
    return SampleOf(*given, names);
}

// The game's command tokenizer, as measured: it reads bytes as signed, so
// every byte of 0x80 and above is a separator like a blank or a tab; "//"
// ends the text, "/*" is skipped to its "*/" (or ends the text); the words
// are joined again with one blank between each. A double quote, which no
// line can carry, is not looked at.
struct Tokenized {
    std::string words;
    bool highBytes = false;    // a separator was a byte of 0x80 or above
    bool comment = false;      // a comment mark was met
    bool blankRuns = false;    // two words were apart by blanks other than one ' '
    bool outerBlanks = false;  // blanks before the first word or after the last
};

Tokenized Tokenize(std::string_view text) {
    Tokenized result;
    // The separators since the last word: its blanks and tabs, and whether a
    // high byte or a comment was among them (the change is then theirs).
    std::string blanks;
    bool otherSeparator = false;
    auto judgeRun = [&](bool outer) {
        if (!otherSeparator && !blanks.empty()) {
            if (outer) {
                result.outerBlanks = true;
            } else if (blanks != " ") {
                result.blankRuns = true;
            }
        }
        blanks.clear();
        otherSeparator = false;
    };
    bool inWord = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
            result.comment = true;
            otherSeparator = true;
            inWord = false;
            const std::size_t close = text[i + 1] == '*' ? text.find("*/", i + 2) : std::string_view::npos;
            if (close == std::string_view::npos) break;
            i = close + 2;
            continue;
        }
        const auto byte = static_cast<unsigned char>(ch);
        if (byte <= ' ' || byte >= 0x80) {
            if (byte >= 0x80) {
                result.highBytes = true;
                otherSeparator = true;
            } else {
                blanks += ch;
            }
            inWord = false;
        } else {
            if (!inWord) {
                judgeRun(result.words.empty());
                if (!result.words.empty()) result.words += ' ';
                inWord = true;
            }
            result.words += ch;
        }
        ++i;
    }
    judgeRun(true);
    return result;
}

// A text the command path leaves as it is: no byte it separates words at
// other than single blanks between words, no '/' that could start a comment,
// no ';'. A line that passes, filled with texts that pass, passes too: each
// placeholder (no blank, '/' or ';' in its name) becomes a text that is not
// empty and has no blank at either end.
constexpr bool IsPlainByte(unsigned char byte) { return byte > ' ' && byte < 0x80 && byte != '/' && byte != ';'; }

bool PassesUnchanged(std::string_view text) {
    if (text.empty()) return true;
    if (text.front() == ' ' || text.back() == ' ') return false;
    // Two loops without a branch per byte, which the compiler can run over
    // many bytes at once: most lines are long and pass.
    unsigned char refused = 0;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        refused |= static_cast<unsigned char>(!IsPlainByte(byte) & (byte != ' '));
    }
    for (std::size_t at = 1; at < text.size(); ++at) {
        refused |= static_cast<unsigned char>((text[at] == ' ') & (text[at - 1] == ' '));
    }
    return refused == 0;
}

// What the command path's reasons are found with where the game prints
// nothing (see SayChatLine).
constexpr std::string_view kEmptyStandIn = "x";

// The line filled in, with `nothing` where the game prints nothing.
std::string Fill(std::string_view line, const ChatType& type, const ChatSampleNames& names,
                 std::vector<ChatChange>* changes, std::string_view nothing) {
    std::string filled;
    std::size_t from = 0;
    for (auto found = FindPlaceholderIn(line, 0); found;
         found = FindPlaceholderIn(line, found->at + found->placeholder->name.size())) {
        filled.append(line.substr(from, found->at - from));
        filled.append(FillOne(*found->placeholder, type, names, changes, nothing));
        from = found->at + found->placeholder->name.size();
    }
    filled.append(line.substr(from));
    return filled;
}

}  // namespace

std::string FillChatVariables(std::string_view line, const ChatType& type, const ChatSampleNames& names,
                              std::vector<ChatChange>* changes) {
    return Fill(line, type, names, changes, {});
}

std::string PassCommandPath(std::string_view said, GameEngine engine, std::vector<ChatChange>* changes) {
    Tokenized tokenized = Tokenize(said);
    // The maintained engine turns ';' into a blank after the words were
    // joined: "a ; b" is said as "a   b".
    bool semicolons = false;
    if (engine == GameEngine::Maintained) {
        for (char& ch : tokenized.words) {
            if (ch != ';') continue;
            ch = ' ';
            semicolons = true;
        }
    }
    if (changes != nullptr) {
        const std::pair<bool, ChatChangeKind> found[] = {
            {tokenized.highBytes, ChatChangeKind::HighBytes},
            {tokenized.blankRuns, ChatChangeKind::BlankRuns},
            {tokenized.outerBlanks, ChatChangeKind::OuterBlanks},
            {tokenized.comment, ChatChangeKind::Comment},
            {semicolons, ChatChangeKind::Semicolon},
        };
        for (const auto& [happened, kind] : found) {
            if (happened) changes->push_back({kind});
        }
    }
    return tokenized.words;
}

SaidChatLine SayChatLine(std::string_view line, const ChatType& type, GameEngine engine, const ChatSampleNames& names) {
    SaidChatLine said;
    said.text = PassCommandPath(FillChatVariables(line, type, names, &said.changes), engine);
    // The blanks around a placeholder that prints nothing are squeezed too;
    // that is the placeholder's doing, already named, so the command path's
    // reasons are found with a stand-in there.
    static_cast<void>(PassCommandPath(Fill(line, type, names, nullptr, kEmptyStandIn), engine, &said.changes));
    return said;
}

bool ChangedOnCommandPath(std::string_view line, const ChatType& type, GameEngine engine,
                          const ChatSampleNames& names) {
    return CommandPathCheck(engine, names).Changes(line, type);
}

CommandPathCheck::CommandPathCheck(GameEngine engine, const ChatSampleNames& names)
    : engine_(engine), names_(names), namesPlain_(true) {
    const std::string_view fills[] = {names.bot, names.player, names.level, names.weapon, kInvalidVariable};
    for (const std::string_view fill : fills) namesPlain_ = namesPlain_ && !fill.empty() && PassesUnchanged(fill);
}

bool CommandPathCheck::Changes(std::string_view line, const ChatType& type) const {
    if (namesPlain_ && PassesUnchanged(line)) return false;
    std::vector<ChatChange> changes;
    static_cast<void>(PassCommandPath(Fill(line, type, names_, nullptr, kEmptyStandIn), engine_, &changes));
    return !changes.empty();
}

bool IsCommandPathChange(ChatChangeKind kind) {
    return kind != ChatChangeKind::InvalidVariable && kind != ChatChangeKind::EmptyVariable &&
           kind != ChatChangeKind::OtherPerson;
}

std::string DescribeChatChange(const ChatChange& change) {
    const std::string placeholder = change.placeholder != nullptr ? std::string(change.placeholder->name) : "";
    switch (change.kind) {
        case ChatChangeKind::InvalidVariable:
            return placeholder + " is not filled in here: the game prints \"[invalid var]\"";
        case ChatChangeKind::EmptyVariable: return placeholder + " is not filled in here: the game prints nothing";
        case ChatChangeKind::OtherPerson:
            return placeholder + " says " +
                   std::string(change.saidAs != nullptr ? change.saidAs->meaning : std::string_view("someone else")) +
                   " here";
        case ChatChangeKind::HighBytes:
            return "letters beyond plain ASCII (accented letters and the like) are dropped, and split a word in two";
        case ChatChangeKind::BlankRuns: return "runs of blanks become one blank";
        case ChatChangeKind::OuterBlanks: return "leading and trailing blanks vanish";
        case ChatChangeKind::Comment: return "the text from // on, and from /* to */, is cut";
        case ChatChangeKind::Semicolon: return "the maintained engine turns ; into a blank";
    }
    return {};
}

}  // namespace zelk
