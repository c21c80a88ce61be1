// zelk-cli generate: settings from zelk.ini in the current folder, options
// over them, the editor's texts on stdout or stderr and the exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "core/project_file.h"
#include "support/bot_builders.h"
#include "support/golden_tree.h"
#include "settings/settings_file.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// The status stays -1 when the shell could not be run or did not exit normally, a value that
// matches none of the statuses the tests expect.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs zelk-cli in the folder (paths without quotes or blanks, as TempDir makes them).
Outcome RunCli(const TempDir& folder, const std::string& args) {
    const std::string command =
        "cd '" + folder.str() + "' && '" + ZELK_CLI_PATH + "' " + args + " >cli.out 2>cli.err </dev/null";
    const int raw = std::system(command.c_str());
    Outcome outcome;
    if (raw != -1 && WIFEXITED(raw)) outcome.status = WEXITSTATUS(raw);
    outcome.out = ReadFileBytes(folder.path() / "cli.out");
    outcome.err = ReadFileBytes(folder.path() / "cli.err");
    fs::remove(folder.path() / "cli.out");
    fs::remove(folder.path() / "cli.err");
    return outcome;
}

class CliGenerateTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        bot_ = TesterBot();
        SaveBot();
    }
    void SaveBot() { ASSERT_EQ(WriteProjectFile(*bot_, work_.file("tester.zlk")), ProjectFileResult::Ok); }

    TempDir work_;  // the current folder of the tool
    std::unique_ptr<BotRecord> bot_;
};

// No zelk.ini exists in the work folder, so this run shows the built-in settings with only the
// base folder given.
TEST_F(CliGenerateTest, DefaultTesterIntoABaseFolder) {
    TempDir base;
    const Outcome result = RunCli(work_, "generate tester.zlk --base " + base.str());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Sourced created succesfully in\n" + base.str() +
                              "/tester/\nIf your model files are NOT named:\ttester\nthen make sure you change the "
                              "name of the model in the .bot file\n");
    EXPECT_EQ(result.err, "");
    const auto expected = ReadTree(fs::path(ZELK_FIXTURES) / "generate/tester_default/expected");
    // Compares names and bytes of the whole tree, so a surplus file fails the test just as a
    // missing or changed one does.
    EXPECT_EQ(ReadTree(base.path()), expected);
}

TEST_F(CliGenerateTest, SettingsFileAndOptionsOverIt) {
    TempDir base;
    AppSettings settings = SettingsWithBase(base.file("fromini"));
    // Both switches are set against what the default run above shows: numbered files per skill
    // level, and no "tester" folder below the base.
    settings.TabSkill = true;
    settings.UseBotFold = false;
    ASSERT_EQ(WriteSettingsFile(settings, work_.file("zelk.ini")), SettingsFileResult::Ok);
    // Kept from before the first run, to be compared after both.
    const std::string ini = ReadFileBytes(work_.file("zelk.ini"));

    Outcome result = RunCli(work_, "generate tester.zlk");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fs::exists(base.path() / "fromini/botfiles/bots/tester_w4.c"));
    EXPECT_TRUE(fs::exists(base.path() / "fromini/scripts/tester.bot"));

    fs::create_directories(base.path() / "fromoptions/mine/bots");  // no folder is made without build folders
    // Each option overturns what the settings file says or leaves at its default. The weapon file
    // loses its level number, the bot folder returns as "mine", and the .bot file lies directly in
    // the base instead of in scripts.
    result = RunCli(work_, "generate tester.zlk --base " + base.file("fromoptions") +
                               " --no-per-skill --use-bot-folder --bot-folder mine --no-build-folders");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fs::exists(base.path() / "fromoptions/mine/tester_c.c"));
    EXPECT_TRUE(fs::exists(base.path() / "fromoptions/mine/bots/tester_w.c"));
    EXPECT_TRUE(fs::exists(base.path() / "fromoptions/tester.bot"));

    EXPECT_EQ(ReadFileBytes(work_.file("zelk.ini")), ini);  // the tool never writes it
}

TEST_F(CliGenerateTest, FailuresGoToStderr) {
    bot_->name[0] = '\0';
    SaveBot();
    TempDir base;
    Outcome result = RunCli(work_, "generate tester.zlk --base " + base.str());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "You need a name for this Bot\n");

    EXPECT_TRUE(ReadTree(base.path()).empty());

    // A project that cannot be read also exits with 1. Only the presence of a message is checked,
    // not its wording.
    result = RunCli(work_, "generate missing.zlk --base " + base.str());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err, "");
    EXPECT_TRUE(ReadTree(base.path()).empty());
}

TEST_F(CliGenerateTest, ExampleBotImportsAndGenerates) {
    TempDir base;
    const std::string example = std::string(ZELK_SOURCE_DIR) + "/examples/ravager.json";
    // The import writes ravager.zlk into the work folder, where the next command looks for it.
    // Without it the rest has nothing to test, hence the ASSERT.
    ASSERT_EQ(RunCli(work_, "import '" + example + "' -o ravager.zlk").status, 0);
    const Outcome result = RunCli(work_, "generate ravager.zlk --base " + base.str());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");  // every placeholder is one the game fills in where it stands
    const auto files = ReadTree(base.path());
    // One file each for character, items, weapons and chat, plus the .bot file, as the levels
    // share their files by default.
    EXPECT_EQ(files.size(), 5u);
    const auto entry = files.find("cptravager/scripts/cptravager.bot");
    ASSERT_NE(entry, files.end());
    EXPECT_NE(entry->second.find("name\t\t\"Cpt. Ravager\"\r\n"), std::string::npos) << entry->second;
}

TEST_F(CliGenerateTest, UnfilledPlaceholdersAreWrittenAndWarnedOfOnStderr) {
    // The warning counts from one where the record counts from zero: skills[0] is reported as
    // skill 1 and the second index 1 as response 2.
    SetText(bot_->skills[0].chat.chat_lines[1][1], "GG #FIRST_PLACE#");  // game_exit gives no first place
    SaveBot();
    TempDir base;
    const Outcome result = RunCli(work_, "generate tester.zlk --base " + base.str());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("Sourced created succesfully in\n")) << result.out;
    EXPECT_NE(result.err.find("\nskill 1, Game Exit, response 2: #FIRST_PLACE#\n"), std::string::npos) << result.err;
    const std::string chat = ReadFileBytes(base.path() / "tester/botfiles/bots/tester_t.c");
    // The warning does not hold back the conversion: the placeholder still becomes its variable,
    // 2, and the exit status stays 0.
    EXPECT_NE(chat.find("\"GG \", 2, \"\""), std::string::npos);
}

// Lines the game's command path changes are written as typed, and warned of
// with the situation, the response, what the players see and why.
TEST_F(CliGenerateTest, LinesThePlayersSeeChangedAreWrittenAndWarnedOfOnStderr) {
    SetText(bot_->skills[0].chat.chat_lines[0][1], "see // you");
    SetText(bot_->skills[0].chat.chat_lines[26][0], "Zo\xEB \xF1 \xFF \xDF");
    SetText(bot_->skills[0].chat.chat_lines[27][2], "wait;  go ");
    SaveBot();
    TempDir base;
    const Outcome result = RunCli(work_, "generate tester.zlk --base " + base.str());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("Sourced created succesfully in\n")) << result.out;
    EXPECT_EQ(
        result.err,
        "The players will see these chat lines differently from how they were typed (the game changes them "
        "on their way); they were written as they are:\n"
        "skill 1, Game Enter, response 2: \"see // you\" is said as \"see\": the text from // on, and from /* "
        "to */, is cut\n"
        "skill 1, Random Insult, response 1: \"Zo\xC3\xAB \xC3\xB1 \xC3\xBF \xC3\x9F\" is said as \"Zo\": letters "
        "beyond plain ASCII (accented letters and the like) are dropped, and split a word in two\n"
        "skill 1, Random Misc, response 3: \"wait;  go \" is said as \"wait  go\": runs of blanks become one "
        "blank; leading and trailing blanks vanish; the maintained engine turns ; into a blank\n");
    const std::string chat = ReadFileBytes(base.path() / "tester/botfiles/bots/tester_t.c");
    EXPECT_NE(chat.find("\"see // you\""), std::string::npos);
}

// --strict refuses a bot with any warning (placeholders or changed lines)
// and writes nothing; a bot without warnings is generated as usual.
TEST_F(CliGenerateTest, StrictRefusesWarningsAndWritesNothing) {
    TempDir clean;
    const Outcome passed = RunCli(work_, "generate tester.zlk --strict --base " + clean.str());
    EXPECT_EQ(passed.status, 0) << passed.err;
    EXPECT_EQ(passed.err, "");
    EXPECT_FALSE(fs::is_empty(clean.path()));

    const char* lines[] = {"GG #FIRST_PLACE#", "see // you"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        SetText(bot_->skills[0].chat.chat_lines[1][1], line);
        SaveBot();
        TempDir base;
        const Outcome result = RunCli(work_, "generate tester.zlk --strict --base " + base.str());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("\nskill 1, Game Exit, response 2: "), std::string::npos) << result.err;
        EXPECT_TRUE(result.err.ends_with("\nNothing written: --strict refuses a bot with warnings\n")) << result.err;
        EXPECT_TRUE(fs::is_empty(base.path()));
    }
}

TEST_F(CliGenerateTest, ProjectFileMadeElsewhereCannotWriteOutsideTheBase) {
    SetText(bot_->skills[0].items.item_file, "../../../../../../x");
    SaveBot();
    TempDir parent;
    const fs::path base = parent.path() / "base";
    fs::create_directory(base);
    const Outcome result = RunCli(work_, "generate tester.zlk --base " + base.string());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Source not created, Item Weights File of skill 1 names a parent folder (..)\n");
    EXPECT_TRUE(ReadTree(parent.path()).empty());
    EXPECT_TRUE(fs::is_empty(base));
}

TEST_F(CliGenerateTest, BadUsageExitsTwo) {
    const std::string tooLong(kBaseDirSize, 'b');
    for (const std::string& args :
         {std::string("generate tester.zlk --per-skill --no-per-skill"), "generate tester.zlk --base /" + tooLong,
          "generate tester.zlk --bot-folder " + std::string(kBotFoldSize, 'f'), std::string("generate")}) {
        const Outcome result = RunCli(work_, args);
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_NE(result.err, "") << args;
    }
}

}  // namespace
}  // namespace zelk::test
