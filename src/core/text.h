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
inline constexpr int kTextOk = 0;
inline constexpr int kTextNegativeLimit = 1;
inline constexpr int kTextTooLong = 2;
inline constexpr int kTextCeilingReached = 4;

// Characters before the terminator; -1 when there is none within the ceiling.
int TextLength(const char* text);

// Copies source and a terminator (at most limit - 1 characters).
// Returns 0, 1 (negative limit, nothing copied) or 4 (ceiling reached, no
// terminator written).
int TextCopy(char* dest, const char* source, int limit);

// Appends source to dest's text; the whole result holds at most limit - 1
// characters. Returns 0, 1, 2 (a text too long, nothing appended) or 4.
int TextAppend(char* dest, const char* source, int limit);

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
int CopyStringToText(char* dest, const std::string& source, int limit);

// Path helpers. Separators: the native separator (kPathSep), and where asked
// the other slash too.

// Searching backwards from start (negative: from the last character), the
// index of the first kPathSep (with alsoSlash: '/' or '\\'); -1 when none.
int FindLastSeparator(const char* text, int start, bool alsoSlash);

// Cuts just after the last '/' or '\\' at or before the second-to-last
// character ("a/b/" gives "a/"); returns its index, or -1 (text unchanged).
int CutLastComponent(char* path);

// Appends ".c" unless the text ends in it. limit is the buffer's size (0: no
// limit); when ".c" does not fit whole nothing is appended. True when the
// text ends in ".c" afterwards.
bool EnsureDotC(char* name, int limit);

// Deletes the first ".c" of the text, if any.
void RemoveDotC(char* text);

// Turns every '/' and '\\' into kPathSep.
void ToNativeSeparators(char* path);

// Numbers.

// Fraction dropped toward zero. NaN and infinities give 0; finite values
// beyond the 32-bit range saturate to INT_MIN / INT_MAX.
int TruncToInt(double value);

// t + 1 when value - t >= 0.5, else t (t = TruncToInt(value)); saturates.
int RoundHalfUp(double value);

// Decimal digits of |n|; 1 for 0.
int DigitCount(int n);

// '0' + digit.
char DigitChar(int digit);

// "-123", "0". out holds at least 12 bytes. Returns out.
char* IntToText(int value, char* out);

// An optional '-' and digits; every other character contributes its code
// minus '0' at its place ("1a" is 59). A value beyond 32 bits wraps modulo
// 2^32 (no overflow). A text without a terminator within the ceiling gives 0.
int TextToInt(const char* text);

// An optional '-', digits, and optionally '.' and more digits: the integer
// part and the fraction / 10^(its length), each read as TextToInt reads but
// summed in double precision, so "0.2500000000" is 0.25 and not a wrapped
// 32-bit value.
double TextToDouble(const char* text);

// Fixed-point text of width characters (not counting a minus sign): the
// integer digits (none when 0), '.', and fraction digits filling the width,
// rounded half up with the carry going into the integer part (0.5 width 4:
// ".500"). Without keepZeros trailing fraction zeros and a bare point go. A
// zero value is "0", or "0." and zeros up to the width with keepZeros; a
// negative value whose digits are all zero keeps its sign with keepZeros
// ("-.000") and is "0" without. NaN and infinities are written as zero; values
// beyond 2147483647 in magnitude as 2147483647. out holds at least
// max(width, 11) + 3 bytes. Returns out.
char* DoubleToText(double value, char* out, int width, bool keepZeros);

}  // namespace zelk
