// The program's own number routines: integers and fixed-point numbers to and
// from their decimal texts, with the program's limits and quirks.
#pragma once

namespace zelk {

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
