// Names proposed for empty file-name fields, and the command line.
#include <gtest/gtest.h>

#include "app/designer_app.h"
#include "app/proposed_names.h"

namespace zelk {
namespace {

// Pins the names proposed for empty file fields and the choice of the file to open from the
// command line. An ending is made of a letter and, when levels have their own files, the level's
// number; it is joined to a cleaned, lower-case stem of the bot's name. The sizes passed are field
// sizes with the terminator, so a proposal is at most one character shorter.
TEST(ProposedNamesTest, FileLocationsEndingsByLevel) {
    EXPECT_EQ(DerivedFileEnding('t', false, 4), "_t.c");
    EXPECT_EQ(DerivedFileEnding('w', true, 1), "_w1.c");
    EXPECT_EQ(DerivedFileEnding('i', true, 4), "_i4.c");
    EXPECT_EQ(DerivedFileEnding('t', true, 5), "_t5.c");
}

TEST(ProposedNamesTest, FileLocationsFitTheirFieldByShorteningTheStem) {
    struct Case {
        const char* name;
        const char* ending;
        const char* expected;
    } cases[] = {
        {"Mr. Nobody", "_t4.c", "bots/mrnobody_t4.c"},
        {"Tom", "_w.c", "bots/tom_w.c"},
        {"", "_i.c", "bots/botname_i.c"},
        {"...", "_i.c", "bots/botname_i.c"},               // nothing left after cleaning
        {"Abcdefghijklm", "_t.c", "bots/abcdefghij_t.c"},  // 19 characters
        {"Abcdefghijklm", "_t5.c", "bots/abcdefghi_t5.c"},
    };
    for (const Case& c : cases) {
        std::string proposed = ProposedFileLocation(c.name, c.ending, 20);
        EXPECT_EQ(proposed, c.expected) << c.name << c.ending;
        EXPECT_LE(proposed.size(), 19u);
    }
    // Three levels of a long name stay three distinct files.
    EXPECT_NE(ProposedFileLocation("Abcdefghijklm", "_t1.c", 20), ProposedFileLocation("Abcdefghijklm", "_t4.c", 20));
}

TEST(ProposedNamesTest, MainFileAndModel) {
    EXPECT_EQ(ProposedMainFile("Mr. Nobody", 22), "mrnobody_c.c");
    EXPECT_EQ(ProposedMainFile("", 22), "botname_c.c");
    EXPECT_EQ(ProposedMainFile("...", 22), "_c.c");  // the fallback comes before cleaning here
    // 21 usable characters less 4 for "_c.c" leave 17 for the stem.
    EXPECT_EQ(ProposedMainFile("Abcdefghijklmnopqrs", 22), "abcdefghijklmnopq_c.c");  // 21 characters

    EXPECT_EQ(ProposedModel("Mr. Nobody", 10), "mrnobody");
    // A model has no fallback stem: without a name nothing is proposed.
    EXPECT_EQ(ProposedModel("", 10), "");
    EXPECT_EQ(ProposedModel("Abcdefghijklm", 10), "abcdefghi");
}

TEST(CommandLineTest, FirstParameterThatIsNoSwitch) {
    using Params = std::vector<std::string>;
    EXPECT_EQ(CommandLineFile({}), "");
    EXPECT_EQ(CommandLineFile(Params{"bot.zlk"}), "bot.zlk");
    EXPECT_EQ(CommandLineFile(Params{"-x"}), "");
    // Switches are passed over, and parameters after the first file are ignored.
    EXPECT_EQ(CommandLineFile(Params{"-x", "bot.zlk", "other.zlk"}), "bot.zlk");
#ifdef _WIN32
    EXPECT_EQ(CommandLineFile(Params{"/p"}), "");
#else
    // Here a leading slash starts an absolute path, not a switch.
    EXPECT_EQ(CommandLineFile(Params{"/home/me/bot.zlk"}), "/home/me/bot.zlk");
#endif
}

TEST(CommandLineTest, TheDesktopSwitchIsNoFileAndTellsADesktopStart) {
    using Params = std::vector<std::string>;
    EXPECT_EQ(CommandLineFile(Params{kDesktopSwitch, "/home/me/bot.zlk"}), "/home/me/bot.zlk");
    EXPECT_TRUE(StartedFromDesktop(Params{kDesktopSwitch}));
    // The switch counts at any position, not just the first.
    EXPECT_TRUE(StartedFromDesktop(Params{"/home/me/bot.zlk", kDesktopSwitch}));
    EXPECT_FALSE(StartedFromDesktop(Params{"bot.zlk"}));
    EXPECT_FALSE(StartedFromDesktop(Params{}));
}

}  // namespace
}  // namespace zelk
