// Taking values out of the lines of the game's files: words, numbers,
// quoted texts and chat lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// The n-th word (n from 1) of a line; words are runs of characters other
// than space, tab and line feed. Nothing when the line has fewer words.
std::optional<std::string_view> NthWord(std::string_view line, int n);

// A number written in decimal (an optional minus sign, digits, an optional
// point and more digits) times its scale (1, 100 or 1000), taken exactly on
// its decimal digits: what lies below the unit is cut off toward zero, so
// "0.29" with scale 100 gives 29 and "0.2555" with scale 1000 gives 255.
// Every character counts as its code's distance from the digit zero, as the
// program's number routines read them; the sum wraps at 32 bits.
std::int32_t ScaledNumber(std::string_view word, int scale);

// An optional minus sign and decimal digits, read the same way.
std::int32_t WholeNumber(std::string_view word);

// The text of a value that follows its key on a line, given the value's
// word: when the word opens with a double quote, the whole text from there
// to the line's last double quote, blanks included; otherwise (and when no
// closing quote follows) the word less its first and last characters.
std::string_view QuotedValue(std::string_view line, std::string_view word);

// The value of a bot entry line ("name\t\tMr. Bot"): the line without the
// key's length of characters and the blanks behind them, without the
// enclosing double quotes when it opens with one.
std::string_view EntryValue(std::string_view line, std::size_t keyLength);

// A response line of the chat file back to the text it holds: leading
// blanks and tabs, the closing semicolon, the escapes and the enclosing
// double quotes removed.
std::string ChatLineText(std::string_view line);

}  // namespace zelk
