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

// Room for the escaped line with its placeholders replaced: the escaped
// text holds at most 79 characters, and a placeholder (10 characters or
// more) becomes a reference of 7.
constexpr std::size_t kConvertedRoom = 2 * kChatLineSize;

// A backslash before every backslash and double quote, and what passes the
// slot's 79 characters dropped; then each placeholder becomes its variable
// between two quoted pieces: "#BOT_NAME#" gives "\", 0, \"". The variable
// depends on the placeholder only, never on the chat situation. Returns the
// length written to out.
std::size_t EscapedWithReferences(const char* line, char (&out)[kConvertedRoom]) {
    char escaped[kChatLineSize];
    std::size_t length = 0;
    for (const char* at = line; *at != '\0' && length < kChatLineSize - 1; ++at) {
        if (*at == '\\' || *at == '"') escaped[length++] = '\\';
        if (length < kChatLineSize - 1) escaped[length++] = *at;
    }
    const std::string_view text(escaped, length);
    std::size_t written = 0;
    std::size_t from = 0;
    while (const auto found = FindPlaceholderIn(text, from)) {
        std::memcpy(out + written, text.data() + from, found->at - from);
        written += found->at - from;
        const char reference[] = {'"', ',', ' ', static_cast<char>('0' + found->placeholder->variable), ',', ' ', '"'};
        std::memcpy(out + written, reference, sizeof reference);
        written += sizeof reference;
        from = found->at + found->placeholder->name.size();
    }
    std::memcpy(out + written, text.data() + from, text.size() - from);
    return written + text.size() - from;
}

// The length the text is cut to before quoting: at most 77 characters, and
// never between a backslash and the character it escapes. Every backslash
// in the escaped text starts a pair (placeholder references hold none), so
// a pair that the cut would split, or a lone backslash left at the end when
// escaping ran out of room, loses its backslash too; otherwise it would
// escape the closing quote and the game would reject the whole chat file.
std::size_t QuotedLength(std::string_view text) {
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

int ChatLineRoom(std::string_view line) {
    std::string escaped;
    for (const char c : line) {
        if (c == '\\' || c == '"') escaped += '\\';
        escaped += c;
    }
    // Each placeholder becomes a reference of 7 characters: "\", 0, \"".
    constexpr std::size_t kReferenceLength = 7;
    std::size_t converted = escaped.size();
    for (auto found = FindPlaceholderIn(escaped, 0); found;
         found = FindPlaceholderIn(escaped, found->at + found->placeholder->name.size())) {
        converted = converted - found->placeholder->name.size() + kReferenceLength;
    }
    const auto escapedRoom = static_cast<long>(kChatLineSize - 1) - static_cast<long>(escaped.size());
    const auto quotedRoom = static_cast<long>(kMaxQuotedText) - static_cast<long>(converted);
    return static_cast<int>(std::min(escapedRoom, quotedRoom));
}

void ConvertChatLine(char (&line)[kChatLineSize]) {
    line[kChatLineSize - 1] = '\0';
    if (line[0] == '\0') return;
    char converted[kConvertedRoom];
    const std::string_view text(converted, EscapedWithReferences(line, converted));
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
