#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "read/bot_source_reader.h"
#include "read/read_fixture.h"
#include "read/read_source_command.h"
#include "support/scripted_prompter.h"

namespace zelk {
namespace {

AppSettings SettingsWithZelkDir(const char* folder) {
    AppSettings settings;
    SetSettingsDefaults(settings);
    std::strcpy(settings.ZelkDir, folder);
    return settings;
}

TEST(ReadSourceCommandTest, AsksForTheBotFileAndReportsSuccessAfterTheRefresh) {
    test::GameFolder game("tester");
    test::ScriptedPrompter prompter;
    prompter.fileAnswers.push_back(game.Path("scripts/tester.bot"));
    auto bot = test::SentinelBot();
    std::vector<std::string> order;
    bool replaced = ReadSourceCommand(*bot, SettingsWithZelkDir("/zelk/bots"), prompter, [&] {
        order.push_back("refresh with " + std::string(bot->name));
        EXPECT_TRUE(prompter.messages.empty());
    });

    EXPECT_TRUE(replaced);
    EXPECT_EQ(order, std::vector<std::string>{"refresh with Mr Bot"});
    ASSERT_EQ(prompter.openDialogs.size(), 1u);
    const FileDialogOptions& dialog = prompter.openDialogs[0];
    EXPECT_EQ(dialog.title, "Load Vorn Bot Source");
    EXPECT_EQ(dialog.filter, "Vorn bot files (*.bot)|*.bot||");
    EXPECT_EQ(dialog.defaultSuffix, "bot");
    EXPECT_EQ(dialog.suggestedName, "");
    EXPECT_EQ(dialog.initialFolder, "/zelk/bots");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Source read successfully");
    EXPECT_EQ(prompter.messages[0].caption, "");
}

TEST(ReadSourceCommandTest, CancelDoesNothing) {
    test::ScriptedPrompter prompter;
    prompter.fileAnswers.push_back(std::nullopt);
    auto bot = test::SentinelBot();
    auto before = test::SentinelBot();
    EXPECT_FALSE(ReadSourceCommand(*bot, SettingsWithZelkDir(""), prompter, [] { ADD_FAILURE(); }));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(std::memcmp(bot.get(), before.get(), sizeof(BotRecord)), 0);
}

TEST(ReadSourceCommandTest, FailureShowsItsMessageAndKeepsTheBot) {
    test::GameFolder game("tester");
    game.Replace("botfiles/bots/tester_t4.c", "\"line 10\";", "\"line 10\";\r\n\t\t\"line 11\";");
    test::ScriptedPrompter prompter;
    prompter.fileAnswers.push_back(game.Path("scripts/tester.bot"));
    auto bot = test::SentinelBot();
    auto before = test::SentinelBot();
    EXPECT_FALSE(ReadSourceCommand(*bot, SettingsWithZelkDir(""), prompter, [] { ADD_FAILURE(); }));
    EXPECT_EQ(prompter.MessageTexts(),
              std::vector<std::string>{
                  "Source not read, Random Misc has more than ten response lines in the chat convos file of skill 4"});
    EXPECT_EQ(std::memcmp(bot.get(), before.get(), sizeof(BotRecord)), 0);
}

TEST(ReadSourceCommandTest, EveryCodeHasItsMessage) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {0, "Source read successfully"},
        {10, "Source not read, error opening main file"},
        {11, "Source not read, could not find skill"},
        {12, "Source not read, could not find skill's matching brace"},
        {20, "Source not read, error opening item weights file"},
        {30, "Source not read, error opening item weights file"},
        {40, "Source not read, error opening item weights file"},
        {50, "Source not read, error opening weapon weights file"},
        {60, "Source not read, error opening weapon weights file"},
        {70, "Source not read, error opening weapon weights file"},
        {80, "Source not read, error opening chat convos file"},
        {90, "Source not read, error opening chat convos file"},
        {100, "Source not read, error opening chat convos file"},
        {110, "Source not read, error opening .bot file"},
        {1, "Source not read, Game Enter has more than ten response lines in the chat convos file of skill 1"},
        {163, "Source not read, Kill Praise has more than ten response lines in the chat convos file of skill 5"},
    };
    for (const Case& c : cases) {
        int chatType = c.code == 1 ? 0 : 25;
        EXPECT_EQ(ReadSourceMessage(SourceReadResult(c.code), chatType), c.text) << c.code;
    }
}

}  // namespace
}  // namespace zelk
