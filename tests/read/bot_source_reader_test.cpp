#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/chat_types.h"
#include "support/scripted_prompter.h"
#include "read/bot_source_reader.h"
#include "read/game_file_bytes.h"
#include "read/read_source_command.h"
#include "read/read_fixture.h"

namespace zelk {
namespace {

using test::GameFolder;

const char kTesterBot[] = "scripts/tester.bot";
const char kBots[] = "botfiles/bots/";

// The response index counts from 0, while the report texts count from 1: index 9 is response 10.
// The identifier must be a known one, as the lookup result is dereferenced at once.
std::string ChatLine(const BotRecord& bot, int block, const char* identifier, int response) {
    return bot.skills[block].chat.chat_lines[FindChatTypeByIdentifier(identifier)->number][response];
}

// The fixture's three levels differ in every value: characteristic i of the
// characteristic file holds 100 * (level + 1) + i, weights grow with the
// skill number.
TEST(ReadBotSourceTest, ReadsEveryLevelOfItsOwnFiles) {
    GameFolder game("tester");
    auto bot = test::SentinelBot();
    ASSERT_EQ(ReadBotSource(*bot, game.Path(kTesterBot)), SourceReadResult::Read);

    EXPECT_STREQ(bot->name, "Mr Bot");  // the quoted name whole, blank included
    EXPECT_STREQ(bot->funname, "Bobby the Bot");
    EXPECT_STREQ(bot->gender, "It");
    EXPECT_STREQ(bot->model, "sarge");  // "sarge/red" is model and skin
    EXPECT_STREQ(bot->skin, "red");
    EXPECT_STREQ(bot->main_file, "tester_c.c");

    const int skills[] = {1, 4, 5};
    for (int block = 0; block < kSkillLevels; ++block) {
        SCOPED_TRACE(block);
        const SkillBlock& level = bot->skills[block];
        const int base = 100 * (block + 1);
        const int s = skills[block];
        EXPECT_EQ(level.attack_skill, base);
        EXPECT_EQ(level.view_maxchange, base + 4);  // plain
        EXPECT_EQ(level.reactiontime, base + 5);    // hundredths
        EXPECT_EQ(level.chat_cpm, base + 6);
        EXPECT_EQ(level.camper, base + 27);
        EXPECT_EQ(level.aim_skill, base + 1);  // not the value of a longer AIM_SKILL_ key
        EXPECT_EQ(level.aim_skill_bfg10k, base + 41);
        EXPECT_EQ(level.firethrottle, base + 42);

        EXPECT_EQ(level.weapons.ww_gauntlet, 10 * s);
        EXPECT_EQ(level.weapons.ww_grapple, 10 * s + 9);
        EXPECT_EQ(level.items.fs_health, 100 * s);
        EXPECT_EQ(level.items.iw_shotgun, 100 * s + 2);  // W_SHOTGUN, not GWW_SHOTGUN
        EXPECT_EQ(level.items.gww_shotgun, 100 * s + 10);
        EXPECT_EQ(level.items.pw_teleporter, 100 * s + 18);
        EXPECT_EQ(level.items.flag_weight, 100 * s + 26);

        // Names the writers derive from main_file anyway stay empty.
        EXPECT_STREQ(level.weapons.weapon_file, "");
        EXPECT_STREQ(level.chat.chat_file, "");
        EXPECT_STREQ(level.items.item_file, block == 1 ? "bots/special_i.c" : "");
        EXPECT_EQ(std::string(level.chat.chat_name), "chat" + std::to_string(s));

        EXPECT_EQ(ChatLine(*bot, block, "game_enter", 0), "Hi #RANDOM_PLAYER#, I am #BOT_NAME#");
        EXPECT_EQ(ChatLine(*bot, block, "game_enter", 1), "He said \"gg\" at skill " + std::to_string(s));
        EXPECT_EQ(ChatLine(*bot, block, "game_enter", 2), "");
        EXPECT_EQ(ChatLine(*bot, block, "level_end", 0), "C:\\temp");
        EXPECT_EQ(ChatLine(*bot, block, "random_misc", 9), "line 10");
        EXPECT_EQ(ChatLine(*bot, block, "kill_praise", 0), "");
    }
}

// One file for all levels fills block 0 only; names longer than their field
// still open their files.
TEST(ReadBotSourceTest, LongNamesAndOneSetOfFilesForAllLevels) {
    GameFolder game("longstem");
    auto bot = test::SentinelBot();
    ASSERT_EQ(ReadBotSource(*bot, game.Path("scripts/abcdefghijklmnopq.bot")), SourceReadResult::Read);
    EXPECT_STREQ(bot->main_file, "abcdefghijklmnopq_c.c");
    EXPECT_STREQ(bot->funname, "");
    EXPECT_STREQ(bot->skin, "");

    for (int block = 0; block < kSkillLevels; ++block) {
        SCOPED_TRACE(block);
        const SkillBlock& level = bot->skills[block];
        // bots/abcdefghijklmnopq_w.c is derived: empty; the chat file's
        // name does not fit its field: empty as well, never cut.
        EXPECT_STREQ(level.weapons.weapon_file, "");
        EXPECT_STREQ(level.items.item_file, "");
        EXPECT_STREQ(level.chat.chat_file, "");
        EXPECT_EQ(level.attack_skill, 100 * (block + 1));
    }
    EXPECT_EQ(bot->skills[0].weapons.ww_gauntlet, 10);
    EXPECT_EQ(bot->skills[0].items.fs_health, 100);
    EXPECT_EQ(ChatLine(*bot, 0, "kill_praise", 0), "nice one, #VICTIM_NAME#");
    // The game uses the shared files at every level, and so does the bot.
    for (int block : {1, 2}) {
        EXPECT_EQ(bot->skills[block].weapons.ww_gauntlet, 10);
        EXPECT_EQ(bot->skills[block].items.fs_health, 100);
        EXPECT_EQ(ChatLine(*bot, block, "kill_praise", 0), "nice one, #VICTIM_NAME#");
    }
}

// Weights defined under the names another game's compatibility scripts
// give them are read as the weights they stand for; the weight's own name
// wins over an alias.
TEST(ReadBotSourceTest, WeightsUnderKnownAliasesAreRead) {
    GameFolder game("tester");
    const std::string items = std::string(kBots) + "tester_i1.c";
    const std::string weapons = std::string(kBots) + "tester_w1.c";
    ASSERT_TRUE(game.Replace(items, "#define W_QUAD", "#define QW"));
    ASSERT_TRUE(game.Replace(items, "#define FS_HEALTH", "#define FPH"));
    ASSERT_TRUE(game.Replace(items, "#define W_SHOTGUN", "#define SGW 7\n#define W_SHOTGUN"));
    ASSERT_TRUE(game.Replace(weapons, "#define W_GRAPPLE", "#define GRW"));
    auto bot = test::SentinelBot();
    const SourceRead outcome = ReadBotSourceReport(*bot, game.Path(kTesterBot));
    ASSERT_EQ(outcome.code, SourceReadResult::Read);
    const SkillBlock& level = bot->skills[0];
    EXPECT_EQ(level.items.pw_quad, 120);
    EXPECT_EQ(level.items.fs_health, 100);
    EXPECT_EQ(level.items.iw_shotgun, 100 + 2);
    EXPECT_EQ(level.weapons.ww_grapple, 10 + 9);
    EXPECT_TRUE(outcome.leftOut.empty()) << testing::PrintToString(outcome.leftOut);
}

// A malformed or oversized number keeps the default bot's value, never a
// wrapped or guessed one.
TEST(ReadBotSourceTest, MalformedNumbersKeepTheDefault) {
    GameFolder game("tester");
    ASSERT_TRUE(game.Replace(std::string(kBots) + "tester_c.c", "CAMPER\t\t\t\t\t\t0.127", "CAMPER\t\t\t\t\t\t0.9.9"));
    ASSERT_TRUE(
        game.Replace(std::string(kBots) + "tester_c.c", "ATTACK_SKILL\t\t\t\t\t0.100", "ATTACK_SKILL\t\t\t\t\t9.0.5"));
    ASSERT_TRUE(
        game.Replace(std::string(kBots) + "tester_w1.c", "#define W_GAUNTLET", "#define W_GAUNTLET 99999999999 //"));
    auto defaults = std::make_unique<BotRecord>();
    SetBotDefaults(*defaults);
    auto bot = test::SentinelBot();
    ASSERT_EQ(ReadBotSource(*bot, game.Path(kTesterBot)), SourceReadResult::Read);
    EXPECT_EQ(bot->skills[0].camper, defaults->skills[0].camper);
    EXPECT_EQ(bot->skills[0].attack_skill, defaults->skills[0].attack_skill);
    EXPECT_EQ(bot->skills[0].weapons.ww_gauntlet, defaults->skills[0].weapons.ww_gauntlet);
    EXPECT_EQ(bot->skills[1].camper, 200 + 27);  // the other levels as written
}

// A name comes back empty only when the writers would derive it in the way
// the files were written (one set for all levels, or one file per level);
// any other name comes back as written, so generating again writes it.
TEST(ReadBotSourceTest, NamesComeBackAsWrittenUnlessTheirWayOfWritingDerivesThem) {
    const std::string characteristic = std::string(kBots) + "tester_c.c";
    {
        GameFolder game("tester");  // per level; the cleaned name is "mrbot"
        ASSERT_TRUE(game.Replace(characteristic, "\"chat1\"", "\"mrbot1\""));
        ASSERT_TRUE(game.Replace(characteristic, "\"chat4\"", "\"mrbot\""));
        auto bot = test::SentinelBot();
        ASSERT_EQ(ReadBotSource(*bot, game.Path(kTesterBot)), SourceReadResult::Read);
        EXPECT_STREQ(bot->skills[0].items.item_file, "");  // bots/tester_i1.c is derived per level
        EXPECT_STREQ(bot->skills[1].items.item_file, "bots/special_i.c");
        EXPECT_STREQ(bot->skills[0].chat.chat_name, "");
        EXPECT_STREQ(bot->skills[1].chat.chat_name, "mrbot");
        EXPECT_STREQ(bot->skills[2].chat.chat_name, "chat5");
    }
    {
        // One set of files, named as the first level's files are named per
        // level: in this way of writing no name is derived, so all stay.
        GameFolder game("tester");
        for (const auto& [from, to] :
             std::vector<std::pair<std::string, std::string>>{{"bots/special_i.c", "bots/tester_i1.c"},
                                                              {"bots/tester_i5.c", "bots/tester_i1.c"},
                                                              {"bots/tester_w4.c", "bots/tester_w1.c"},
                                                              {"bots/tester_w5.c", "bots/tester_w1.c"},
                                                              {"bots/tester_t4.c", "bots/tester_t1.c"},
                                                              {"bots/tester_t5.c", "bots/tester_t1.c"},
                                                              {"\"chat4\"", "\"chat1\""},
                                                              {"\"chat5\"", "\"chat1\""}}) {
            ASSERT_TRUE(game.Replace(characteristic, from, to)) << from;
        }
        auto bot = test::SentinelBot();
        ASSERT_EQ(ReadBotSource(*bot, game.Path(kTesterBot)), SourceReadResult::Read);
        for (int block = 0; block < kSkillLevels; ++block) {
            SCOPED_TRACE(block);
            EXPECT_STREQ(bot->skills[block].items.item_file, "bots/tester_i1.c");
            EXPECT_STREQ(bot->skills[block].weapons.weapon_file, "bots/tester_w1.c");
            EXPECT_STREQ(bot->skills[block].chat.chat_file, "bots/tester_t1.c");
            EXPECT_EQ(bot->skills[block].items.fs_health, 100);
        }
    }
}

// A file whose link leads outside the game folder is never read.
TEST(ReadBotSourceTest, AFileLeadingOutsideTheGameFolderIsRefused) {
    GameFolder game("tester");
    test::TempDir outside;
    test::WriteFileBytes(outside.file("items.c"), "#define FS_HEALTH 5\n");
    const std::string items = game.Path(std::string(kBots) + "tester_i1.c");
    std::filesystem::remove(items);
    std::filesystem::create_symlink(outside.file("items.c"), items);
    auto bot = test::SentinelBot();
    auto before = test::SentinelBot();
    const SourceRead outcome = ReadBotSourceReport(*bot, game.Path(kTesterBot));
    EXPECT_EQ(outcome.code, SourceReadResult::ItemWeightsNotOpened);
    EXPECT_EQ(outcome.level, 0);
    const std::string message = ReadSourceMessage(outcome, test::ScriptedPrompter());
    EXPECT_EQ(message.rfind("Source not read, error opening item weights file: "
                            "botfiles/bots/tester_i1.c leads outside the game folder",
                            0),
              0u)
        << message;
    EXPECT_EQ(std::memcmp(bot.get(), before.get(), sizeof(BotRecord)), 0);
}

struct FailureCase {
    const char* name;
    const char* file;  // relative to the game folder
    const char* from;  // nullptr: remove the file
    const char* to;
    SourceReadResult code;
    int level = 0;  // of a level's file that cannot be opened
};

// GoogleTest finds this by argument lookup. Without it a failing case would be printed as raw
// bytes, pointer values included.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class ReadFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReadFailureTest, GivesItsCodeAndLeavesTheBotAlone) {
    const FailureCase& c = GetParam();
    GameFolder game("tester");
    if (c.from == nullptr) {
        game.Remove(c.file);
    } else {
        ASSERT_TRUE(game.Replace(c.file, c.from, c.to));
    }
    auto bot = test::SentinelBot();
    auto before = test::SentinelBot();
    const SourceRead outcome = ReadBotSourceReport(*bot, game.Path(kTesterBot));
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.level, c.level);
    // A file that cannot be opened is named, with the system's reason.
    if (c.from == nullptr) {
        EXPECT_EQ(outcome.path, game.Path(c.file));
        EXPECT_EQ(outcome.reason, "No such file or directory");
    }
    EXPECT_EQ(std::memcmp(bot.get(), before.get(), sizeof(BotRecord)), 0);
}

// A main file over the bound a bot's file can be is not read, and the
// message says so (a sparse file: nothing is written to the disk).
TEST(ReadBotSourceTest, AFileOverTheBoundIsNamedWithTheBound) {
    GameFolder game("tester");
    std::filesystem::resize_file(game.Path("botfiles/bots/tester_c.c"), kMaxGameFileSize + 1);
    auto bot = test::SentinelBot();
    const SourceRead outcome = ReadBotSourceReport(*bot, game.Path(kTesterBot));
    EXPECT_EQ(outcome.code, SourceReadResult::MainFileNotOpened);
    EXPECT_EQ(outcome.reason, "larger than 64 MB, more than any file of a bot can be");
}

// The case tables keep only pointers into these strings, so the strings need static lifetime and
// must be defined above the tables.
const std::string kChar = std::string(kBots) + "tester_c.c";
const std::string kChat1 = std::string(kBots) + "tester_t1.c";
const std::string kChat4 = std::string(kBots) + "tester_t4.c";
const std::string kChat5 = std::string(kBots) + "tester_t5.c";
// An item-weight file that reports no size and never ends (on Linux;
// elsewhere a missing one).
std::string EndlessFileName() {
    std::string up;
    // At the root a further ../ stays at the root, so sixteen steps get there from any folder up
    // to sixteen levels deep.
    for (int i = 0; i < 16; ++i) up += "../";
    // The quotes belong to the result, since it replaces a quoted name in the characteristic file.
    return "\"" + up + "proc/self/pagemap\"";
}
const std::string kEndlessItems = EndlessFileName();
const char kTenthLine[] = "\"line 10\";";
const char kEleventhLine[] = "\"line 10\";\r\n\t\t\"line 11\";";

INSTANTIATE_TEST_SUITE_P(
    Codes, ReadFailureTest,
    ::testing::Values(
        FailureCase{"NoBotFile", kTesterBot, nullptr, nullptr, SourceReadResult::BotFileNotOpened},
        FailureCase{"NoMainFile", "botfiles/bots/tester_c.c", nullptr, nullptr, SourceReadResult::MainFileNotOpened},
        // Without an aifile line the main file's path is the bots folder itself.
        FailureCase{"MainFileIsAFolder", kTesterBot, "aifile", "comment", SourceReadResult::MainFileNotOpened},
        FailureCase{"NoSkill4", kChar.c_str(), "skill 4", "skill 3", SourceReadResult::SkillNotFound},
        FailureCase{"NoClosingBraceOfSkill5", kChar.c_str(), "0.342\r\n}", "0.342\r\n",
                    SourceReadResult::SkillBraceNotFound},
        FailureCase{"NoItems1", "botfiles/bots/tester_i1.c", nullptr, nullptr, SourceReadResult::ItemWeightsNotOpened,
                    0},
        FailureCase{"NoItems4", "botfiles/bots/special_i.c", nullptr, nullptr, SourceReadResult::ItemWeightsNotOpened,
                    1},
        FailureCase{"NoItems5", "botfiles/bots/tester_i5.c", nullptr, nullptr, SourceReadResult::ItemWeightsNotOpened,
                    2},
        // Names outside the botfiles folder are refused before anything is read from them.
        FailureCase{"ItemsAboveTheFolder", kChar.c_str(), "\"bots/tester_i1.c\"", kEndlessItems.c_str(),
                    SourceReadResult::NameOutsideFolder},
        FailureCase{"AbsoluteChatFile", kChar.c_str(), "\"bots/tester_t1.c\"", "\"/etc/passwd\"",
                    SourceReadResult::NameOutsideFolder},
        FailureCase{"WeaponsClimbingOut", kChar.c_str(), "\"bots/tester_w1.c\"", "\"bots/../../secret_w.c\"",
                    SourceReadResult::NameOutsideFolder},
        FailureCase{"MainFileClimbingOut", kTesterBot, "bots/tester_c.c", "../../../secret_c.c",
                    SourceReadResult::NameOutsideFolder},
        FailureCase{"BackslashClimbingOut", kTesterBot, "bots/tester_c.c", "bots\\..\\..\\x_c.c",
                    SourceReadResult::NameOutsideFolder},
        // Several bots in the file and none chosen.
        FailureCase{"SeveralEntries", kTesterBot, "}", "}\r\n{\r\nname\t\tOther\r\n}",
                    SourceReadResult::SeveralEntries},
        FailureCase{"NoEntry", kTesterBot, "{", "", SourceReadResult::EntryNotFound},
        FailureCase{"NoWeapons1", "botfiles/bots/tester_w1.c", nullptr, nullptr,
                    SourceReadResult::WeaponWeightsNotOpened, 0},
        FailureCase{"NoWeapons4", "botfiles/bots/tester_w4.c", nullptr, nullptr,
                    SourceReadResult::WeaponWeightsNotOpened, 1},
        FailureCase{"NoWeapons5", "botfiles/bots/tester_w5.c", nullptr, nullptr,
                    SourceReadResult::WeaponWeightsNotOpened, 2},
        FailureCase{"NoChat1", kChat1.c_str(), nullptr, nullptr, SourceReadResult::ChatFileNotOpened, 0},
        FailureCase{"NoChat4", kChat4.c_str(), nullptr, nullptr, SourceReadResult::ChatFileNotOpened, 1},
        FailureCase{"NoChat5", kChat5.c_str(), nullptr, nullptr, SourceReadResult::ChatFileNotOpened, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A substring is enough, so the tables can give just the telling part of a report line.
bool Mentions(const std::vector<std::string>& leftOut, const std::string& what) {
    for (const std::string& line : leftOut) {
        if (line.find(what) != std::string::npos) return true;
    }
    return false;
}

// Values the bot cannot take stay at their defaults and are listed; a
// comment marker or a brace inside a chat line is text.
struct ReportCase {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* listed;  // a text of the line that lists it
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class ReadReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReadReportTest, ListsWhatWasLeftOut) {
    const ReportCase& c = GetParam();
    GameFolder game("tester");
    ASSERT_TRUE(game.Replace(c.file, c.from, c.to));
    auto bot = test::SentinelBot();
    const SourceRead outcome = ReadBotSourceReport(*bot, game.Path(kTesterBot));
    ASSERT_EQ(outcome.code, SourceReadResult::Read);
    EXPECT_TRUE(Mentions(outcome.leftOut, c.listed)) << testing::PrintToString(outcome.leftOut);
}

const std::string kItems1 = std::string(kBots) + "tester_i1.c";
// Forty backslashes: 40 characters in the bot, 80 in the chat file.
std::string ManyBackslashes() {
    std::string line = "\"";
    // Each round adds an escaped pair, two characters in the file that are read as one.
    for (int i = 0; i < 40; ++i) line += "\\\\";
    return line + "\";";
}
// The bot's 40 characters stay below the limit of 79, but the 80 needed in a file do not. This
// gives a line that is read whole and still listed, because generating it again would cut it.
const std::string kManyBackslashes = ManyBackslashes();

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadReportTest,
    ::testing::Values(
        ReportCase{"SharedPhrase", kChat1.c_str(), "\"line 1\";", "FAREWELL2;",
                   "shared phrase or random string FAREWELL2"},
        ReportCase{"RandomString", kChat1.c_str(), "\"line 1\";", "\"You fight like \", insultword, \".\";",
                   "Random Misc, response 1: the shared phrase or random string insultword"},
        ReportCase{"EleventhResponse", kChat1.c_str(), kTenthLine, kEleventhLine, "Random Misc, response 11"},
        ReportCase{"UnknownShape", kChat1.c_str(), "\"line 1\";", "\"a\" \"b\";", "unknown shape"},
        ReportCase{"UnknownVariable", kChat1.c_str(), "\"line 1\";", "\"a\", 9;", "the variable 9"},
        ReportCase{"RestoredTooLong", kChat1.c_str(), "\"line 1\";",
                   "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0;", "longer than 79"},
        ReportCase{"CutWhenGeneratedAgain", kChat1.c_str(), "\"line 1\";", kManyBackslashes.c_str(),
                   "Random Misc, response 1: read whole, but generating it again cuts it"},
        ReportCase{"MissingSituation", kChat1.c_str(), "type \"game_exit\"", "type \"no_such_thing\"", "Game Exit"},
        ReportCase{"NameTooLong", kTesterBot, "\"Mr Bot\"", "\"A name much longer than twenty\"", "the bot's name"},
        ReportCase{"MalformedNumber", kChar.c_str(), "CAMPER\t\t\t\t\t\t0.127", "CAMPER\t\t\t\t\t\t0.9.9",
                   "skill 1 of the characteristic file: not numbers the game reads, or too large for their fields, "
                   "left at their defaults: CHARACTERISTIC_CAMPER"},
        ReportCase{"NumberTooLarge", kChar.c_str(), "CAMPER\t\t\t\t\t\t0.127", "CAMPER\t\t\t\t\t\t9999999.5",
                   "not numbers the game reads, or too large for their fields, left at their defaults: "
                   "CHARACTERISTIC_CAMPER"},
        ReportCase{"MalformedWeight", kItems1.c_str(), "W_QUAD\t\t\t\t\t120", "W_QUAD\t\t\t\t\t1e9",
                   "not numbers the game reads, or too large for their fields, left at their defaults: W_QUAD"},
        ReportCase{"WeightUnderAnotherName", kItems1.c_str(), "W_QUAD\t\t\t\t\t120", "W_QUAD W_GOOD", "W_QUAD"},
        ReportCase{"WeightMissing", kItems1.c_str(), "W_QUAD", "W_QUAD_OTHER", "W_QUAD"},
        ReportCase{"CharacteristicByName", kChar.c_str(), "CAMPER\t\t\t\t\t\t0.127", "CAMPER\tSOME_MACRO",
                   "CHARACTERISTIC_CAMPER"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadBotSourceTest, ChatLinesAreReadByTokens) {
    GameFolder game("tester");
    ASSERT_TRUE(game.Replace(kChat1, "\"line 1\";", "\"see http://x.y {ok}\" /* a note */ ;"));
    ASSERT_TRUE(game.Replace(kChat1, "\"line 2\";", "\"Hi \", 0, \", \" ,\n\t\t4, \"!\";"));
    ASSERT_TRUE(game.Replace(kChat1, "type \"level_end\" //description\r\n\t{\r\n\t\t\"C:\\\\temp\";",
                             "type \"level_end\" //description\r\n\t{"));
    auto bot = test::SentinelBot();
    const SourceRead outcome = ReadBotSourceReport(*bot, game.Path(kTesterBot));
    ASSERT_EQ(outcome.code, SourceReadResult::Read);
    EXPECT_EQ(ChatLine(*bot, 0, "random_misc", 0), "see http://x.y {ok}");
    EXPECT_EQ(ChatLine(*bot, 0, "random_misc", 1), "Hi #RANDOM_PLAYER2#, #LEVEL_NAME#!");
    EXPECT_EQ(ChatLine(*bot, 0, "random_misc", 9), "line 10");  // the brace did not shift the situation
    EXPECT_EQ(ChatLine(*bot, 0, "level_end", 0), "");           // no response lines at all
    EXPECT_TRUE(outcome.leftOut.empty()) << testing::PrintToString(outcome.leftOut);
}

// Both names of the "Kill Suicide" situation are read.
TEST(ReadBotSourceTest, KillSuicideUnderEitherName) {
    for (const char* name : {"\"enemy_suicide\"", "\"kill_suicide\""}) {
        GameFolder game("tester");
        std::string bytes = test::ReadFileBytes(game.Path(kChat1));
        std::size_t at = bytes.find("type \"kill_suicide\"");
        if (at == std::string::npos) at = bytes.find("type \"enemy_suicide\"");
        ASSERT_NE(at, std::string::npos);
        std::size_t open = bytes.find('{', at);
        bytes.replace(at, open - at, std::string("type ") + name + " ");
        bytes.insert(bytes.find('{', at) + 1, "\"you, \", 0, \"?\";");
        test::WriteFileBytes(game.Path(kChat1), bytes);
        auto bot = test::SentinelBot();
        ASSERT_EQ(ReadBotSource(*bot, game.Path(kTesterBot)), SourceReadResult::Read);
        EXPECT_EQ(bot->skills[0].chat.chat_lines[23][0], std::string("you, #VICTIM_NAME#?")) << name;
    }
}

// A file with several bots: one is picked by name.
TEST(ReadBotSourceTest, PicksOneOfSeveralEntriesByName) {
    GameFolder game("tester");
    ASSERT_TRUE(
        game.Replace(kTesterBot, "{", "{\r\nname Other aifile bots/other_c.c\r\n}\r\n/* { name Hidden } */\r\n{"));
    EXPECT_EQ(BotEntryNames(game.Path(kTesterBot)), (std::vector<std::string>{"Other", "Mr Bot"}));
    auto bot = test::SentinelBot();
    SourceRead outcome = ReadBotSourceReport(*bot, game.Path(kTesterBot));
    EXPECT_EQ(outcome.code, SourceReadResult::SeveralEntries);
    EXPECT_EQ(outcome.entryNames, (std::vector<std::string>{"Other", "Mr Bot"}));
    EXPECT_EQ(ReadBotSourceReport(*bot, game.Path(kTesterBot), "Nobody").code, SourceReadResult::EntryNotFound);
    ASSERT_EQ(ReadBotSourceReport(*bot, game.Path(kTesterBot), "Mr Bot").code, SourceReadResult::Read);
    EXPECT_STREQ(bot->funname, "Bobby the Bot");
}

// A bot written by hand in the game's own layout: shared headers, weights
// by macro, shared phrases and random strings in its chat, several bots in
// one entry file.
TEST(ReadBotSourceTest, HandWrittenBotIsReadAsFarAsABotCanHoldIt) {
    GameFolder game("handwritten");
    const std::string entries = game.Path("scripts/bots.txt");
    auto bot = test::SentinelBot();
    EXPECT_EQ(ReadBotSourceReport(*bot, entries).entryNames, (std::vector<std::string>{"Grunt", "Pip"}));
    const SourceRead outcome = ReadBotSourceReport(*bot, entries, "Grunt");
    ASSERT_EQ(outcome.code, SourceReadResult::Read);

    EXPECT_STREQ(bot->name, "Grunt");
    EXPECT_STREQ(bot->funname, "Grunt the Grim");
    EXPECT_STREQ(bot->skin, "blue");
    EXPECT_STREQ(bot->gender, "male");
    EXPECT_STREQ(bot->main_file, "grunt_c.c");
    const SkillBlock& level = bot->skills[0];
    EXPECT_EQ(level.attack_skill, 200);
    EXPECT_EQ(level.aim_accuracy, 300);  // the comment behind it is no value
    EXPECT_EQ(level.reactiontime, 240);
    EXPECT_EQ(level.view_maxchange, 90);
    EXPECT_EQ(level.easy_fragger, 1000);
    EXPECT_EQ(bot->skills[2].attack_skill, 1000);
    EXPECT_EQ(level.items.fs_health, 2);
    EXPECT_EQ(level.items.iw_shotgun, 120);
    EXPECT_EQ(level.items.gww_shotgun, 60);
    EXPECT_EQ(level.items.pw_quad, 500);
    EXPECT_EQ(level.weapons.ww_rocketlauncher, 300);
    EXPECT_STREQ(level.chat.chat_name, "");  // "grunt" is what the writers derive from the name

    EXPECT_EQ(ChatLine(*bot, 0, "game_enter", 0), "Grunt is here. Visit http://grunt.example {really}");
    EXPECT_EQ(ChatLine(*bot, 0, "game_enter", 1), "Hey #RANDOM_PLAYER#, this is #LEVEL_NAME#.");
    EXPECT_EQ(ChatLine(*bot, 0, "game_enter", 2), "");
    EXPECT_EQ(ChatLine(*bot, 0, "game_exit", 0), "Later, #BOT_NAME#.");
    EXPECT_EQ(ChatLine(*bot, 0, "death_rail", 0), "Nice #WEAPON_NAME#, #KILLER_NAME#!");
    EXPECT_EQ(bot->skills[0].chat.chat_lines[23][0], std::string("Ha, #VICTIM_NAME#!"));
    EXPECT_EQ(ChatLine(*bot, 0, "random_misc", 9), "ten");

    for (const char* listed :
         {"W_RAILGUN", "GWW_RAILGUN", "Game Enter, response 1: the shared phrase or random string HELLO2",
          "Death Rail, response 1: the shared phrase or random string insultword", "Random Misc, response 11",
          "situations missing", "Level Start", "skill 4 of the characteristic file: missing"}) {
        EXPECT_TRUE(Mentions(outcome.leftOut, listed)) << listed << testing::PrintToString(outcome.leftOut);
    }
    // Nothing the bot holds is listed.
    EXPECT_FALSE(Mentions(outcome.leftOut, "W_SHOTGUN,")) << testing::PrintToString(outcome.leftOut);
}

TEST(ReadBotSourceTest, BadInputGivesACode) {
    GameFolder game("tester");
    auto bot = test::SentinelBot();
    // The bot entry file is a folder.
    EXPECT_EQ(ReadBotSource(*bot, game.Path("scripts")), SourceReadResult::BotFileNotOpened);

    // Garbage in each file in turn: some code, no crash, no endless loop.
    std::mt19937 random(7);
    const char* files[] = {kTesterBot, "botfiles/bots/tester_c.c", "botfiles/bots/tester_w4.c",
                           "botfiles/bots/tester_i5.c", "botfiles/bots/tester_t1.c"};
    for (const char* file : files) {
        GameFolder spoiled("tester");
        std::string bytes = test::ReadFileBytes(spoiled.Path(file));
        for (int i = 0; i < 200; ++i) bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
        bytes += std::string(5000, '{') + "/*";
        test::WriteFileBytes(spoiled.Path(file), bytes);
        const int code = static_cast<int>(ReadBotSource(*bot, spoiled.Path(kTesterBot)));
        EXPECT_GE(code, 0) << file;
    }
}

}  // namespace
}  // namespace zelk
