// zelk-cli pack: the package of a project file, with zelk.ini's settings and
// the per-level option over them, the messages on stdout or stderr and the
// exit status; an independent unpacker accepts what it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "core/project_file.h"
#include "support/bot_builders.h"
#include "support/golden_tree.h"
#include "package/game_layout.h"
#include "package/shell_command.h"
#include "settings/settings_file.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

class PackCliTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        bot_ = FixtureBot();
        ASSERT_EQ(WriteProjectFile(*bot_, (work_.path() / "sgtrock.zlk").string()), ProjectFileResult::Ok);
    }

    CliResult Run(const std::vector<std::string>& args) { return RunCli(work_.path(), args); }
    fs::path Work(const std::string& name) const { return work_.path() / name; }
    // ReadZip fails the running test when the bytes are not a consistent archive, so a comparison
    // with the result also covers the archive's form.
    Files Archive(const std::string& name) const { return FilesOf(ReadZip(ReadFileBytes(Work(name)))); }

    TempDir work_;  // the current folder of the tool
    std::unique_ptr<BotRecord> bot_;
};

TEST_F(PackCliTest, WritesTheGeneratedFilesAndSaysWhatIsInside) {
    const CliResult result = Run({"pack", "sgtrock.zlk", "-o", "sgtrock.pk3"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The fixture bot says #LEVEL_NAME# in death_lava and an accented line:
    // Create source's warnings (record texts as UTF-8), nothing else.
    EXPECT_EQ(result.err,
              "These chat lines use a placeholder that the game does not fill in where they are said (it shows "
              "\"[invalid var]\" or someone else); they were written as they are:\n"
              "skill 1, Death Lava, response 1: #LEVEL_NAME#\n"
              "The players will see these chat lines differently from how they were typed (the game changes them "
              "on their way); they were written as they are:\n"
              "skill 1, Random Misc, response 2: \"\xC3\xA9l\xC3\xA8ve 50% #\" is said as \"l ve 50% #\": letters "
              "beyond plain ASCII (accented letters and the like) are dropped, and split a word in two\n");
    const Files generated = GeneratedWithGameLayout(*bot_, false, Work("base"));
    EXPECT_EQ(Archive("sgtrock.pk3"), generated);

    std::string contents = "Package contents: ";
    for (const auto& [path, bytes] : generated) contents += path + (path == generated.rbegin()->first ? "" : ", ");
    EXPECT_EQ(result.out,
              "Package created:\nsgtrock.pk3\n" + contents + "; put the package in the game's base folder\n");
}

TEST_F(PackCliTest, UnzipTestsTheArchive) {
    std::string ignored;
    if (!RunCommand("command -v unzip", ignored)) GTEST_SKIP() << "no unzip command here";
    ASSERT_EQ(Run({"pack", "sgtrock.zlk", "-o", "sgtrock.pk3", "--per-skill"}).status, 0);
    std::string report;
    EXPECT_TRUE(RunCommand("unzip -t '" + Work("sgtrock.pk3").string() + "'", report)) << report;
    EXPECT_NE(report.find("No errors detected"), std::string::npos) << report;
}

// iniTabSkill goes into zelk.ini, options are added to the command line, and perSkill is the
// setting the package should then show.
struct PerSkillCase {
    const char* label;
    bool iniTabSkill;
    std::vector<std::string> options;
    bool perSkill;
};

// The first two rows give no option, so the value in zelk.ini has to come through. In the last two
// the option contradicts zelk.ini, so a tool that ignored either source would fail at least one
// row.
const PerSkillCase kPerSkillCases[] = {
    {"zelk.ini one set", false, {}, false},
    {"zelk.ini per level", true, {}, true},
    {"option over zelk.ini one set", false, {"--per-skill"}, true},
    {"option over zelk.ini per level", true, {"--no-per-skill"}, false},
};

TEST_F(PackCliTest, PerLevelFilesFollowZelkIniAndTheOption) {
    int run = 0;
    // The passes share one work folder: each overwrites zelk.ini and sgtrock.pk3 from the pass
    // before.
    for (const PerSkillCase& c : kPerSkillCases) {
        SCOPED_TRACE(c.label);
        // The base folder is a path that should not exist; the check at the end of the pass shows
        // that packing did not create it.
        AppSettings settings = SettingsWithBase("/not/used/by/pack");
        settings.TabSkill = c.iniTabSkill;
        // The expected files are generated with BuildFold set, so a match also shows that pack
        // keeps the game's layout when zelk.ini says otherwise.
        settings.BuildFold = false;
        ASSERT_EQ(WriteSettingsFile(settings, Work("zelk.ini").string()), SettingsFileResult::Ok);
        const std::string ini = ReadFileBytes(Work("zelk.ini"));
        std::vector<std::string> args{"pack", "sgtrock.zlk", "-o", "sgtrock.pk3"};
        args.insert(args.end(), c.options.begin(), c.options.end());

        const CliResult result = Run(args);
        ASSERT_EQ(result.status, 0) << result.err;
        // Every pass generates into its own folder, base1 to base4. ReadTree reads whatever is in
        // the folder, so files left by a per-level pass would otherwise turn up among those of a
        // later one-set pass.
        const fs::path base = Work("base" + std::to_string(++run));
        EXPECT_EQ(Archive("sgtrock.pk3"), GeneratedWithGameLayout(*bot_, c.perSkill, base));
        EXPECT_EQ(ReadFileBytes(Work("zelk.ini")), ini);  // the tool never writes it
        EXPECT_FALSE(fs::exists("/not/used/by/pack"));
    }
}

TEST_F(PackCliTest, RefusedBotFailsOnStderrAndWritesNothing) {
    bot_->skills[2].attack_skill = -5;
    ASSERT_EQ(WriteProjectFile(*bot_, Work("sgtrock.zlk").string()), ProjectFileResult::Ok);
    const CliResult result = Run({"pack", "sgtrock.zlk", "-o", "sgtrock.pk3"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Package not created, Attack Skill of skill 5 is negative\n");
    EXPECT_FALSE(fs::exists(Work("sgtrock.pk3")));
}

// A placeholder its situation does not get is packed as Create source writes
// it, and the warning follows the success message on stderr.
TEST_F(PackCliTest, PlaceholderTheSituationDoesNotGetIsWarnedAboutAfterSuccess) {
    SetText(bot_->skills[0].chat.chat_lines[1][1], "GG #FIRST_PLACE#");  // game_exit gives no first place
    ASSERT_EQ(WriteProjectFile(*bot_, Work("sgtrock.zlk").string()), ProjectFileResult::Ok);
    const CliResult result = Run({"pack", "sgtrock.zlk", "-o", "sgtrock.pk3"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.rfind("Package created:\n", 0), 0u) << result.out;
    EXPECT_NE(result.err.find("\nskill 1, Game Exit, response 2: #FIRST_PLACE#\n"), std::string::npos) << result.err;
    EXPECT_EQ(Archive("sgtrock.pk3"), GeneratedWithGameLayout(*bot_, false, Work("base")));
}

// --strict refuses the fixture bot, whose warnings are printed, and writes
// no package; without the warnings it packs.
TEST_F(PackCliTest, StrictRefusesABotWithWarnings) {
    const CliResult refused = Run({"pack", "sgtrock.zlk", "-o", "sgtrock.pk3", "--strict"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("\nskill 1, Death Lava, response 1: #LEVEL_NAME#\n"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("\nskill 1, Random Misc, response 2: "), std::string::npos) << refused.err;
    EXPECT_TRUE(refused.err.ends_with("\nNothing written: --strict refuses a bot with warnings\n")) << refused.err;
    EXPECT_FALSE(fs::exists(Work("sgtrock.pk3")));

    SetText(bot_->skills[0].chat.chat_lines[11][0], "hot");
    SetText(bot_->skills[0].chat.chat_lines[27][1], "eleve 50% #");
    ASSERT_EQ(WriteProjectFile(*bot_, Work("sgtrock.zlk").string()), ProjectFileResult::Ok);
    const CliResult packed = Run({"pack", "sgtrock.zlk", "-o", "sgtrock.pk3", "--strict"});
    EXPECT_EQ(packed.status, 0) << packed.err;
    EXPECT_EQ(packed.err, "");
    EXPECT_TRUE(fs::exists(Work("sgtrock.pk3")));
}

TEST_F(PackCliTest, UnreadableProjectFileFails) {
    const CliResult result = Run({"pack", "missing.zlk", "-o", "sgtrock.pk3"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("File not loaded"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(Work("sgtrock.pk3")));
}

}  // namespace
}  // namespace zelk::test
