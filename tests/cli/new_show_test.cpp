// new writes the default bot; show prints a project file's whole record.
#include <cstdint>

#include "cli/cli_fixture.h"
#include "core/bot_defaults.h"
#include "core/chat_types.h"
#include "core/skill_fields.h"

namespace zelk::test {
namespace {

TEST_F(CliTest, NewWritesTheDefaultBotOfAnEmptyRecord) {
    const CliResult result = Run({"new", "-o", "bot.zlk"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "File saved:\nbot.zlk\n");
    EXPECT_EQ(result.err, "");

    // The expected record starts out empty and gets the defaults from the same function the
    // program's library offers, so the comparison also covers the bytes behind each terminator.
    auto expected = std::make_unique<BotRecord>();
    SetBotDefaults(*expected);
    const std::string bytes = Bytes("bot.zlk");
    // The size is 132 bytes ahead of the skills plus three blocks of 22800, each made of 400 bytes
    // and 28 x 10 chat lines of 80.
    EXPECT_EQ(bytes.size(), 68532u);
    EXPECT_TRUE(bytes == RecordBytes(*expected));
}

TEST_F(CliTest, NewReplacesAnExistingFile) {
    // The old content is shorter than a record, so the exact size shows that new neither appends
    // to it nor keeps it.
    Write("bot.zlk", "old");
    MakeNewBot("bot.zlk");
    EXPECT_EQ(Bytes("bot.zlk").size(), 68532u);
}

TEST_F(CliTest, NewIntoAMissingFolderFailsWithTheSaveMessage) {
    const CliResult result = Run({"new", "-o", "missing/bot.zlk"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "File not saved, error opening file\nmissing/bot.zlk: No such file or directory\n");
    EXPECT_FALSE(Exists("missing"));
}

TEST_F(CliTest, ShowPrintsTheDefaultBot) {
    MakeNewBot("bot.zlk");
    const nlohmann::json json = Show("bot.zlk");
    EXPECT_EQ(json["gender"], "Male");
    EXPECT_EQ(json["name"], "");
    EXPECT_EQ(json["main_file"], "");
    // The three skill blocks appear under the keys "1", "4" and "5", so reading different values
    // from each shows that no block is printed under another's key.
    EXPECT_EQ(json["skills"]["1"]["reactiontime"], 300);
    EXPECT_EQ(json["skills"]["4"]["reactiontime"], 175);
    EXPECT_EQ(json["skills"]["5"]["reactiontime"], 0);
    EXPECT_EQ(json["skills"]["1"]["view_maxchange"], 90);
    EXPECT_EQ(json["skills"]["5"]["view_maxchange"], 360);
    EXPECT_EQ(json["skills"]["4"]["ww_shotgun"], 750);
    EXPECT_EQ(json["skills"]["4"]["item_file"], "");
}

// Exactly the documented keys: six texts and skills "1", "4", "5", each with
// every integer field, the four file-name texts and 28 chat arrays of 10.
TEST_F(CliTest, ShowPrintsExactlyTheDocumentedKeys) {
    MakeNewBot("bot.zlk");
    const nlohmann::json json = Show("bot.zlk");
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.size(), 7u);
    for (const char* key : {"name", "funname", "gender", "model", "skin", "main_file"}) {
        EXPECT_TRUE(json.at(key).is_string()) << key;
    }
    const nlohmann::json& skills = json.at("skills");
    EXPECT_EQ(skills.size(), 3u);
    for (const char* skill : {"1", "4", "5"}) {
        const nlohmann::json& block = skills.at(skill);
        EXPECT_EQ(block.size(), SkillIntFields().size() + 5) << skill;
        for (const RecordField& field : SkillIntFields()) {
            EXPECT_TRUE(block.at(std::string(field.name)).is_number_integer()) << field.name;
        }
        for (const char* text : {"item_file", "weapon_file", "chat_file", "chat_name"}) {
            EXPECT_TRUE(block.at(text).is_string()) << text;
        }
        const nlohmann::json& chat = block.at("chat");
        EXPECT_EQ(chat.size(), 28u);
        for (const ChatType& type : ChatTypes()) {
            EXPECT_EQ(chat.at(std::string(type.identifier)), nlohmann::json(std::vector<std::string>(10, "")))
                << type.identifier;
        }
    }
}

TEST_F(CliTest, ShowWritesLatin1TextsAsUtf8) {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    std::strcpy(bot->name, "Ren\xE9");
    // The last line of the last chat type in the last block, which also ties index 27 to
    // random_misc and block 2 to the key "5".
    std::strcpy(bot->skills[2].chat.chat_lines[27][9], "\xA9\xFF");
    Write("bot.zlk", RecordBytes(*bot));

    const nlohmann::json json = Show("bot.zlk");
    EXPECT_EQ(json["name"], "Ren\u00E9");
    EXPECT_EQ(json["skills"]["5"]["chat"]["random_misc"][9], "\u00A9\u00FF");
}

// A text that fills its field without a terminator is shown cut at the
// field's end, never read into the next field.
// No file the program writes holds a text without its end: such a file is
// no bot, and show prints none.
TEST_F(CliTest, ShowRefusesAFileWithAnUnterminatedText) {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    std::memset(bot->name, 'n', sizeof bot->name);
    Write("bot.zlk", RecordBytes(*bot));
    const CliResult result = Run({"show", "bot.zlk"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(
        result.err.starts_with("File not loaded, not a project file (name has no end inside its 20 bytes): bot.zlk\n"))
        << result.err;
}

TEST_F(CliTest, ShowReadsTheFirstRecordOfALongerFile) {
    MakeNewBot("bot.zlk");
    // Extra bytes behind a full record do not make show refuse the file, whereas a file that is
    // too short is an error.
    Write("long.zlk", Bytes("bot.zlk") + "trailing bytes");
    EXPECT_EQ(Show("long.zlk")["skills"]["1"]["reactiontime"], 300);
}

// Arguments of a run that must fail and its full message, without the line break that the test
// adds.
struct LoadFailure {
    std::vector<std::string> args;
    std::string message;
};

void PrintTo(const LoadFailure& failure, std::ostream* out) { *out << ArgsLabel(failure.args); }

class LoadFailureTest : public CliTest, public testing::WithParamInterface<LoadFailure> {};

// short.zlk holds 100 bytes, fewer than a record.
TEST_P(LoadFailureTest, GivesTheLoadMessageAndLeavesTheFileAlone) {
    // Written for every case, including those that name missing.zlk, so that the check at the end
    // always has a file to read.
    Write("short.zlk", std::string(100, 'x'));
    const CliResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, GetParam().message + "\n");
    EXPECT_EQ(Bytes("short.zlk"), std::string(100, 'x'));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, LoadFailureTest,
    testing::Values(LoadFailure{{"show", "missing.zlk"}, "File not loaded, error opening file"},
                    LoadFailure{{"show", "short.zlk"}, "File not loaded, error reading file"},
                    LoadFailure{{"set", "short.zlk", "name=X"},
                                "File not saved, not a project file (100 bytes, not 68532): short.zlk\n"
                                "A project file is a bot that Save Bot or zelk-cli new, set, import or read "
                                "wrote; the file was left as it is."},
                    LoadFailure{{"set", "missing.zlk", "name=X"}, "File not loaded, error opening file"}));

TEST_F(CliTest, ShowFailsWhenItsOutputCannotBeWritten) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    MakeNewBot("bot.zlk");
    // /dev/full can be opened, but every write to it fails as on a full disk. The program must
    // notice that its output was lost and not exit with 0. RunCli is called directly because the
    // fixture's Run cannot redirect the output.
    const CliResult result = RunCli(dir_.path(), {"show", "bot.zlk"}, "/dev/full");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err, "");
}

}  // namespace
}  // namespace zelk::test
