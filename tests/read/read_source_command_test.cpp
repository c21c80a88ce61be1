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
    // The callback must run once, with the record already holding the new bot and no message shown
    // yet; a message before the refresh fails the check inside it.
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
    // An empty optional stands for a dismissed file dialog; the command must then return false
    // without calling the refresh, whose ADD_FAILURE would fail the test.
    prompter.fileAnswers.push_back(std::nullopt);
    auto bot = test::SentinelBot();
    auto before = test::SentinelBot();
    EXPECT_FALSE(ReadSourceCommand(*bot, SettingsWithZelkDir(""), prompter, [] { ADD_FAILURE(); }));
    EXPECT_TRUE(prompter.messages.empty());
    // Both sentinels are built alike, so comparing the whole records byte for byte shows a change
    // in any field.
    EXPECT_EQ(std::memcmp(bot.get(), before.get(), sizeof(BotRecord)), 0);
}

TEST(ReadSourceCommandTest, FailureShowsItsMessageAndKeepsTheBot) {
    test::GameFolder game("tester");
    // Spoils a single name, the one at skill 4; the message must give the file holding it, the
    // name and the skill, and nothing read by then may reach the bot.
    game.Replace("botfiles/bots/tester_c.c", "\"bots/tester_t4.c\"", "\"../../../x_t.c\"");
    test::ScriptedPrompter prompter;
    prompter.fileAnswers.push_back(game.Path("scripts/tester.bot"));
    auto bot = test::SentinelBot();
    auto before = test::SentinelBot();
    EXPECT_FALSE(ReadSourceCommand(*bot, SettingsWithZelkDir(""), prompter, [] { ADD_FAILURE(); }));
    EXPECT_EQ(prompter.MessageTexts(),
              std::vector<std::string>{"Source not read, a file name lies outside the game's botfiles folder: the "
                                       "characteristic file \"bots/tester_c.c\" names \"../../../x_t.c\" at skill 4"});
    EXPECT_EQ(std::memcmp(bot.get(), before.get(), sizeof(BotRecord)), 0);
}

// A file of several bots asks which one; cancelling reads nothing.
TEST(ReadSourceCommandTest, SeveralBotsAskWhichOne) {
    test::GameFolder game("tester");
    // The first "}" closes the Mr Bot block, so the second bot lands right after it. It names the
    // same characteristic file, and funname tells the two apart.
    game.Replace("scripts/tester.bot", "}", "}\r\n{ name Other funname \"Someone else\" aifile bots/tester_c.c }");
    for (bool cancel : {false, true}) {
        test::ScriptedPrompter prompter;
        prompter.fileAnswers.push_back(game.Path("scripts/tester.bot"));
        std::vector<std::string> offered;
        auto choose = [&](const std::vector<std::string>& names) -> std::optional<std::string> {
            offered = names;
            if (cancel) return std::nullopt;
            return std::string("Other");
        };
        auto bot = test::SentinelBot();
        // The {} passes no refresh callback; the round that picks Other must succeed without one.
        EXPECT_EQ(ReadSourceCommand(*bot, SettingsWithZelkDir(""), prompter, {}, choose), !cancel);
        EXPECT_EQ(offered, (std::vector<std::string>{"Mr Bot", "Other"}));
        // Cancelling leaves the sentinel's empty funname, and unlike a failed read it shows no
        // message.
        EXPECT_STREQ(bot->funname, cancel ? "" : "Someone else");
        EXPECT_EQ(prompter.MessageTexts().size(), cancel ? 0u : 1u);
    }
}

// Every result has its message; a file that could not be opened follows on
// the next line, as the prompter shows paths, with the system's reason.
TEST(ReadSourceCommandTest, EveryCodeHasItsMessage) {
    struct Case {
        SourceReadResult code;
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {SourceReadResult::Read, "", "Source read successfully"},
        {SourceReadResult::MainFileNotOpened, "/g/botfiles/bots/x_c.c",
         "Source not read, error opening main file\n[/g/botfiles/bots/x_c.c]: No such file or directory"},
        {SourceReadResult::SkillNotFound, "", "Source not read, could not find skill"},
        {SourceReadResult::SkillBraceNotFound, "", "Source not read, could not find skill's matching brace"},
        {SourceReadResult::ItemWeightsNotOpened, "/g/i.c",
         "Source not read, error opening item weights file\n[/g/i.c]: No such file or directory"},
        {SourceReadResult::WeaponWeightsNotOpened, "/g/w.c",
         "Source not read, error opening weapon weights file\n[/g/w.c]: No such file or directory"},
        {SourceReadResult::ChatFileNotOpened, "/g/t.c",
         "Source not read, error opening chat convos file\n[/g/t.c]: No such file or directory"},
        {SourceReadResult::BotFileNotOpened, "/g/x.bot",
         "Source not read, error opening .bot file\n[/g/x.bot]: No such file or directory"},
        {SourceReadResult::EntryNotFound, "", "Source not read, the .bot file holds no bot"},
    };
    // Paths in brackets, to see that the prompter's form is used.
    struct BracketingPrompter : test::ScriptedPrompter {
        std::string PathText(const std::string& path) const override { return "[" + path + "]"; }
    } prompter;
    for (const Case& c : cases) {
        SourceRead outcome;
        outcome.code = c.code;
        outcome.path = c.path;
        if (!outcome.path.empty()) outcome.reason = "No such file or directory";
        EXPECT_EQ(ReadSourceMessage(outcome, prompter), c.text) << c.text;
    }
}

// Success lists at most ten lines of what was left out, then counts the rest.
TEST(ReadSourceCommandTest, SuccessListsWhatWasLeftOut) {
    SourceRead outcome;
    for (int i = 1; i <= 13; ++i) outcome.leftOut.push_back("thing " + std::to_string(i));
    const std::string message = ReadSourceMessage(outcome, test::ScriptedPrompter());
    EXPECT_EQ(message.rfind("Source read successfully\n\n", 0), 0u) << message;
    EXPECT_NE(message.find("\nthing 10\nand 3 more"), std::string::npos) << message;
    EXPECT_EQ(message.find("thing 11"), std::string::npos) << message;
    outcome.leftOut.resize(2);
    EXPECT_EQ(LeftOutList(outcome.leftOut), "thing 1\nthing 2\n");
}

}  // namespace
}  // namespace zelk
