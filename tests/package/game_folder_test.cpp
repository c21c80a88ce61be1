// A game's folder as the game sees it: the bots it offers, and each bot read
// from its loose files and packages with every level and an exact report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bot_defaults.h"
#include "core/chat_types.h"
#include "core/field_text.h"
#include "package/game_bots.h"
#include "support/game_fixture.h"

namespace zelk {
namespace {

struct Opened {
    std::unique_ptr<GameFolderView> view;
    GameBots bots;
};

Opened Open(const std::string& path) {
    std::string problem;
    Opened opened{GameFolderView::Of(path, problem), {}};
    EXPECT_TRUE(opened.view) << problem;
    if (opened.view) opened.bots = ListGameBots(*opened.view);
    return opened;
}

std::string ChatLine(const BotRecord& bot, int block, const char* identifier, int response) {
    return std::string(
        FieldText(bot.skills[block].chat.chat_lines[FindChatTypeByIdentifier(identifier)->number][response]));
}

TEST(GameFolderTest, ListsTheBotsTheGameOffersInItsOrder) {
    test::GameFixture game;
    const Opened opened = Open(game.Folder());
    std::vector<std::string> listed;
    for (const GameBot& bot : opened.bots.bots) listed.push_back(bot.name + " " + bot.model + " " + bot.origin);
    // bots.txt first, then the .bot files by name; a second ALPHA is hidden.
    EXPECT_EQ(listed, (std::vector<std::string>{"Alpha alpha pak0.pk3", "Beta beta pak0.pk3",
                                                "Delta delta/red the game folder"}));
    ASSERT_EQ(opened.bots.leftOut.size(), 1u) << testing::PrintToString(opened.bots.leftOut);
    EXPECT_EQ(opened.bots.leftOut[0],
              "scripts/more.bot (Pak1.pk3): the bot ALPHA is hidden by the one of scripts/bots.txt (pak0.pk3), "
              "which the game adds");
}

// Alpha is one set of files: every level gets its weights and chat lines,
// found without case inside the package and through the weights' other
// names; the malformed number is the one thing left out.
TEST(GameFolderTest, ReadsAOneSetBotAtEveryLevel) {
    test::GameFixture game;
    const Opened opened = Open(game.Folder());
    auto bot = std::make_unique<BotRecord>();
    auto defaults = std::make_unique<BotRecord>();
    SetBotDefaults(*defaults);
    const SourceRead outcome = ReadGameBot(*bot, *opened.view, opened.bots, "alpha");
    ASSERT_EQ(outcome.code, SourceReadResult::Read) << outcome.refused;
    EXPECT_EQ(outcome.leftOut, (std::vector<std::string>{
                                   "skill 4 of the characteristic file: not numbers the game reads, or too large for "
                                   "their fields, left at their defaults: CHARACTERISTIC_CAMPER"}));
    EXPECT_STREQ(bot->name, "Alpha");
    EXPECT_STREQ(bot->funname, "Alpha Prime");
    EXPECT_STREQ(bot->model, "alpha");
    EXPECT_EQ(bot->skills[0].camper, 250);
    EXPECT_EQ(bot->skills[1].camper, defaults->skills[1].camper);
    for (int block = 0; block < kSkillLevels; ++block) {
        SCOPED_TRACE(block);
        const SkillBlock& level = bot->skills[block];
        EXPECT_EQ(level.items.fs_health, 123);     // FPH
        EXPECT_EQ(level.items.iw_shotgun, 45);     // SGW
        EXPECT_EQ(level.weapons.ww_gauntlet, 67);  // GTW
        EXPECT_EQ(ChatLine(*bot, block, "game_enter", 0), "Hi #RANDOM_PLAYER#");
        // Names come back as the files write them; derived ones empty.
        EXPECT_STREQ(level.items.item_file, "bots/Alpha_i.c");
        EXPECT_STREQ(level.weapons.weapon_file, "");
        EXPECT_STREQ(level.chat.chat_name, "ALPHA");
    }
}

// Beta's characteristic file comes from the later package, its weapon
// weights from the loose folder, the rest from the first package.
TEST(GameFolderTest, LaterPackagesAndLooseFilesOverride) {
    test::GameFixture game;
    const Opened opened = Open(game.Folder());
    auto bot = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadGameBot(*bot, *opened.view, opened.bots, "Beta").code, SourceReadResult::Read);
    EXPECT_EQ(bot->skills[0].attack_skill, 900);
    EXPECT_EQ(bot->skills[2].weapons.ww_gauntlet, 77);

    // One package alone is read as it stands.
    const Opened first = Open(game.Path("pak0.pk3"));
    ASSERT_EQ(ReadGameBot(*bot, *first.view, first.bots, "Beta").code, SourceReadResult::Read);
    EXPECT_EQ(bot->skills[0].attack_skill, 100);
    EXPECT_EQ(bot->skills[2].weapons.ww_gauntlet, 11);
}

// Name, fun name and model come from the entry, not the characteristic file.
TEST(GameFolderTest, TheEntryNamesTheBot) {
    test::GameFixture game;
    const Opened opened = Open(game.Folder());
    auto bot = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadGameBot(*bot, *opened.view, opened.bots, "delta").code, SourceReadResult::Read);
    EXPECT_STREQ(bot->name, "Delta");  // the characteristic file says Beta
    EXPECT_STREQ(bot->model, "delta");
    EXPECT_STREQ(bot->skin, "red");
    EXPECT_STREQ(bot->main_file, "beta_c.c");
}

TEST(GameFolderTest, ABotThatIsNotThereOrAnUnclearChoiceIsRefused) {
    test::GameFixture game;
    const Opened opened = Open(game.Folder());
    auto bot = std::make_unique<BotRecord>();
    SourceRead outcome = ReadGameBot(*bot, *opened.view, opened.bots, "Nobody");
    EXPECT_EQ(outcome.code, SourceReadResult::EntryNotFound);
    outcome = ReadGameBot(*bot, *opened.view, opened.bots, "");
    EXPECT_EQ(outcome.code, SourceReadResult::SeveralEntries);
    EXPECT_EQ(outcome.entryNames, (std::vector<std::string>{"Alpha", "Beta", "Delta"}));
}

}  // namespace
}  // namespace zelk
