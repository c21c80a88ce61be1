// zelk-cli on a game's folder: bots lists what the game offers, read takes
// a bot by name with every level, --strict refuses what left something out.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/cli_runner.h"
#include "support/game_fixture.h"

namespace zelk {
namespace {

TEST(GameCliTest, BotsListsTheGamesBotsAndWhatWasLeftOut) {
    test::GameFixture game;
    test::TempDir work;
    const test::CliResult text = test::RunCli(work.path(), {"bots", game.Folder()});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out,
              "Alpha\tAlpha Prime\talpha\tpak0.pk3 (scripts/bots.txt)\n"
              "Beta\t\tbeta\tpak0.pk3 (scripts/bots.txt)\n"
              "Delta\t\tdelta/red\tthe game folder (scripts/delta.bot)\n");
    EXPECT_EQ(text.err,
              "Left out of the game's view:\nscripts/more.bot (Pak1.pk3): the bot ALPHA is hidden by the one of "
              "scripts/bots.txt (pak0.pk3), which the game adds\n");

    const test::CliResult json = test::RunCli(work.path(), {"bots", game.Folder(), "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json document = nlohmann::json::parse(json.out);
    ASSERT_EQ(document["bots"].size(), 3u);
    EXPECT_EQ(document["bots"][0], (nlohmann::json{{"name", "Alpha"},
                                                   {"funname", "Alpha Prime"},
                                                   {"model", "alpha"},
                                                   {"aifile", "bots/alpha_c.c"},
                                                   {"file", "scripts/bots.txt"},
                                                   {"from", "pak0.pk3"}}));
    EXPECT_EQ(document["left_out"].size(), 1u);

    const test::CliResult missing = test::RunCli(work.path(), {"bots", work.file("nothing")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("Bots not listed"), std::string::npos) << missing.err;
}

TEST(GameCliTest, ReadTakesABotOfTheFolderWithEveryLevel) {
    test::GameFixture game;
    test::TempDir work;
    const test::CliResult read = test::RunCli(work.path(), {"read", game.Folder(), "--name", "Alpha", "-o", "a.zlk"});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.err,
              "Not read as the files hold it (kept at the default bot's values):\n"
              "skill 4 of the characteristic file: not numbers the game reads, or too large for their fields, left at "
              "their defaults: CHARACTERISTIC_CAMPER\n");
    const test::CliResult show = test::RunCli(work.path(), {"show", "a.zlk"});
    ASSERT_EQ(show.status, 0) << show.err;
    const nlohmann::json bot = nlohmann::json::parse(show.out);
    for (const char* level : {"1", "4", "5"}) {
        EXPECT_EQ(bot["skills"][level]["fs_health"], 123) << level;
        EXPECT_EQ(bot["skills"][level]["chat"]["game_enter"][0], "Hi #RANDOM_PLAYER#") << level;
    }

    // --strict writes nothing when something was left out.
    const test::CliResult strict =
        test::RunCli(work.path(), {"read", game.Folder(), "--name", "Alpha", "-o", "s.zlk", "--strict"});
    EXPECT_EQ(strict.status, 1);
    EXPECT_FALSE(std::filesystem::exists(work.file("s.zlk")));

    // A package alone, and a name the game does not know.
    const test::CliResult package =
        test::RunCli(work.path(), {"read", game.Path("pak0.pk3"), "--name", "beta", "-o", "b.zlk"});
    EXPECT_EQ(package.status, 0) << package.err;
    const test::CliResult unknown = test::RunCli(work.path(), {"read", game.Folder(), "--name", "Zed", "-o", "z.zlk"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "Source not read, the game folder offers no bot named \"Zed\"\n");
}

}  // namespace
}  // namespace zelk
