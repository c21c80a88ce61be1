#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "read/line_scanner.h"
#include "support/temp_dir.h"

namespace zelk {
namespace {

std::string Fixture(const std::string& name) {
    return test::ReadFileBytes(std::string(ZELK_FIXTURES) + "/read/scanner/" + name);
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

// Every line up to the file's end, as ReadLine returns them from the start.
struct ReadResult {
    LineResult result;
    std::string text;
    bool operator==(const ReadResult&) const = default;
};
std::vector<ReadResult> ReadAll(LineSource& file, bool skipComments) {
    std::vector<ReadResult> lines;
    LineBuffer line;
    file.Rewind();
    for (;;) {
        LineResult result = ReadLine(file, line, skipComments);
        lines.push_back({result, line});
        if (result != LineResult::Read) return lines;
    }
}

// The scanner reads CR LF files exactly as LF files: each test runs on both.
class ScannerTest : public ::testing::TestWithParam<bool> {
protected:
    LineSource Source(const std::string& text) const { return LineSource(GetParam() ? WithCrLf(text) : text); }
};

TEST_P(ScannerTest, CommentsBlanksAndBlockComments) {
    LineSource file = Source(Fixture("comments.txt"));
    std::vector<ReadResult> expected = {
        {LineResult::Read, "line one"},     {LineResult::Read, "value"},  {LineResult::Read, ""},
        {LineResult::Read, "  indented"},   {LineResult::Read, "before"},  // the text before "/*"
        {LineResult::Read, "end */ after"},                                // the line holding "*/" comes next, in full
        {LineResult::Read, "last"},         {LineResult::FileEnded, ""},
    };
    EXPECT_EQ(ReadAll(file, true), expected);

    std::vector<ReadResult> raw = ReadAll(file, false);
    ASSERT_GE(raw.size(), 5u);
    EXPECT_EQ(raw[1].text, "value // a comment");
    EXPECT_EQ(raw[2].text, "// whole line comment");

    // The block comment's inner lines are not counted.
    file.Rewind();
    EXPECT_EQ(FindLine(file, "after", true, 0, 0), 6);
    EXPECT_EQ(FindLine(file, "inside", true, 1, 0), -1);
}

TEST_P(ScannerTest, FoundLineIsWhereReadLineAndGoToLineLead) {
    LineSource file = Source(Fixture("comments.txt"));
    LineBuffer line;
    file.Rewind();
    ASSERT_EQ(FindLine(file, "ind", true, 0, 0), 4);
    ASSERT_EQ(ReadLine(file, line, true), LineResult::Read);
    EXPECT_STREQ(line, "  indented");

    ASSERT_EQ(GoToLine(file, 4), 0);
    ASSERT_EQ(ReadLine(file, line, true), LineResult::Read);
    EXPECT_STREQ(line, "  indented");

    EXPECT_EQ(GoToLine(file, -1), -1);
    EXPECT_EQ(GoToLine(file, 1), 0);
    EXPECT_EQ(file.Tell(), 0u);
    EXPECT_EQ(GoToLine(file, 20), 8);  // the file ends while reading line 8
}

TEST_P(ScannerTest, SearchRangeCoversTheLinesAfterStartUpToLast) {
    std::string text;
    for (int n = 1; n <= 25; ++n) text += "line L" + std::to_string(n) + "\n";
    LineSource file = Source(text);
    struct Case {
        const char* key;
        int expected;
    };
    for (Case c : {Case{"L10", -1}, Case{"L11", 11}, Case{"L20", 20}, Case{"L21", -1}}) {
        EXPECT_EQ(FindLine(file, c.key, true, 10, 20), c.expected) << c.key;
    }
    // Without a last line the search runs on to the end.
    EXPECT_EQ(FindLine(file, "L21", true, 10, 0), 21);
    // From the current position the counter starts at 0.
    ASSERT_EQ(GoToLine(file, 5), 0);
    EXPECT_EQ(FindLine(file, "L7", true, 0, 0), 3);
}

TEST_P(ScannerTest, LastLineWithoutLineFeedIsNoLine) {
    LineSource file = Source(Fixture("no_final_newline.txt"));
    std::vector<ReadResult> expected = {
        {LineResult::Read, "{"}, {LineResult::Read, "key"}, {LineResult::EndedInLastLine, "}"}};
    EXPECT_EQ(ReadAll(file, true), expected);
    file.Rewind();
    EXPECT_EQ(FindLine(file, "key", true, 0, 0), 2);
    file.Rewind();
    EXPECT_EQ(FindLine(file, "}", true, 0, 0), -1);
    EXPECT_EQ(GoToLine(file, 4), 3);
}

TEST_P(ScannerTest, UnclosedBlockCommentEndsTheFile) {
    LineSource file = Source(Fixture("unclosed_comment.txt"));
    std::vector<ReadResult> expected = {
        {LineResult::Read, "first"}, {LineResult::Read, "open"}, {LineResult::FileEnded, ""}};
    EXPECT_EQ(ReadAll(file, true), expected);
}

TEST_P(ScannerTest, LongLinesComeBackInPiecesOf128) {
    const std::string piece(128, 'a');
    struct Case {
        std::string text;
        std::vector<ReadResult> expected;
    };
    const Case cases[] = {
        // Exactly 128 characters: the line feed then ends an empty line.
        {piece + "\nx\n",
         {{LineResult::Read, piece}, {LineResult::Read, ""}, {LineResult::Read, "x"}, {LineResult::FileEnded, ""}}},
        {piece + "bc\n", {{LineResult::Read, piece}, {LineResult::Read, "bc"}, {LineResult::FileEnded, ""}}},
        // A comment's tail beyond 128 characters comes back as a line.
        {"v //" + std::string(128, 'c') + "tail\nw\n",
         {{LineResult::Read, "v"}, {LineResult::Read, "tail"}, {LineResult::Read, "w"}, {LineResult::FileEnded, ""}}},
        // A marker split between two pieces is no marker.
        {std::string(127, 'a') + "//b\n",
         {{LineResult::Read, std::string(127, 'a') + "/"}, {LineResult::Read, "/b"}, {LineResult::FileEnded, ""}}},
    };
    for (const Case& c : cases) {
        LineSource file = Source(c.text);
        EXPECT_EQ(ReadAll(file, true), c.expected) << c.text.substr(0, 20);
    }
    LineSource file = Source(piece + "bc\nkey\n");
    EXPECT_EQ(FindLine(file, "key", true, 0, 0), 3);  // each piece counts as a line
}

TEST_P(ScannerTest, EmptyFileAndEmptyLines) {
    LineSource empty = Source("");
    LineBuffer line;
    EXPECT_EQ(ReadLine(empty, line, true), LineResult::FileEnded);
    EXPECT_EQ(FindLine(empty, "", true, 0, 0), -1);
    EXPECT_EQ(GoToLine(empty, 2), 1);

    LineSource blank = Source("\n\n");
    std::vector<ReadResult> expected = {{LineResult::Read, ""}, {LineResult::Read, ""}, {LineResult::FileEnded, ""}};
    EXPECT_EQ(ReadAll(blank, true), expected);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, ScannerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CrLf" : "Lf"; });

TEST(ScannerTest, LoneCarriageReturnStaysInTheLine) {
    LineSource file("a\rb\r\n");
    LineBuffer line;
    ASSERT_EQ(ReadLine(file, line, true), LineResult::Read);
    EXPECT_STREQ(line, "a\rb");
}

// Garbage of every kind: NUL bytes, stray comment markers, braces, very long
// lines. Every operation ends, and going to a line by its number gives the
// same line as reading on from the start.
TEST(ScannerTest, GarbageEndsAndLineNumbersAgree) {
    std::mt19937 random(20240611);
    const std::string alphabet("ab {}/*\"\t\n\r\0", 12);
    for (int round = 0; round < 40; ++round) {
        std::string bytes;
        int length = static_cast<int>(random() % 3000);
        for (int i = 0; i < length; ++i) {
            bytes += random() % 8 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
        }
        LineSource sequential(bytes);
        std::vector<ReadResult> lines = ReadAll(sequential, true);

        LineSource jumping(bytes);
        LineBuffer line;
        for (int n = static_cast<int>(lines.size()); n >= 1; n -= 3) {
            ASSERT_EQ(GoToLine(jumping, n), 0);
            ASSERT_EQ(ReadLine(jumping, line, true), lines[n - 1].result);
            if (lines[n - 1].result == LineResult::Read) {
                ASSERT_EQ(std::string(line), lines[n - 1].text);
            }
        }
        for (int start = 0; start < static_cast<int>(lines.size()); start += 7) {
            FindLine(jumping, "*", true, start, start + 5);
            FindLine(jumping, "/", false, 0, 0);
        }
    }
}

TEST(LineSourceTest, OnlyRegularFilesOpen) {
    test::TempDir dir;
    test::WriteFileBytes(dir.path() / "a.txt", "x\r\n");
    EXPECT_TRUE(LineSource::FromFile(dir.file("a.txt")).has_value());
    EXPECT_FALSE(LineSource::FromFile(dir.str()).has_value());
    EXPECT_FALSE(LineSource::FromFile(dir.file("missing.txt")).has_value());
    std::filesystem::resize_file(dir.path() / "a.txt", LineSource::kMaxFileSize + 1);
    EXPECT_FALSE(LineSource::FromFile(dir.file("a.txt")).has_value());
    // Reports no size and goes on for gigabytes (on Linux; elsewhere missing).
    EXPECT_FALSE(LineSource::FromFile("/proc/self/pagemap").has_value());
}

}  // namespace
}  // namespace zelk
