// The text routines of text.h. Every routine looks at most kTextCeiling
// characters of a text; one without a terminator within them is "too long"
// and is left alone.
#include "core/text.h"

#include <cstring>

namespace zelk {
namespace {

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

bool TextIsEmpty(const char* text) { return text[0] == '\0'; }

void TextToLower(char* text) {
    for (int i = 0; i < kTextCeiling && text[i] != '\0'; ++i) {
        if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] - 'A' + 'a');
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

}  // namespace zelk
