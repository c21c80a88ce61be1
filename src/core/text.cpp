// The text routines of text.h. Every routine looks at most kTextCeiling
// characters of a text; one without a terminator within them is "too long"
// and is left alone (searches find nothing, comparisons give 0).
#include "core/text.h"

#include <algorithm>
#include <cstring>

namespace zelk {
namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsWordBreak(char ch) { return ch == ' ' || ch == '\t' || ch == '\n'; }

// The characters that cannot stand in a file name made from a bot name.
constexpr const char kNameBreakers[] = " /<>.,\";:'`!@#%^&*()-=+[{]}\\|";
static_assert(sizeof kNameBreakers - 1 == 29);

bool IsNameBreaker(char ch) { return ch != '\0' && std::strchr(kNameBreakers, ch) != nullptr; }

// Copies source characters to dest[at...] while the result stays below
// `room` characters and the ceiling; returns the new length, or -1 when the
// ceiling was reached before the source ended (no terminator written).
int CopyBounded(char* dest, int at, const char* source, int room) {
    int i = at;
    int j = 0;
    while (true) {
        if (i >= kTextCeiling) return -1;  // before looking past the ceiling
        if (source[j] == '\0' || i >= room) break;
        dest[i++] = source[j++];
    }
    dest[i] = '\0';
    return i;
}

// The largest result a limit allows (limit 0: the ceiling decides).
int RoomOf(int limit) { return limit == 0 ? kTextCeiling : limit - 1; }

}  // namespace

int TextLength(const char* text) {
    // By hand, not memchr: a short buffer is never read past its terminator.
    for (int i = 0; i < kTextCeiling; ++i) {
        if (text[i] == '\0') return i;
    }
    return -1;
}

TextResult TextCopy(char* dest, const char* source, int limit) {
    if (limit < 0) return TextResult::NegativeLimit;
    return CopyBounded(dest, 0, source, RoomOf(limit)) < 0 ? TextResult::CeilingReached : TextResult::Ok;
}

TextResult TextAppend(char* dest, const char* source, int limit) {
    if (limit < 0) return TextResult::NegativeLimit;
    int destLength = TextLength(dest);
    if (destLength < 0 || TextLength(source) < 0) return TextResult::TooLong;
    int room = RoomOf(limit);
    if (destLength >= room) return TextResult::Ok;  // full already: nothing fits
    return CopyBounded(dest, destLength, source, room) < 0 ? TextResult::CeilingReached : TextResult::Ok;
}

int TextCompare(const char* a, const char* b) {
    int lengthA = TextLength(a);
    int lengthB = TextLength(b);
    if (lengthA < 0 || lengthB < 0) return 0;
    if (lengthA != lengthB) return lengthA < lengthB ? -1 : 1;
    for (int i = 0; i < lengthA; ++i) {
        auto charA = static_cast<signed char>(a[i]);
        auto charB = static_cast<signed char>(b[i]);
        if (charA != charB) return charA > charB ? 1 : -1;
    }
    return 0;
}

bool TextIsEmpty(const char* text) { return text[0] == '\0'; }

void TextToLower(char* text) {
    for (int i = 0; i < kTextCeiling && text[i] != '\0'; ++i) {
        if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
    }
}

int TextTrimLeading(char* text) {
    int length = TextLength(text);
    if (length < 0) return 0;
    int blanks = 0;
    while (IsBlank(text[blanks])) ++blanks;
    if (blanks > 0) std::memmove(text, text + blanks, static_cast<std::size_t>(length - blanks + 1));
    return blanks;
}

void TextDelete(char* text, int count, int position) {
    int length = TextLength(text);
    if (length < 0 || count <= 0 || position < 0 || position >= length) return;
    if (length - position <= count) {
        text[position] = '\0';
        return;
    }
    std::memmove(text + position, text + position + count, static_cast<std::size_t>(length - position - count + 1));
}

char* TextInsert(char* dest, const char* source, int position, int limit) {
    int destLength = TextLength(dest);
    int sourceLength = TextLength(source);
    if (limit < 0 || destLength < 0 || sourceLength < 0) return dest;
    position = std::clamp(position, 0, destLength);
    // Without a limit the result still ends inside the ceiling.
    int room = limit == 0 ? kTextCeiling - 1 : limit - 1;
    int resultLength = std::min(destLength + sourceLength, room);
    int sourceKept = std::clamp(resultLength - position, 0, sourceLength);
    int tailKept = std::clamp(resultLength - position - sourceLength, 0, destLength - position);
    if (tailKept > 0) {
        std::memmove(dest + position + sourceLength, dest + position, static_cast<std::size_t>(tailKept));
    }
    if (sourceKept > 0) std::memcpy(dest + position, source, static_cast<std::size_t>(sourceKept));
    dest[resultLength] = '\0';
    return dest;
}

char* TextSubstring(const char* source, int start, int count, char* dest) {
    int length = TextLength(source);
    if (length < 0) length = kTextCeiling;
    start = std::clamp(start, 0, length);
    count = std::clamp(count, 0, length - start);
    std::memmove(dest, source + start, static_cast<std::size_t>(count));
    dest[count] = '\0';
    return dest;
}

int TextFindChar(const char* text, char ch, int start, int end) {
    int length = TextLength(text);
    if (length < 0) return -1;
    if (end == 0 || end > length) end = length;
    for (int i = std::max(start, 0); i < end; ++i) {
        if (text[i] == ch) return i;
    }
    return -1;
}

int TextFindText(const char* text, const char* pattern, int start, int end) {
    constexpr int kLongestPattern = 255;
    int length = TextLength(text);
    int patternLength = TextLength(pattern);
    if (length < 0 || patternLength < 0 || patternLength > kLongestPattern) return -1;
    if (end == 0 || end > length) end = length;
    for (int i = std::max(start, 0); i <= end - patternLength; ++i) {
        if (std::memcmp(text + i, pattern, static_cast<std::size_t>(patternLength)) == 0) return i;
    }
    return -1;
}

int TextWord(const char* text, char* out, int n) {
    int length = TextLength(text);
    int i = 0;
    for (int word = 1; length >= 0 && n >= 1; ++word) {
        while (i < length && IsWordBreak(text[i])) ++i;
        if (i == length) break;
        int start = i;
        while (i < length && !IsWordBreak(text[i])) ++i;
        if (word == n) {
            TextSubstring(text, start, i - start, out);
            return i;
        }
    }
    std::memcpy(out, "ERROR", sizeof "ERROR");
    return -1;
}

void TextRotate(char* text, int n) {
    int length = TextLength(text);
    if (length <= 0) return;
    n %= length;  // the same place as adding or subtracting the length
    if (n > 0) {
        std::rotate(text, text + length - n, text + length);
    } else if (n < 0) {
        std::rotate(text, text - n, text + length);
    }
}

void CleanName(char* text, int cut) {
    int length = TextLength(text);
    if (length < 0) return;
    // One pass that keeps what stays is the same as removing the breakers
    // one at a time and looking again at the character that moved up.
    int kept = 0;
    for (int i = 0; i < length; ++i) {
        if (!IsNameBreaker(text[i])) text[kept++] = text[i];
    }
    text[kept] = '\0';
    if (cut > 0 && cut < kept) text[cut] = '\0';
    TextToLower(text);
}

int EscapeText(char* text, int limit) {
    if (limit < 0) return 0;
    int insertions = 0;
    int i = 0;
    while (true) {
        int length = TextLength(text);
        if (i >= length || (limit != 0 && i >= limit)) break;
        if (text[i] == '\\' || text[i] == '"') {
            TextInsert(text, "\\", i, limit);
            ++insertions;
            i += 2;
        } else {
            ++i;
        }
    }
    return insertions;
}

int UnescapeText(char* text) {
    int length = TextLength(text);
    if (length < 0) return 0;
    int removals = 0;
    int kept = 0;
    for (int i = 0; i < length; ++i) {
        char next = text[i + 1];
        if (text[i] == '\\' && (next == '\\' || next == '"' || next == '\'')) {
            text[kept++] = next;
            ++i;
            ++removals;
        } else {
            text[kept++] = text[i];
        }
    }
    text[kept] = '\0';
    return removals;
}

TextResult CopyStringToText(char* dest, const std::string& source, int limit) {
    return TextCopy(dest, source.c_str(), limit);
}

}  // namespace zelk
