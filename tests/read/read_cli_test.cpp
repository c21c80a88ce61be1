// zelk-cli read FILE.bot -o BOT.zlk, run as a user would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/project_file.h"
#include "read/read_fixture.h"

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
    ASSERT_EQ(ReadProjectFile(*bot, game.Path("tester.zlk")), kProjectFileOk);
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
    EXPECT_EQ(run.err, "Source not read, error opening weapon weights file\n");
    EXPECT_EQ(test::ReadFileBytes(game.Path("old.zlk")), "previous bytes");

    run = RunRead(game, ".", "scripts/none.bot -o old.zlk");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Source not read, error opening .bot file\n");
}

TEST(ReadCliTest, MissingOutputIsBadUsage) {
    test::GameFolder game("tester");
    EXPECT_EQ(RunRead(game, ".", "scripts/tester.bot").status, 2);
}

}  // namespace
}  // namespace zelk
