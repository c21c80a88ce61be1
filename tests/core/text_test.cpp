#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/text.h"
#include "core/text_paths.h"
#include "platform/paths.h"

namespace zelk {
namespace {

// A buffer of `size` usable bytes and a guard behind them, all filled with a
// marker byte, so that writes past the text or the buffer show.
struct Buffer {
    explicit Buffer(const std::string& text, std::size_t size = 256) : bytes(size + 16, '#') {
        std::memcpy(bytes.data(), text.c_str(), text.size() + 1);
    }
    char* data() { return bytes.data(); }
    std::string text() const { return std::string(bytes.data()); }
    std::vector<char> bytes;
};

TEST(TextLength, StopsAtTheCeiling) {
    std::vector<char> unterminated(kTextCeiling, 'x');
    EXPECT_EQ(TextLength(unterminated.data()), -1);
    unterminated.back() = '\0';
    EXPECT_EQ(TextLength(unterminated.data()), kTextCeiling - 1);
    EXPECT_EQ(TextLength(""), 0);
}

TEST(TextCompare, LengthFirstThenSignedCharacters) {
    struct Case { const char* a; const char* b; int expected; };
    const Case cases[] = {
        {"b", "aa", -1}, {"aa", "b", 1}, {"ab", "aa", 1}, {"aa", "ab", -1},
        {"", "", 0},     {"abc", "abc", 0},
        {"\xE9", "a", -1},  // 8-bit characters count as negative
    };
    for (const Case& c : cases) EXPECT_EQ(TextCompare(c.a, c.b), c.expected) << c.a << " / " << c.b;

    std::vector<char> tooLong(kTextCeiling, 'x');
    EXPECT_EQ(TextCompare(tooLong.data(), "a"), 0);
}

TEST(TextCopy, LimitsAndCodes) {
    const std::string forty(40, 'q');
    Buffer dest("");
    EXPECT_EQ(TextCopy(dest.data(), forty.c_str(), 32), TextResult::Ok);
    EXPECT_EQ(dest.text(), std::string(31, 'q'));
    EXPECT_EQ(dest.bytes[32], '#');

    Buffer untouched("old");
    EXPECT_EQ(TextCopy(untouched.data(), "new", -1), TextResult::NegativeLimit);
    EXPECT_EQ(untouched.text(), "old");

    EXPECT_EQ(TextCopy(dest.data(), "abc", 0), TextResult::Ok);
    EXPECT_EQ(dest.text(), "abc");

    std::vector<char> huge(kTextCeiling + 10, 'z');
    huge.back() = '\0';
    std::vector<char> target(kTextCeiling + 10, '#');
    EXPECT_EQ(TextCopy(target.data(), huge.data(), 0), TextResult::CeilingReached);
    EXPECT_EQ(target[kTextCeiling - 1], 'z');
    EXPECT_EQ(target[kTextCeiling], '#');  // no terminator, nothing past the ceiling

    huge[kTextCeiling - 1] = '\0';  // the longest text there is
    EXPECT_EQ(TextCopy(target.data(), huge.data(), 0), TextResult::Ok);
    EXPECT_EQ(TextLength(target.data()), kTextCeiling - 1);
    huge[kTextCeiling - 1] = 'z';
    huge[kTextCeiling] = '\0';  // one more: its end lies past the ceiling
    EXPECT_EQ(TextCopy(target.data(), huge.data(), 0), TextResult::CeilingReached);
}

TEST(TextAppend, LimitsAndCodes) {
    Buffer dest("abc", 6);
    EXPECT_EQ(TextAppend(dest.data(), "defgh", 6), TextResult::Ok);
    EXPECT_EQ(dest.text(), "abcde");

    Buffer full("abcde", 6);
    EXPECT_EQ(TextAppend(full.data(), "x", 6), TextResult::Ok);
    EXPECT_EQ(full.text(), "abcde");

    Buffer plain("ab");
    EXPECT_EQ(TextAppend(plain.data(), "cd", 0), TextResult::Ok);
    EXPECT_EQ(plain.text(), "abcd");
    EXPECT_EQ(TextAppend(plain.data(), "x", -3), TextResult::NegativeLimit);
    EXPECT_EQ(plain.text(), "abcd");

    std::vector<char> tooLong(kTextCeiling, 'x');
    EXPECT_EQ(TextAppend(plain.data(), tooLong.data(), 0), TextResult::TooLong);
    EXPECT_EQ(plain.text(), "abcd");

    std::vector<char> nearlyFull(kTextCeiling + 4, 'y');
    nearlyFull[kTextCeiling - 2] = '\0';
    EXPECT_EQ(TextAppend(nearlyFull.data(), "abc", 0), TextResult::CeilingReached);
    EXPECT_EQ(nearlyFull[kTextCeiling - 1], 'b');
    EXPECT_EQ(nearlyFull[kTextCeiling], 'y');  // no terminator written
}

TEST(TextEditing, DeleteTrimLowerInsertSubstring) {
    Buffer line("BaseDir = x");
    TextDelete(line.data(), 9, 0);
    EXPECT_EQ(line.text(), " x");
    Buffer abc("abc");
    TextDelete(abc.data(), 9, 0);
    EXPECT_EQ(abc.text(), "");
    Buffer middle("abcdef");
    TextDelete(middle.data(), 2, 1);
    EXPECT_EQ(middle.text(), "adef");
    TextDelete(middle.data(), 2, 10);  // past the end: nothing
    EXPECT_EQ(middle.text(), "adef");

    Buffer blanks(" \t \tword ");
    EXPECT_EQ(TextTrimLeading(blanks.data()), 4);
    EXPECT_EQ(blanks.text(), "word ");

    Buffer mixed("Mr. BOT-9 \xC9");
    TextToLower(mixed.data());
    EXPECT_EQ(mixed.text(), "mr. bot-9 \xC9");

    Buffer insert("abef", 8);
    EXPECT_EQ(TextInsert(insert.data(), "cd", 2, 8), insert.data());
    EXPECT_EQ(insert.text(), "abcdef");
    Buffer cut("abcdef", 8);
    TextInsert(cut.data(), "XYZ", 1, 8);
    EXPECT_EQ(cut.text(), "aXYZbcd");  // cut from the end to 7 characters
    Buffer pushedOut("abcdef", 8);
    TextInsert(pushedOut.data(), "1234567890", 3, 8);
    EXPECT_EQ(pushedOut.text(), "abc1234");
    Buffer atEnd("ab", 8);
    TextInsert(atEnd.data(), "c", 99, 8);
    EXPECT_EQ(atEnd.text(), "abc");

    char out[16];
    EXPECT_STREQ(TextSubstring("abcdef", 2, 3, out), "cde");
    EXPECT_STREQ(TextSubstring("abc", 1, 50, out), "bc");  // kept inside the source
}

TEST(TextSearch, FindCharAndText) {
    EXPECT_EQ(TextFindChar("a#b#c", '#', 0, 0), 1);
    EXPECT_EQ(TextFindChar("a#b#c", '#', 2, 0), 3);
    EXPECT_EQ(TextFindChar("a#b#c", '#', 2, 3), -1);
    EXPECT_EQ(TextFindChar("abc", 'z', 0, 0), -1);
    EXPECT_EQ(TextFindText("one two one", "one", 1, 0), 8);
    EXPECT_EQ(TextFindText("one two one", "one", 1, 10), -1);  // must end by `end`
    EXPECT_EQ(TextFindText("one two one", "one", 1, 11), 8);
    EXPECT_EQ(TextFindText("ab", "abc", 0, 0), -1);
    const std::string longPattern(256, 'a');
    const std::string longText(300, 'a');
    EXPECT_EQ(TextFindText(longText.c_str(), longPattern.c_str(), 0, 0), -1);
}

TEST(TextWord, NthWordOrError) {
    const char* text = "  one two\tthree";
    char out[32];
    EXPECT_EQ(TextWord(text, out, 2), 9);
    EXPECT_STREQ(out, "two");
    EXPECT_EQ(TextWord(text, out, 3), 15);
    EXPECT_STREQ(out, "three");
    EXPECT_EQ(TextWord(text, out, 4), -1);
    EXPECT_STREQ(out, "ERROR");
    EXPECT_EQ(TextWord("a\nb", out, 2), 3);
    EXPECT_STREQ(out, "b");
    EXPECT_EQ(TextWord("   ", out, 1), -1);
    EXPECT_EQ(TextWord("x", out, 0), -1);
}

TEST(TextRotate, WrapsBothWays) {
    struct Case { const char* text; int n; const char* expected; };
    const Case cases[] = {
        {"abc", -1, "bca"}, {"abc", 1, "cab"}, {"abc", 4, "cab"}, {"abc", -4, "bca"},
        {"abc", 3, "abc"},  {"abc", 0, "abc"}, {"", 5, ""},       {"abc", -2147483647 - 1, "cab"},
    };
    for (const Case& c : cases) {
        Buffer text(c.text);
        TextRotate(text.data(), c.n);
        EXPECT_EQ(text.text(), c.expected) << c.text << " by " << c.n;
    }
}

TEST(CleanName, RemovesBreakersAndLowers) {
    struct Case { const char* text; int cut; const char* expected; };
    const Case cases[] = {
        {"Dr. Who?", 0, "drwho?"},
        {"Mr. Bot-9", 0, "mrbot9"},
        {"", 0, ""},
        {" /<>.,\";:'`!@#%^&*()-=+[{]}\\|", 0, ""},  // all 29, a run of them
        {"a..--b", 0, "ab"},
        {"Keep_$?~\tMe", 0, "keep_$?~\tme"},
        {"LongBotName", 4, "long"},
        {"Short", 40, "short"},
    };
    for (const Case& c : cases) {
        Buffer text(c.text);
        CleanName(text.data(), c.cut);
        EXPECT_EQ(text.text(), c.expected) << c.text;
    }
}

TEST(EscapeText, BackslashBeforeQuotesAndBackslashes) {
    Buffer said("say \"hi\"", 80);
    EXPECT_EQ(EscapeText(said.data(), 80), 2);
    EXPECT_EQ(said.text(), "say \\\"hi\\\"");

    Buffer path("C:\\temp", 80);
    EXPECT_EQ(EscapeText(path.data(), 80), 1);
    EXPECT_EQ(path.text(), "C:\\\\temp");

    Buffer empty("", 80);
    EXPECT_EQ(EscapeText(empty.data(), 80), 0);

    std::string full(78, 'x');
    full += '"';
    Buffer line(full, 80);
    EscapeText(line.data(), 80);
    EXPECT_EQ(TextLength(line.data()), 79);
    EXPECT_EQ(line.bytes[79], '\0');
    EXPECT_EQ(line.bytes[80], '#');

    std::string quotes(79, '"');
    Buffer allQuotes(quotes, 80);
    EscapeText(allQuotes.data(), 80);
    EXPECT_EQ(TextLength(allQuotes.data()), 79);
    EXPECT_EQ(allQuotes.bytes[80], '#');
}

TEST(UnescapeText, UndoesOnlyBackslashQuoteAndApostrophe) {
    struct Case { const char* text; int removals; const char* expected; };
    const Case cases[] = {
        {"a\\nb", 0, "a\\nb"},
        {"\\\"gg\\\"", 2, "\"gg\""},
        {"\\\\\\\\", 2, "\\\\"},
        {"it\\'s", 1, "it's"},
        {"end\\", 0, "end\\"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        Buffer text(c.text);
        EXPECT_EQ(UnescapeText(text.data()), c.removals) << c.text;
        EXPECT_EQ(text.text(), c.expected) << c.text;
    }
}

TEST(PathHelpers, SeparatorsAndComponents) {
    const std::string sep(1, kPathSep);
    EXPECT_EQ(FindLastSeparator(("a" + sep + "b" + sep + "c").c_str(), -1, false), 3);
    EXPECT_EQ(FindLastSeparator(("a" + sep + "b" + sep + "c").c_str(), 2, false), 1);
    EXPECT_EQ(FindLastSeparator("a/b\\c", -1, true), 3);
    EXPECT_EQ(FindLastSeparator("abc", -1, true), -1);
    EXPECT_EQ(FindLastSeparator("", -1, true), -1);

    struct Case { const char* path; int result; const char* expected; };
    const Case cases[] = {
        {"base/bot/botfiles/", 8, "base/bot/"},
        {"C:\\q\\bot\\", 4, "C:\\q\\"},
        {"base/bot", 4, "base/"},
        {"nothing", -1, "nothing"},
        {"/", -1, "/"},
        {"", -1, ""},
    };
    for (const Case& c : cases) {
        Buffer path(c.path);
        EXPECT_EQ(CutLastComponent(path.data()), c.result) << c.path;
        EXPECT_EQ(path.text(), c.expected) << c.path;
    }

    Buffer mixed("a/b\\c");
    ToNativeSeparators(mixed.data());
    EXPECT_EQ(mixed.text(), "a" + sep + "b" + sep + "c");
}

TEST(PathHelpers, DotC) {
    Buffer name("tester_c", 32);
    EXPECT_TRUE(EnsureDotC(name.data(), 32));
    EXPECT_EQ(name.text(), "tester_c.c");
    EXPECT_TRUE(EnsureDotC(name.data(), 32));
    EXPECT_EQ(name.text(), "tester_c.c");

    Buffer tight("abc", 6);  // "abc.c" needs 6 bytes
    EXPECT_TRUE(EnsureDotC(tight.data(), 6));
    EXPECT_EQ(tight.text(), "abc.c");
    Buffer tooTight("abcd", 6);
    EXPECT_FALSE(EnsureDotC(tooTight.data(), 6));
    EXPECT_EQ(tooTight.text(), "abcd");
    EXPECT_EQ(tooTight.bytes[6], '#');

    char out[8] = "#######";
    EXPECT_EQ(CopyStringToText(out, std::string("abcdefghij"), 8), TextResult::Ok);
    EXPECT_STREQ(out, "abcdefg");
}

TEST(TextRoutines, UnterminatedTextIsLeftAlone) {
    std::vector<char> tooLong(kTextCeiling + 1, 'A');
    tooLong.back() = '\0';  // terminator only past the ceiling
    TextDelete(tooLong.data(), 2, 0);
    TextRotate(tooLong.data(), 1);
    CleanName(tooLong.data(), 0);
    EXPECT_EQ(UnescapeText(tooLong.data()), 0);
    EXPECT_EQ(EscapeText(tooLong.data(), 0), 0);
    EXPECT_EQ(TextFindChar(tooLong.data(), 'A', 0, 0), -1);
    EXPECT_EQ(TextTrimLeading(tooLong.data()), 0);
    EXPECT_EQ(TextToInt(tooLong.data()), 0);
    EXPECT_EQ(std::string(tooLong.data(), 4), "AAAA");
}

}  // namespace
}  // namespace zelk
