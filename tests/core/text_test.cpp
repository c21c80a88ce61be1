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
    // The copy is not checked against size, so the text must be shorter than size or it runs into
    // the 16 guard bytes.
    explicit Buffer(const std::string& text, std::size_t size = 256) : bytes(size + 16, '#') {
        std::memcpy(bytes.data(), text.c_str(), text.size() + 1);
    }
    char* data() { return bytes.data(); }
    // Reads up to the first terminator, so checks on what lies behind it have to look at bytes.
    std::string text() const { return std::string(bytes.data()); }
    std::vector<char> bytes;
};

TEST(TextLength, StopsAtTheCeiling) {
    // The vector ends exactly at the ceiling, so the search must stop there without reading one
    // byte more.
    std::vector<char> unterminated(kTextCeiling, 'x');
    EXPECT_EQ(TextLength(unterminated.data()), -1);
    unterminated.back() = '\0';
    EXPECT_EQ(TextLength(unterminated.data()), kTextCeiling - 1);
    EXPECT_EQ(TextLength(""), 0);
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

TEST(TextEditing, LowerCasesAsciiOnly) {
    Buffer mixed("Mr. BOT-9 \xC9");
    TextToLower(mixed.data());
    EXPECT_EQ(mixed.text(), "mr. bot-9 \xC9");
}

TEST(CleanName, RemovesBreakersAndLowers) {
    struct Case {
        const char* text;
        int cut;
        const char* expected;
    };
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

TEST(PathHelpers, SeparatorsAndComponents) {
    const std::string sep(1, kPathSep);

    struct Case {
        const char* path;
        int result;
        const char* expected;
    };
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

TEST(TextRoutines, UnterminatedTextIsLeftAlone) {
    std::vector<char> tooLong(kTextCeiling + 1, 'A');
    tooLong.back() = '\0';  // terminator only past the ceiling
    CleanName(tooLong.data(), 0);
    EXPECT_EQ(TextToInt(tooLong.data()), 0);
    EXPECT_EQ(std::string(tooLong.data(), 4), "AAAA");
}

}  // namespace
}  // namespace zelk
