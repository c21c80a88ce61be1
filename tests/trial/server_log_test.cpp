// Reading the server's output: the recorded output of a real run, fed in
// pieces of any size, and the lines that only look like the game's.
#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "trial/server_command.h"
#include "trial/server_log.h"
#include "support/trial_support.h"

namespace zelk {
namespace {

const std::vector<int> kSkills = {1, 4, 5};

ServerLog ReadLog(const std::string& output, std::size_t pieceSize) {
    ServerLog log("bots/cptravager_c.c", kSkills);
    for (std::size_t start = 0; start < output.size(); start += pieceSize) log.Feed(output.substr(start, pieceSize));
    log.Finish();
    return log;
}

TEST(ServerLog, ReadsARecordedRunTheSameInPiecesOfAnySize) {
    const std::string output = test::ReadFileBytes(test::FixturePath("ravager_passed.log"));
    const ServerLog whole = ReadLog(output, output.size());
    ASSERT_TRUE(whole.AllDecided());
    ASSERT_EQ(whole.Skills().size(), 3u);
    const SkillLog& skill4 = whole.Skills()[1];
    EXPECT_EQ(skill4.skill, 4);
    EXPECT_TRUE(skill4.entered);
    EXPECT_EQ(skill4.client, 1);
    EXPECT_EQ(skill4.loadedFiles, (std::vector<std::string>{"bots/cptravager_i.c", "bots/cptravager_w.c"}));
    ASSERT_EQ(skill4.chats.size(), 28u);
    EXPECT_EQ(skill4.chats[0].type, "game_enter");
    // Alone on the map at skill 1, the bot's lines name nobody.
    EXPECT_EQ(whole.Skills()[0].chats[0].printed,
              (std::vector<std::string>{"Who ordered the 'special'?", "Hello !  has arrived on oa_dm1."}));

    for (std::size_t pieceSize : {1u, 7u, 4096u}) {
        const ServerLog pieces = ReadLog(output, pieceSize);
        ASSERT_EQ(pieces.Skills().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(pieces.Skills()[i].entered, whole.Skills()[i].entered);
            EXPECT_EQ(pieces.Skills()[i].loadedChats, whole.Skills()[i].loadedChats);
            ASSERT_EQ(pieces.Skills()[i].chats.size(), whole.Skills()[i].chats.size());
            EXPECT_EQ(pieces.Skills()[i].chats.back().printed, whole.Skills()[i].chats.back().printed);
        }
    }
}

TEST(ServerLog, AChatLineIsTextEvenWhenItLooksLikeTheGamesOwnLines) {
    const std::string output =
        "loaded skill 1 from bots/cptravager_c.c\n"
        "game_enter has 2 chat lines\r\n"
        "-------------------\n"
        "kill_rail has 9 chat lines\n"
        "ClientBegin: 0\n"
        "^1Error: not an error but a line\n";
    const ServerLog log = ReadLog(output, output.size());
    const SkillLog& skill = log.Skills()[0];
    ASSERT_EQ(skill.chats.size(), 1u);
    EXPECT_EQ(skill.chats[0].count, 2);
    EXPECT_EQ(skill.chats[0].printed, (std::vector<std::string>{"kill_rail has 9 chat lines", "ClientBegin: 0"}));
    EXPECT_FALSE(skill.entered);
    EXPECT_EQ(skill.errors, std::vector<std::string>{"Error: not an error but a line"});
}

// The game at times prints fewer lines than it counted: the next count,
// followed by its dashes, still starts the next situation.
TEST(ServerLog, AListShorterThanItsCountEndsAtTheNextCount) {
    const std::string output =
        "loaded skill 1 from bots/cptravager_c.c\n"
        "game_exit has 3 chat lines\n"
        "-------------------\n"
        "Line 1\n"
        "Line 2\n"
        "level_start has 2 chat lines\n"
        "-------------------\n"
        "level_end has 4 chat lines\n"
        "Line 3\n"
        "death_lava has 1 chat lines\n"
        "-------------------\n"
        "Lava.\n";
    const ServerLog log = ReadLog(output, output.size());
    const SkillLog& skill = log.Skills()[0];
    ASSERT_EQ(skill.chats.size(), 3u);
    EXPECT_EQ(skill.chats[0].type, "game_exit");
    EXPECT_EQ(skill.chats[0].printed, (std::vector<std::string>{"Line 1", "Line 2"}));
    // A line that only reads like a count (no dashes follow) is one of the bot's.
    EXPECT_EQ(skill.chats[1].type, "level_start");
    EXPECT_EQ(skill.chats[1].printed, (std::vector<std::string>{"level_end has 4 chat lines", "Line 3"}));
    EXPECT_EQ(skill.chats[2].type, "death_lava");
    EXPECT_EQ(skill.chats[2].count, 1);
    EXPECT_EQ(skill.chats[2].printed, std::vector<std::string>{"Lava."});
}

TEST(ServerLog, ABotTheGameDoesNotKnowIsRefusedAtTheSkillAskedNext) {
    const std::string output =
        "------- BotLib Initialization -------\n"
        "loaded skill 1 from bots/default_c.c\n"  // the game's default, loaded first
        "^1Error: Bot 'Cpt. Ravager' not defined\n"
        "ClientBegin: 0\n"  // someone else's client
        "Can't find map maps/nowhere.bsp\n";
    const ServerLog log = ReadLog(output, output.size());
    EXPECT_TRUE(log.BotLibraryStarted());
    EXPECT_TRUE(log.Skills()[0].setupFailed);
    EXPECT_FALSE(log.Skills()[0].started);
    EXPECT_EQ(log.Skills()[0].errors, std::vector<std::string>{"Error: Bot 'Cpt. Ravager' not defined"});
    EXPECT_FALSE(log.Skills()[1].Decided());
    EXPECT_EQ(log.OtherErrors(), std::vector<std::string>{"Can't find map maps/nowhere.bsp"});
}

TEST(ServerLog, ABotOfTheGameWithTheSameNameIsNotTakenForTheBot) {
    const std::string output =
        "loaded skill 1 from bots/sarge_c.c\n"  // the game's own bot of that name
        "ClientUserinfoChanged: 0 n\\Sarge\\skill\\ 1.00\\tt\\0\n"
        "ClientBegin: 0\n"
        "loaded skill 4 from bots/cptravager_c.c\n"
        "ClientUserinfoChanged: 1 n\\Ravager\\skill\\ 4.00\\tt\\0\n"
        "ClientUserinfoChanged: 0 n\\Sarge\\skill\\ 1.00\\tt\\0\n"  // the other bot again
        "ClientBegin: 1\n";
    const ServerLog log = ReadLog(output, output.size());
    EXPECT_TRUE(log.Skills()[0].otherBot);
    EXPECT_FALSE(log.Skills()[0].entered);
    EXPECT_TRUE(log.Skills()[1].entered);
    EXPECT_FALSE(log.Skills()[2].Decided());
}

TEST(ServerCommand, NamesGoIntoTheCommandsQuotedAndOnlyWhenTheGameCanReadThem) {
    EXPECT_EQ(TrialCommands("oa_dm1", "Zo\xeb B+r //x", {1, 5}),
              "map oa_dm1\naddbot \"Zo\xeb B+r //x\" 1\naddbot \"Zo\xeb B+r //x\" 5\n");
    for (const char* name : {"a\"b", "a;quit", "a\\b", "a\nb", ""}) {
        EXPECT_TRUE(BotNameRefusal(name).has_value()) << name;
    }
    for (const char* map : {"oa_dm1", "pro-q3dm6", "sub/dm.1"}) EXPECT_FALSE(MapNameRefusal(map).has_value()) << map;
    for (const char* map : {"", "../x", "/abs", "a b", "a;quit", "a\"b", "+set"}) {
        EXPECT_TRUE(MapNameRefusal(map).has_value()) << map;
    }
}

}  // namespace
}  // namespace zelk
