// The record's texts are Latin-1 bytes (one character, one byte, so field
// widths hold); JSON and the terminal speak UTF-8. These convert between the
// two.
#pragma once

#include <string>
#include <string_view>

namespace zelk::cli {

// Every byte becomes the character of the same number.
std::string Latin1ToUtf8(std::string_view latin1);

// Why a UTF-8 text has no Latin-1 form.
enum class Latin1Refusal { None, InvalidUtf8, AboveLatin1, NulCharacter };

// The Latin-1 bytes of a UTF-8 text. Refused: malformed UTF-8, a character
// above U+00FF, and U+0000, which would end the text inside its field.
struct Latin1Result {
    std::string bytes;
    Latin1Refusal refusal = Latin1Refusal::None;
};
Latin1Result Utf8ToLatin1(std::string_view utf8);

// "character above U+00FF" and the like, for messages.
std::string_view DescribeRefusal(Latin1Refusal refusal);

}  // namespace zelk::cli
