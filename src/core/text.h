// The program's own text routines on fixed-size, NUL-terminated 8-bit
// buffers. Their return codes, limits and quirks (length-first comparison,
// the "ERROR" word, ...) are part of the program's behaviour.
//
// Limits: 0 means no limit; a positive limit L is the size of the destination
// buffer, so a result holds at most L - 1 characters and the terminator. A
// negative limit is refused. No routine looks further than kTextCeiling
// characters; a text without a terminator within them counts as too long.
#pragma once

#include <string>

namespace zelk {

inline constexpr int kTextCeiling = 16384;

// TextCopy / TextAppend results.
enum class [[nodiscard]] TextResult{Ok, NegativeLimit, TooLong, CeilingReached};

// Characters before the terminator; -1 when there is none within the ceiling.
int TextLength(const char* text);

// Copies source and a terminator (at most limit - 1 characters). Ok,
// NegativeLimit (nothing copied) or CeilingReached (no terminator written).
TextResult TextCopy(char* dest, const char* source, int limit);

// Appends source to dest's text; the whole result holds at most limit - 1
// characters. Ok, NegativeLimit, TooLong (nothing appended) or
// CeilingReached.
TextResult TextAppend(char* dest, const char* source, int limit);

bool TextIsEmpty(const char* text);
void TextToLower(char* text);  // A..Z only

// Removes the 29 name-breaking characters, cuts at index cut (when not 0)
// and lower-cases: "Mr. Bot-9" gives "mrbot9".
void CleanName(char* text, int cut);

}  // namespace zelk
