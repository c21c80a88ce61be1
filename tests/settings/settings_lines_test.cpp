// The settings file's lines as its reader sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings_lines.h"

namespace zelk::test {
namespace {

struct LinesCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.label; }

class SettingsLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(SettingsLinesTest, SplitsAsTheReaderReads) {
    std::vector<std::string> lines;
    ForEachSettingsLine(GetParam().bytes, [&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsLinesTest,
    testing::Values(LinesCase{"CrLfAndBareLf", "a = 1\r\nb = 2\nc", {"a = 1", "b = 2", "c"}},
                    LinesCase{"TrailingBlanks", "a = x \t\r\n", {"a = x"}},
                    LinesCase{"LineComment", "a = //x // y\nb", {"a =", "b"}},
                    LinesCase{"BlockCommentOverLines", "a /* one\ntwo\nthree */ b = 2\nc", {"a", " b = 2", "c"}},
                    LinesCase{"BlockCommentWithoutEnd", "a /* one\ntwo", {"a"}},
                    LinesCase{"NulEndsTheText", std::string("a = x\0y\nb", 9), {"a = x", "b"}},
                    LinesCase{"CarriageReturnAtTheEnd", "a\r", {"a\r"}}, LinesCase{"EmptyLines", "\n\n", {"", ""}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zelk::test
