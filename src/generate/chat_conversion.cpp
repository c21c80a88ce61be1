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
// Pairs are counted from the start of each run of backslashes, so the run
// that ends at the cut decides: an odd one ends in a backslash without its
// partner.
std::size_t QuotedLength(std::string_view text) {
    const std::size_t limit = std::min(text.size(), kMaxQuotedText);
    std::size_t run = 0;
    while (run < limit && text[limit - 1 - run] == '\\') ++run;
    return run % 2 == 1 ? limit - 1 : limit;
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

std::size_t ConvertChatLine(const char (&line)[kChatLineSize], char (&converted)[kChatLineSize]) {
    if (line[0] == '\0') {
        converted[0] = '\0';
        return 0;
    }
    char references[kConvertedRoom];
    const std::string_view text(references, EscapedWithReferences(line, references));
    const std::size_t length = QuotedLength(text);
    converted[0] = '"';
    std::memcpy(converted + 1, text.data(), length);
    converted[length + 1] = '"';
    converted[length + 2] = '\0';
    return length + 2;
}

void ConvertChatLine(char (&line)[kChatLineSize]) {
    line[kChatLineSize - 1] = '\0';
    char converted[kChatLineSize];
    const std::size_t length = ConvertChatLine(line, converted);
    std::memcpy(line, converted, length + 1);
}

}  // namespace zelk
