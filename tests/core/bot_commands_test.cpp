#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/app_settings.h"
#include "core/bot_commands.h"
#include "core/project_file.h"
#include "platform/paths.h"
#include "record_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::DistinctBot;
using test::ReadFileBytes;
using test::RecordBytes;
using test::ScriptedPrompter;
using test::TempDir;
using test::WriteFileBytes;

using Texts = std::vector<std::string>;

class BotCommands : public ::testing::Test {
protected:
    // The folder is set after the defaults so that they cannot overwrite it. Taking sizeof the
    // literal copies its terminating zero as well.
    BotCommands() {
        SetSettingsDefaults(settings);
        std::memcpy(settings.ZelkDir, "/home/me/bots", sizeof "/home/me/bots");
    }

    TempDir dir;
    AppSettings settings{};
    std::unique_ptr<BotRecord> bot = DistinctBot();
    ScriptedPrompter prompter;
};

// Saving and loading share every dialog option except the title. The suggested name holds only for
// a bot called "Mr. Bot", so callers must pass a bot with that name.
void ExpectProjectDialog(const FileDialogOptions& options, const char* title) {
    EXPECT_EQ(options.title, title);
    EXPECT_EQ(options.filter, "Zelk Bot Files (*.zlk)|*.zlk||");
    EXPECT_EQ(options.defaultSuffix, "zlk");
    EXPECT_EQ(options.suggestedName, "mrbot.zlk");  // the bot is "Mr. Bot"
    EXPECT_EQ(options.initialFolder, "/home/me/bots");
    EXPECT_TRUE(options.askBeforeOverwrite);
}

TEST_F(BotCommands, SaveBotWritesTheImageAndSaysWhere) {
    const std::string path = dir.file("mrbot.zlk");
    prompter.fileAnswers.push_back(path);
    EXPECT_TRUE(SaveBot(*bot, settings, prompter));
    // An assertion rather than an expectation, because the next line indexes the first dialog.
    ASSERT_EQ(prompter.saveDialogs.size(), 1u);
    ExpectProjectDialog(prompter.saveDialogs[0], "Save Your Zelk Bot");
    EXPECT_EQ(prompter.MessageTexts(), Texts{"File saved:\n" + path});
    EXPECT_EQ(prompter.messages[0].caption, "");
    EXPECT_EQ(ReadFileBytes(path), RecordBytes(*bot));
}

TEST_F(BotCommands, SaveBotCancelledOrFailing) {
    prompter.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(SaveBot(*bot, settings, prompter));
    EXPECT_TRUE(prompter.messages.empty());

    prompter.fileAnswers.push_back(dir.file("missing/mrbot.zlk"));
    EXPECT_FALSE(SaveBot(*bot, settings, prompter));
    EXPECT_EQ(prompter.MessageTexts(), Texts{"File not saved, error opening file\n" + dir.file("missing/mrbot.zlk") +
                                             ": No such file or directory"});

    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    fs::create_symlink("/dev/full", dir.file("full.zlk"));
    prompter.fileAnswers.push_back(dir.file("full.zlk"));
    EXPECT_FALSE(SaveBot(*bot, settings, prompter));
    EXPECT_EQ(prompter.MessageTexts().back(),
              "File not saved, error writing file\n" + dir.file("full.zlk") + ": No space left on device");
    EXPECT_TRUE(fs::is_symlink(dir.file("full.zlk")));
}

// The suggestion is a file name: in the file system's encoding, and never
// the hidden ".zlk".
TEST_F(BotCommands, SaveBotSuggestsTheCleanedNameAsAFileNameAndBotForANamelessBot) {
    struct Case {
        const char* name;
        const char* suggested;
    } cases[] = {{"", "bot.zlk"}, {"Zo\xeb", "zo\xc3\xab.zlk"}, {"Mr. Bot", "mrbot.zlk"}};
    for (const Case& c : cases) {
        // Without this, at(0) would keep returning the dialog of the first round.
        prompter.saveDialogs.clear();
        // Clears the whole field, so no tail of the previous name stays behind the shorter one.
        std::memset(bot->name, 0, sizeof bot->name);
        std::strcpy(bot->name, c.name);
        SaveBot(*bot, settings, prompter);
        EXPECT_EQ(prompter.saveDialogs.at(0).suggestedName, c.suggested) << c.name;
    }
}

TEST_F(BotCommands, LoadBotReplacesTheBotThenSaysSo) {
    const std::string path = dir.file("saved.zlk");
    ASSERT_EQ(WriteProjectFile(*bot, path), ProjectFileResult::Ok);
    auto current = std::make_unique<BotRecord>();
    std::memset(current.get(), 0, sizeof(BotRecord));
    std::memcpy(current->name, "Mr. Bot", sizeof "Mr. Bot");
    prompter.fileAnswers.push_back(path);
    std::size_t messagesWhenShown = 99;
    EXPECT_TRUE(LoadBot(*current, settings, prompter, [&] { messagesWhenShown = prompter.messages.size(); }));
    ASSERT_EQ(prompter.openDialogs.size(), 1u);
    ExpectProjectDialog(prompter.openDialogs[0], "Load Your Zelk Bot");
    EXPECT_EQ(messagesWhenShown, 0u);  // the window shows the bot before the message
    EXPECT_EQ(prompter.MessageTexts(), Texts{"File loaded"});
    EXPECT_EQ(RecordBytes(*current), RecordBytes(*bot));
}

TEST_F(BotCommands, LoadBotFailuresLeaveTheBot) {
    const std::string before = RecordBytes(*bot);
    WriteFileBytes(dir.file("short.zlk"), std::string(1000, 'x'));
    // The answers are used in order: a file too short for a record, a missing file, then a cancel.
    // Three failing calls therefore leave just two messages.
    prompter.fileAnswers = {dir.file("short.zlk"), dir.file("missing.zlk"), std::nullopt};
    EXPECT_FALSE(LoadBot(*bot, settings, prompter));
    EXPECT_FALSE(LoadBot(*bot, settings, prompter));
    EXPECT_FALSE(LoadBot(*bot, settings, prompter));
    EXPECT_EQ(prompter.MessageTexts(),
              (Texts{"File not loaded, error reading file", "File not loaded, error opening file"}));
    EXPECT_EQ(RecordBytes(*bot), before);
}

// Bytes after a complete record are ignored: the four extra ones neither fail the load nor change
// the result.
TEST_F(BotCommands, LoadBotOfALongerFile) {
    auto other = DistinctBot();
    other->skills[1].camper = 123;
    WriteFileBytes(dir.file("long.zlk"), RecordBytes(*other) + "more");
    prompter.fileAnswers.push_back(dir.file("long.zlk"));
    EXPECT_TRUE(LoadBot(*bot, settings, prompter));
    EXPECT_EQ(prompter.MessageTexts(), Texts{"File loaded"});
    EXPECT_EQ(bot->skills[1].camper, 123);
}

// The default file is a full-size record in which name, funname, model and skin are blank. The
// caller's bot must come out unchanged, while a start from that file shows the four texts empty
// and the rest kept.
TEST_F(BotCommands, MakeDefaultBotThenStartWithIt) {
    const std::string before = RecordBytes(*bot);
    EXPECT_TRUE(MakeDefaultBot(*bot, dir.str(), prompter));
    EXPECT_EQ(prompter.MessageTexts(), Texts{"Default bot set"});
    EXPECT_EQ(RecordBytes(*bot), before);  // the four texts are back
    EXPECT_EQ(fs::file_size(dir.file("defbot.ini")), kBotRecordSize);

    auto started = std::make_unique<BotRecord>();
    std::memset(started.get(), 0, sizeof(BotRecord));
    LoadStartupBot(*started, dir.str(), "");
    for (const char* empty : {started->name, started->funname, started->model, started->skin}) {
        EXPECT_STREQ(empty, "");
    }
    EXPECT_STREQ(started->gender, "Female");
    EXPECT_STREQ(started->main_file, "mrbot_c.c");
    EXPECT_EQ(started->skills[2].alertness, bot->skills[2].alertness);
    EXPECT_STREQ(started->skills[1].chat.chat_lines[5][5], bot->skills[1].chat.chat_lines[5][5]);
}

// The folder is missing, so defbot.ini cannot be opened. The bot must keep its four texts on this
// path as well as after a success.
TEST_F(BotCommands, MakeDefaultBotFailing) {
    const std::string before = RecordBytes(*bot);
    EXPECT_FALSE(MakeDefaultBot(*bot, dir.file("missing"), prompter));
    EXPECT_EQ(prompter.MessageTexts(), Texts{"Default bot not set, error opening file"});
    EXPECT_EQ(RecordBytes(*bot), before);
}

TEST_F(BotCommands, StartupPrefersTheCommandLineFile) {
    auto other = DistinctBot();
    std::memcpy(other->name, "Other", sizeof "Other");
    ASSERT_EQ(WriteProjectFile(*other, dir.file("other.zlk")), ProjectFileResult::Ok);
    ASSERT_EQ(WriteProjectFile(*bot, dir.file("defbot.ini")), ProjectFileResult::Ok);
    auto started = std::make_unique<BotRecord>();
    std::memset(started.get(), 0, sizeof(BotRecord));
    LoadStartupBot(*started, dir.str(), dir.file("other.zlk"));
    EXPECT_STREQ(started->name, "Other");
}

// The first round has no defbot.ini at all and the second has one of five bytes, too short for a
// record. Both must end with the built-in defaults. The empty entry has to come first, because the
// file stays in the folder once written.
TEST_F(BotCommands, StartupFallsBackToTheDefaultBot) {
    for (const char* content : {"", "short"}) {
        if (*content != '\0') WriteFileBytes(dir.file("defbot.ini"), content);
        auto started = std::make_unique<BotRecord>();
        // The texts checked last are empty in this zeroed record, so they show that a failed read
        // left nothing of the file in them.
        std::memset(started.get(), 0, sizeof(BotRecord));
        LoadStartupBot(*started, dir.str(), "");
        EXPECT_STREQ(started->gender, "Male");
        EXPECT_EQ(started->skills[0].reactiontime, 300);
        EXPECT_STREQ(started->skills[0].chat.chat_name, "");
        EXPECT_STREQ(started->skills[2].items.item_file, "");
    }
}

// A folder that already ends in a separator gets no second one, and an empty folder gives the bare
// file name rather than a path from the root.
TEST(StartFolderFile, JoinsWithOneSeparator) {
    const std::string sep(1, kPathSep);
    EXPECT_EQ(StartFolderFile("start", "defbot.ini"), "start" + sep + "defbot.ini");
    EXPECT_EQ(StartFolderFile(sep, "zelk.ini"), sep + "zelk.ini");
    EXPECT_EQ(StartFolderFile("", "zelk.ini"), "zelk.ini");
}

}  // namespace
}  // namespace zelk
