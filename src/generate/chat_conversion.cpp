#include "generate/chat_conversion.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>


namespace zelk {
namespace {

struct Placeholder {
    std::string_view name;
    std::string_view reference;  // the game's variable, between two pieces
};

// The variable number depends on the placeholder only, never on the chat
// situation.
constexpr Placeholder kPlaceholders[] = {
    {"#LAST_VICTIM#", "\", 1, \""},    {"#BOT_NAME2#", "\", 1, \""},     {"#RANDOM_PLAYER#", "\", 1, \""},
    {"#FIRST_PLACE#", "\", 2, \""},    {"#LAST_PLACE#", "\", 3, \""},    {"#LEVEL_NAME#", "\", 4, \""},
    {"#BOT_NAME#", "\", 0, \""},       {"#SHOOTER_NAME#", "\", 0, \""},  {"#TARGET_NAME#", "\", 0, \""},
    {"#KILLER_NAME#", "\", 0, \""},    {"#VICTIM_NAME#", "\", 0, \""},   {"#RANDOM_PLAYER2#", "\", 0, \""},
};

// The longest text between the quotes of a converted line.
constexpr std::size_t kMaxQuotedText = kChatLineSize - 3;

// EscapeText with the slot's limit, in one pass: a backslash before every
// backslash and double quote, and what passes 79 characters dropped.
std::string Escaped(const char* line) {
    std::string text;
    text.reserve(2 * kChatLineSize);
    for (const char* at = line; *at != '\0'; ++at) {
        if (*at == '\\' || *at == '"') text += '\\';
        text += *at;
    }
    if (text.size() > kChatLineSize - 1) text.resize(kChatLineSize - 1);
    return text;
}

const Placeholder* FindPlaceholder(std::string_view candidate) {
    for (const Placeholder& placeholder : kPlaceholders) {
        if (placeholder.name == candidate) return &placeholder;
    }
    return nullptr;
}

void ReplacePlaceholders(std::string& text) {
    std::size_t from = 0;
    while (true) {
        std::size_t open = text.find('#', from);
        if (open == std::string::npos) return;
        std::size_t close = text.find('#', open + 1);
        if (close == std::string::npos) return;
        if (const Placeholder* found = FindPlaceholder(std::string_view(text).substr(open, close - open + 1))) {
            text.replace(open, close - open + 1, found->reference);
        }
        // After a miss the closing '#' may open the next candidate.
        from = open + 1;
    }
}

// The length the text is cut to before quoting: at most 77 characters, and
// never between a backslash and the character it escapes. Every backslash
// in the escaped text starts a pair (placeholder references hold none), so
// a pair that the cut would split, or a lone backslash left at the end when
// escaping ran out of room, loses its backslash too; otherwise it would
// escape the closing quote and the game would reject the whole chat file.
std::size_t QuotedLength(const std::string& text) {
    const std::size_t limit = std::min(text.size(), kMaxQuotedText);
    std::size_t at = 0;
    while (at < limit) {
        if (text[at] != '\\') {
            ++at;
        } else if (at + 1 < limit) {
            at += 2;
        } else {
            return at;
        }
    }
    return limit;
}

}  // namespace

void ConvertChatLine(char (&line)[kChatLineSize]) {
    line[kChatLineSize - 1] = '\0';
    if (line[0] == '\0') return;
    std::string text = Escaped(line);
    ReplacePlaceholders(text);
    const std::size_t length = QuotedLength(text);
    line[0] = '"';
    std::memcpy(line + 1, text.data(), length);
    line[length + 1] = '"';
    line[length + 2] = '\0';
}

void ConvertChatLines(ChatBlock& chat) {
    for (auto& situation : chat.chat_lines) {
        for (auto& line : situation) ConvertChatLine(line);
    }
}

}  // namespace zelk
