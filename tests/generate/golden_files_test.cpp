// The generated files compared byte for byte with golden files written from
// the file templates: tabs, CR LF, line order and fixed-point formats.
#include <gtest/gtest.h>

#include "generate/create_source.h"
#include "support/bot_builders.h"
#include "support/golden_tree.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

// The case name is a folder below the fixtures: "per_skill" gives generate/per_skill/expected.
std::filesystem::path Expected(const std::string& goldenCase) {
    return std::filesystem::path(ZELK_FIXTURES) / "generate" / goldenCase / "expected";
}

// Compares in both directions: the first loop finds missing and differing files, the second finds
// files that no golden file accounts for. These are non-fatal failures, so one run reports all the
// differences.
void ExpectSameTree(const std::filesystem::path& expected, const std::filesystem::path& actual) {
    const auto want = ReadTree(expected);
    const auto got = ReadTree(actual);
    // An empty golden folder would leave the first loop with nothing to check, so it counts as a
    // failure of its own.
    ASSERT_FALSE(want.empty()) << expected;
    for (const auto& [name, bytes] : want) {
        auto found = got.find(name);
        if (found == got.end()) {
            ADD_FAILURE() << "not written: " << name;
        } else {
            EXPECT_EQ(found->second, bytes) << "differs: " << name;
        }
    }
    for (const auto& [name, bytes] : got) {
        EXPECT_TRUE(want.count(name)) << "written but not expected: " << name;
    }
}

struct GoldenCase {
    // Names the golden folder and also the test instance, so it may hold only letters, digits and
    // underscores.
    const char* folder;
    bool perSkill;
    const char* unfilled;  // the lines of the warning after the success messages
};

// Deriving from GenerationTest keeps the fixed date in force for the parameterized cases too.
class GoldenFilesTest : public GenerationTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenFilesTest, FixtureBotGivesTheGoldenFiles) {
    TempDir base;
    auto bot = FixtureBot();
    AppSettings settings = SettingsWithBase(base.str());
    settings.TabSkill = GetParam().perSkill;
    ScriptedPrompter prompter;

    ASSERT_TRUE(CreateSource(*bot, settings, prompter)) << ::testing::PrintToString(prompter.MessageTexts());
    ExpectSameTree(Expected(GetParam().folder), base.path());
    EXPECT_EQ(prompter.MessageTexts(),
              (std::vector<std::string>{
                  "Sourced created succesfully in\n" + base.str() + "/sgtrock/",
                  "If your model files are NOT named:\tsgtrock\nthen make sure you change the name of the model in "
                  "the .bot file",
                  std::string("These chat lines use a placeholder that the game does not fill in where they are said "
                              "(it shows \"[invalid var]\" or someone else); they were written as they are:") +
                      GetParam().unfilled,
                  // The fixture's accented line loses its accented letters on the way to the players.
                  "The players will see these chat lines differently from how they were typed (the game changes "
                  "them on their way); they were written as they are:\nskill 1, Random Misc, response 2: "
                  "\"\xE9l\xE8ve 50% #\" is said as \"l ve 50% #\": letters beyond plain ASCII (accented letters "
                  "and the like) are dropped, and split a word in two"}));
    for (const auto& shown : prompter.messages) EXPECT_EQ(shown.caption, "");
}

INSTANTIATE_TEST_SUITE_P(TabSkill, GoldenFilesTest,
                         ::testing::Values(GoldenCase{"one_file_set", false,
                                                      "\nskill 1, Death Lava, response 1: #LEVEL_NAME#"},
                                           GoldenCase{"per_skill", true,
                                                      "\nskill 1, Death Lava, response 1: #LEVEL_NAME#"
                                                      "\nskill 4, Game Exit, response 1: #FIRST_PLACE#"
                                                      "\nskill 4, Game Exit, response 1: #LAST_PLACE#"}),
                         [](const auto& info) { return std::string(info.param.folder); });

TEST_F(GenerationTest, DefaultTesterGivesTheGoldenFiles) {
    TempDir base;
    auto bot = TesterBot();
    AppSettings settings = SettingsWithBase(base.str());
    ScriptedPrompter prompter;
    ASSERT_TRUE(CreateSource(*bot, settings, prompter));
    ExpectSameTree(Expected("tester_default"), base.path());
}

TEST_F(GenerationTest, GenerationLeavesTheRecordAsItWas) {
    TempDir base;
    auto bot = FixtureBot();
    auto before = std::make_unique<BotRecord>(*bot);
    AppSettings settings = SettingsWithBase(base.str());
    settings.TabSkill = true;
    ScriptedPrompter prompter;
    ASSERT_TRUE(CreateSource(*bot, settings, prompter));
    // Comparing raw bytes covers the whole record, so a derived file name stored back into an
    // empty field would show up here.
    EXPECT_EQ(std::memcmp(before.get(), bot.get(), sizeof(BotRecord)), 0);
}

}  // namespace
}  // namespace zelk::test
