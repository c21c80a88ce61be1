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
enum class [[nodiscard]] TextResult { Ok, NegativeLimit, TooLong, CeilingReached };

// Characters before the terminator; -1 when there is none within the ceiling.
int TextLength(const char* text);

// Copies source and a terminator (at most limit - 1 characters). Ok,
// NegativeLimit (nothing copied) or CeilingReached (no terminator written).
TextResult TextCopy(char* dest, const char* source, int limit);

// Appends source to dest's text; the whole result holds at most limit - 1
// characters. Ok, NegativeLimit, TooLong (nothing appended) or
// CeilingReached.
TextResult TextAppend(char* dest, const char* source, int limit);

// Shorter text first (-1 / 1); equal lengths compare signed characters at the
// first difference; equal texts 0; 0 when either text is too long.
int TextCompare(const char* a, const char* b);

bool TextIsEmpty(const char* text);
void TextToLower(char* text);           // A..Z only
int TextTrimLeading(char* text);        // removes leading blanks, returns how many

// Removes count characters at position; when no more than count follow it,
// the text is cut at the position. A position outside the text does nothing.
void TextDelete(char* text, int count, int position);

// Inserts source before position (clamped into the text); with a limit the
// result is cut from its end to limit - 1 characters, without one to the
// ceiling less one. source must not lie inside dest. Returns dest.
char* TextInsert(char* dest, const char* source, int position, int limit);

// count characters from start, terminated; start and count are kept inside
// the source. Returns dest.
char* TextSubstring(const char* source, int start, int count, char* dest);

// First index in [start, end) (end 0: the text's length); -1 when absent.
int TextFindChar(const char* text, char ch, int start, int end);

// First index i >= start with i <= end - length(pattern) where the pattern
// (at most 255 characters) occurs; end 0: the text's length. -1 when absent.
int TextFindText(const char* text, const char* pattern, int start, int end);

// Copies the n-th word (n from 1; words are runs of characters other than
// space, tab and line feed) into out and returns the index just after it.
// When there are fewer than n words out becomes "ERROR" and the result is -1.
// out must hold the word: callers give it at least the text's size.
int TextWord(const char* text, char* out, int n);

// Rotates in place: n > 0 to the right (the last n wrap to the front),
// n < 0 to the left; n is taken modulo the length.
void TextRotate(char* text, int n);

// Removes the 29 name-breaking characters, cuts at index cut (when not 0)
// and lower-cases: "Mr. Bot-9" gives "mrbot9".
void CleanName(char* text, int cut);

// Backslash before every backslash and double quote below the limit;
// returns the number of insertions.
int EscapeText(char* text, int limit);

// Undoes \\, \" and \' ; returns the number of removals.
int UnescapeText(char* text);

// TextCopy of a string's text (up to its first NUL).
TextResult CopyStringToText(char* dest, const std::string& source, int limit);

}  // namespace zelk
