#include "generate/chat_conversion.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/chat_placeholders.h"

namespace zelk {
namespace {

// The longest text between the quotes of a converted line.
constexpr std::size_t kMaxQuotedText = kChatLineSize - 3;

// A backslash before every backslash and double quote, and what passes the
// slot's 79 characters dropped.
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

// Each placeholder becomes its variable between two quoted pieces:
// "#BOT_NAME#" gives "\", 0, \"". The variable depends on the placeholder
// only, never on the chat situation.
void ReplacePlaceholders(std::string& text) {
    std::size_t from = 0;
    while (const auto found = FindPlaceholderIn(text, from)) {
        const std::string reference = "\", " + std::to_string(found->placeholder->variable) + ", \"";
        text.replace(found->at, found->placeholder->name.size(), reference);
        from = found->at + reference.size();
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
