#include "core/chat_path.h"

#include <algorithm>

namespace zelk {
namespace {

constexpr std::string_view kInvalidVariable = "[invalid var]";

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsHighByte(char ch) { return static_cast<unsigned char>(ch) >= 0x80; }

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

std::string_view TrimmedBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// True when the text has a run of two blanks or a tab between its words.
bool HasBlankRun(std::string_view trimmed) {
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        if (trimmed[i] == '\t' || (trimmed[i] == ' ' && i + 1 < trimmed.size() && IsBlank(trimmed[i + 1]))) {
            return true;
        }
    }
    return false;
}

// The words of the text, one blank between each.
std::string JoinWords(std::string_view text) {
    std::string joined;
    bool inBlank = true;
    for (char ch : text) {
        if (IsBlank(ch)) {
            inBlank = true;
            continue;
        }
        if (inBlank && !joined.empty()) joined += ' ';
        inBlank = false;
        joined += ch;
    }
    return joined;
}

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
    auto note = [&](ChatChangeKind kind) {
        if (changes != nullptr) changes->push_back({kind});
    };
    // What a comment mark cuts off is gone before anything else counts; the
    // blanks left in front of the mark are the cut's doing.
    std::string_view kept = said;
    const std::size_t comment = std::min(said.find("//"), said.find("/*"));
    const bool cut = comment != std::string_view::npos;
    if (cut) {
        kept = said.substr(0, comment);
        while (!kept.empty() && IsBlank(kept.back())) kept.remove_suffix(1);
    }

    if (std::any_of(kept.begin(), kept.end(), IsHighByte)) note(ChatChangeKind::HighBytes);
    const std::string_view trimmed = TrimmedBlanks(kept);
    if (HasBlankRun(trimmed)) note(ChatChangeKind::BlankRuns);
    if (trimmed.size() != kept.size()) note(ChatChangeKind::OuterBlanks);
    if (cut) note(ChatChangeKind::Comment);
    const bool semicolons = engine == GameEngine::Maintained && kept.find(';') != std::string_view::npos;
    if (semicolons) note(ChatChangeKind::Semicolon);

    std::string text;
    for (char ch : kept) {
        if (IsHighByte(ch)) continue;
        text += semicolons && ch == ';' ? ' ' : ch;
    }
    return JoinWords(text);
}

SaidChatLine SayChatLine(std::string_view line, const ChatType& type, GameEngine engine,
                         const ChatSampleNames& names) {
    SaidChatLine said;
    said.text = PassCommandPath(FillChatVariables(line, type, names, &said.changes), engine);
    // The blanks around a placeholder that prints nothing are squeezed too;
    // that is the placeholder's doing, already named, so the command path's
    // reasons are found with a stand-in there.
    static_cast<void>(PassCommandPath(Fill(line, type, names, nullptr, "x"), engine, &said.changes));
    return said;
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
        case ChatChangeKind::HighBytes: return "letters beyond plain ASCII (accented letters and the like) are dropped";
        case ChatChangeKind::BlankRuns: return "runs of blanks become one blank";
        case ChatChangeKind::OuterBlanks: return "leading and trailing blanks vanish";
        case ChatChangeKind::Comment: return "the text from // or /* on is cut";
        case ChatChangeKind::Semicolon: return "the maintained engine turns ; into a blank";
    }
    return {};
}

}  // namespace zelk
