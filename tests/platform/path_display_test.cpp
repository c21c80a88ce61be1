// Paths in messages: decoded from the file system's UTF-8 into record text.
#include "platform/path_display.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

// The first text is UTF-8 as the file system holds it, the second Latin-1 with one byte per
// character.
struct DisplayCase {
    const char* path;
    const char* shown;
};

class PathForDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(PathForDisplayTest, ShowsThePathReadably) { EXPECT_EQ(PathForDisplay(GetParam().path), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Paths, PathForDisplayTest,
                         testing::Values(DisplayCase{"/home/tom/bots/tom.zlk", "/home/tom/bots/tom.zlk"},
                                         DisplayCase{"/home/tom/b\xc3\xb6ts/zo\xc3\xab.zlk",
                                                     "/home/tom/b\xf6ts/zo\xeb.zlk"},
                                         DisplayCase{"/bots/\xce\xa9mega.zlk", "/bots/?mega.zlk"},  // beyond Latin-1
                                         DisplayCase{"/bots/\xf0\x9f\x98\x80.zlk", "/bots/?.zlk"},  // four bytes
                                         DisplayCase{"/bots/b\xf6ts", "/bots/b\xf6ts"},    // not UTF-8: as it is
                                         DisplayCase{"/bots/\xc3", "/bots/\xc3"},          // a cut sequence
                                         DisplayCase{"/bots/\xc0\xaf", "/bots/\xc0\xaf"},  // overlong
                                         DisplayCase{"", ""}));

TEST(RecordTextAsPathTest, EncodesLatin1AsUtf8AndRoundTrips) {
    EXPECT_EQ(RecordTextAsPath("zo\xeb.zlk"), "zo\xc3\xab.zlk");
    EXPECT_EQ(RecordTextAsPath("mrbot.zlk"), "mrbot.zlk");
    std::string every;
    // Starts at 1, leaving out the null byte. The 128 values from 0x80 up take two bytes each in
    // UTF-8, so 255 characters become 383 bytes and must shrink back to the same 255.
    for (int c = 1; c < 256; ++c) every += static_cast<char>(c);
    EXPECT_EQ(PathForDisplay(RecordTextAsPath(every)), every);
}

}  // namespace
}  // namespace zelk
