// zelk-cli read FILE.bot -o BOT.zlk, run as a user would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/project_file.h"
#include "read/read_fixture.h"
#include "read/read_source_command.h"

namespace zelk {
namespace {

struct CliRun {
    int status;
    std::string out, err;
};

// Runs zelk-cli read in a folder of the game with the arguments (quoted as
// given).
CliRun RunRead(const test::GameFolder& game, const std::string& folder, const std::string& args) {
    test::TempDir capture;
    std::string command = "cd '" + game.Path(folder) + "' && '" + ZELK_CLI_PATH + "' read " + args + " >'" +
                          capture.file("out") + "' 2>'" + capture.file("err") + "' </dev/null";
    int raw = std::system(command.c_str());
    int status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, test::ReadFileBytes(capture.file("out")), test::ReadFileBytes(capture.file("err"))};
}

TEST(ReadCliTest, RelativeBotFileIsReadIntoAProjectFile) {
    test::GameFolder game("tester");
    CliRun run = RunRead(game, ".", "scripts/tester.bot -o tester.zlk");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "File saved:\ntester.zlk\nSource read successfully\n");
    EXPECT_EQ(run.err, "");
    auto bot = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadProjectFile(*bot, game.Path("tester.zlk")), ProjectFileResult::Ok);
    EXPECT_STREQ(bot->name, "Mr Bot");
    EXPECT_EQ(bot->skills[2].items.flag_weight, 526);

    // From the scripts folder itself: "." is no folder of the path.
    run = RunRead(game, "scripts", "./tester.bot -o ../again.zlk");
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(ReadCliTest, FailureLeavesTheOutputFileAlone) {
    test::GameFolder game("tester");
    game.Remove("botfiles/bots/tester_w4.c");
    test::WriteFileBytes(game.Path("old.zlk"), "previous bytes");
    CliRun run = RunRead(game, ".", "scripts/tester.bot -o old.zlk");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Source not read, error opening weapon weights file\n" + game.Path("botfiles/bots/tester_w4.c") +
                           ": No such file or directory\n");
    EXPECT_EQ(test::ReadFileBytes(game.Path("old.zlk")), "previous bytes");

    run = RunRead(game, ".", "scripts/none.bot -o old.zlk");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Source not read, error opening .bot file\n" + game.Path("scripts/none.bot") +
                           ": No such file or directory\n");
}

TEST(ReadCliTest, MissingOutputIsBadUsage) {
    test::GameFolder game("tester");
    EXPECT_EQ(RunRead(game, ".", "scripts/tester.bot").status, 2);
}

// An entry file of several bots: refused with their names, or one picked by
// --name; what the bot cannot hold is listed on stderr, and --strict then
// writes nothing.
TEST(ReadCliTest, SeveralBotsNamesAndStrict) {
    test::GameFolder game("handwritten");
    CliRun run = RunRead(game, ".", "scripts/bots.txt -o grunt.zlk");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Source not read, the .bot file holds several bots; choose one of:\nGrunt\nPip\n");
    EXPECT_FALSE(std::filesystem::exists(game.Path("grunt.zlk")));

    run = RunRead(game, ".", "scripts/bots.txt --name Nobody -o grunt.zlk");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Source not read, the .bot file holds no bot named \"Nobody\"\n");

    run = RunRead(game, ".", "scripts/bots.txt --name Grunt --strict -o grunt.zlk");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("shared phrase or random string HELLO2"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--strict"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(game.Path("grunt.zlk")));

    run = RunRead(game, ".", "scripts/bots.txt --name Grunt -o grunt.zlk");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "File saved:\ngrunt.zlk\nSource read successfully\n");
    EXPECT_EQ(run.err.rfind(std::string(kLeftOutHeading) + "\n", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Random Misc, response 11"), std::string::npos) << run.err;
    auto bot = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadProjectFile(*bot, game.Path("grunt.zlk")), ProjectFileResult::Ok);
    EXPECT_STREQ(bot->funname, "Grunt the Grim");
}

// A bot the reader takes whole reads with --strict as without it.
TEST(ReadCliTest, StrictReadsACompleteBot) {
    test::GameFolder game("tester");
    CliRun run = RunRead(game, ".", "scripts/tester.bot --strict -o tester.zlk");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace zelk
