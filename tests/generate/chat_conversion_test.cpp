// Chat lines as typed against the lines the chat file carries.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "generate/chat_conversion.h"
#include "support/bot_builders.h"
#include "support/golden_tree.h"

namespace zelk::test {
namespace {

// Runs one line the way a slot of the chat block is run: the text is copied into a fixed buffer
// and converted in place, and the result is read back up to its terminator. What the tests compare
// is therefore already cut to the buffer, not the full length the escaping would need.
std::string Converted(const std::string& typed) {
    char line[kChatLineSize] = {};
    SetText(line, typed);
    ConvertChatLine(line);
    return line;
}

// Adds the outer quotes only and escapes nothing, so text with a quote or backslash in it must be
// passed in its escaped form, as the cases below do.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

struct ConversionCase {
    const char* what;
    std::string typed;
    std::string converted;
};

// The long cases follow from the room in a line: 79 characters, less the two outer quotes, leave
// 77. In "79 with one quote" the typed quote becomes two characters, so 40 + 2 + 35 fill the 77
// and three of the 38 b's are lost. In "miss then hit" the hash that ends the failed "#ab#" must
// still be able to begin "#BOT_NAME#".
const ConversionCase kCases[] = {
    {"two placeholders", "Hi #RANDOM_PLAYER#, I am #BOT_NAME#", R"("Hi ", 1, ", I am ", 0, "")"},
    {"placeholder first", "#KILLER_NAME# got lucky", R"("", 0, " got lucky")"},
    {"quotes escaped", "He said \"gg\"", R"("He said \"gg\"")"},
    {"backslash escaped", "C:\\temp", R"("C:\\temp")"},
    {"no placeholder", "100% #NOT_A_PLACEHOLDER# here", R"("100% #NOT_A_PLACEHOLDER# here")"},
    {"empty stays empty", "", ""},
    {"only a placeholder", "#BOT_NAME#", R"("", 0, "")"},
    {"lone hash", "a # b", R"("a # b")"},
    {"miss then hit", "#ab#BOT_NAME#", R"("#ab", 0, "")"},
    {"lower case stays", "#bot_name# and #BOTNAME#", R"("#bot_name# and #BOTNAME#")"},
    {"percent is no format", "%s %i %n 100%", R"("%s %i %n 100%")"},
    {"Latin-1 bytes kept", "\xe9l\xe8ve", "\"\xe9l\xe8ve\""},
    {"escaped quote typed", "a\\\"b", R"("a\\\"b")"},
    {"77 characters stay whole", std::string(77, 'a'), Quoted(std::string(77, 'a'))},
    {"78 lose one", std::string(78, 'a'), Quoted(std::string(77, 'a'))},
    {"79 lose two", std::string(79, 'a'), Quoted(std::string(77, 'a'))},
    {"79 with one quote", std::string(40, 'a') + "\"" + std::string(38, 'b'),
     Quoted(std::string(40, 'a') + "\\\"" + std::string(35, 'b'))},
    {"pair ending at the cut kept", std::string(75, 'x') + "\"", Quoted(std::string(75, 'x') + "\\\"")},
    // The cut would leave a backslash that escapes the closing quote.
    {"79 ending in a quote", std::string(76, 'x') + "\"x\"", Quoted(std::string(76, 'x'))},
    {"77 ending in a quote", std::string(76, 'x') + "\"", Quoted(std::string(76, 'x'))},
    {"backslash at the cut", std::string(76, 'x') + "\\yy", Quoted(std::string(76, 'x'))},
    // Escaping ran out of room, then a placeholder made the line short.
    {"lone backslash after a placeholder", "#BOT_NAME#" + std::string(68, 'x') + "\"",
     "\"\", 0, \"" + std::string(68, 'x') + "\""},
};

TEST(ChatConversionTest, TypedLinesBecomeTheGameLines) {
    for (const ConversionCase& c : kCases) EXPECT_EQ(Converted(c.typed), c.converted) << c.what;
}

TEST(ChatConversionTest, EveryPlaceholderHasItsVariable) {
    const std::pair<const char*, int> placeholders[] = {
        {"#BOT_NAME#", 0},    {"#RANDOM_PLAYER#", 1},  {"#FIRST_PLACE#", 2}, {"#LAST_PLACE#", 3},
        {"#LEVEL_NAME#", 4},  {"#SHOOTER_NAME#", 0},   {"#TARGET_NAME#", 0}, {"#KILLER_NAME#", 0},
        {"#VICTIM_NAME#", 0}, {"#RANDOM_PLAYER2#", 0}, {"#LAST_VICTIM#", 1}, {"#BOT_NAME2#", 1},
        {"#WEAPON_NAME#", 1}, {"#RANDOM_WEAPON#", 5},
    };
    for (const auto& [name, variable] : placeholders) {
        EXPECT_EQ(Converted(std::string("a") + name + "b"), "\"a\", " + std::to_string(variable) + ", \"b\"") << name;
    }
}

// How the game reads a converted line: quoted pieces (a backslash escapes the
// next character) and variable numbers, separated by ", ".
bool GameReadsLine(const std::string& line) {
    std::size_t at = 0;
    // Reads one piece from the shared position and, on success, leaves it just behind the closing
    // quote. After a failure the position means nothing, so the callers return at once.
    auto quotedPiece = [&] {
        if (at >= line.size() || line[at] != '"') return false;
        for (++at; at < line.size(); ++at) {
            // Steps onto the escaped character, and the loop's own step then passes it. An escaped
            // quote thus never closes the piece.
            if (line[at] == '\\') {
                ++at;
            } else if (line[at] == '"') {
                ++at;
                return true;
            }
        }
        // The line ended inside the piece. A cut that leaves a lone backslash before the closing
        // quote ends up here, because that quote then counts as escaped.
        return false;
    };
    if (!quotedPiece()) return false;
    while (at < line.size()) {
        // A tail shorter than two characters compares as unequal, so a single leftover character
        // is refused as well.
        if (line.compare(at, 2, ", ") != 0) return false;
        at += 2;
        // One digit is enough because the variables in the table above run from 0 to 5. A second
        // digit would fail the separator check on the next round.
        if (at < line.size() && line[at] >= '0' && line[at] <= '9') {
            ++at;
            continue;
        }
        if (!quotedPiece()) return false;
    }
    return true;
}

TEST(ChatConversionTest, LongLinesFullOfEscapesStayReadable) {
    const std::string pieces[] = {"x", "\"", "\\", "#", "#BOT_NAME#", "#LEVEL_NAME#", " "};
    // The fixed seed gives the same lines in each run, so a failing trial can be repeated.
    std::mt19937 random(20000416);
    for (int trial = 0; trial < 20000; ++trial) {
        std::string typed;
        const std::size_t length = 60 + random() % 20;
        while (typed.size() < length) typed += pieces[random() % std::size(pieces)];
        // Whole pieces can overshoot the wanted length, so the text is cut to the 79 characters a
        // slot holds. The cut may split a placeholder, whose beginning must then pass as plain
        // text.
        typed.resize(std::min<std::size_t>(typed.size(), kChatLineSize - 1));
        const std::string line = Converted(typed);
        ASSERT_LE(line.size(), kChatLineSize - 1u) << typed;
        ASSERT_TRUE(GameReadsLine(line)) << "typed: " << typed << "\nconverted: " << line;
    }
}

TEST(ChatConversionTest, IntoAnotherSlotLeavesTheLineAsTypedAndGivesTheLength) {
    for (const ConversionCase& c : kCases) {
        char line[kChatLineSize] = {};
        SetText(line, c.typed);
        char before[kChatLineSize];
        std::memcpy(before, line, sizeof line);
        char converted[kChatLineSize];
        const std::size_t length = ConvertChatLine(line, converted);
        EXPECT_EQ(std::string(converted), c.converted) << c.what;
        EXPECT_EQ(length, c.converted.size()) << c.what;
        EXPECT_EQ(std::memcmp(line, before, sizeof line), 0) << c.what;
    }
    // A slot without a terminator counts as its first 79 characters.
    char unterminated[kChatLineSize];
    std::memset(unterminated, 'c', sizeof unterminated);
    char converted[kChatLineSize];
    EXPECT_EQ(ConvertChatLine(unterminated, converted), 79u);
    EXPECT_EQ(std::string(converted), Quoted(std::string(77, 'c')));
    EXPECT_EQ(unterminated[kChatLineSize - 1], 'c');
}

}  // namespace
}  // namespace zelk::test
