// A user writes chat lines with placeholders in the editors; Create source
// then writes them converted into the chat file of their level, while the
// bot keeps them as typed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>

#include "chat_editors/chat_widgets.h"
#include "core/app_settings.h"
#include "core/bot_defaults.h"
#include "editors/chat/chat_convos_dlg.h"
#include "generate/create_source.h"
#include "support/gui_scripted_runner.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

using Responses = CChatResponsesDlg;

// Types into a response box, then inserts a placeholder chosen in the list.
void TypeThenInsert(QDialog& responses, int response, const char* typed, const char* placeholder) {
    auto* box = FindControl<QLineEdit>(responses, Responses::kIdResponseBoxes[response - 1]);
    // Clicking Insert does not say which box is meant, so the focus events are sent by hand around
    // the typing to mark this one.
    SendFocusIn(box);
    QTest::keyClicks(box, QString::fromLatin1(typed));
    SendFocusOut(box);
    auto* list = FindControl<QComboBox>(responses, Responses::kIdPlaceholderList);
    list->setCurrentIndex(list->findData(QString::fromLatin1(placeholder)));
    // findData gives -1 for a placeholder that is not in the list, so a wrong spelling stops here
    // instead of inserting nothing.
    ASSERT_GE(list->currentIndex(), 0) << placeholder;
    FindControl<QPushButton>(responses, Responses::kIdInsert)->click();
}

TEST(ChatLinesToChatFile, PlaceholdersInsertedInTheEditorAreConvertedInTheChatFile) {
    TempDir temp;
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    std::strcpy(bot->name, "Sarge");
    std::strcpy(bot->main_file, "sarge_c.c");
    AppSettings settings{};
    SetSettingsDefaults(settings);
    // Together with level 4 this sends the edits to block 1, whose chat file is the one ending in
    // _t4.
    settings.TabSkill = true;
    settings.CurrentWeightSkill = 4;
    const std::string base = temp.str() + "/";
    // Strictly less leaves room for the terminator that strcpy adds.
    ASSERT_LT(base.size(), sizeof settings.BaseDir);
    std::strcpy(settings.BaseDir, base.c_str());

    ScriptedModalRunner runner;
    ScriptedPrompter prompter;
    CChatConvosDlg dialog(*bot, settings, runner, prompter);
    runner.scripts.push_back([&](QDialog& convos) {
        FindControl<QPushButton>(convos, CChatConvosDlg::ButtonIdOfChatType(0))->click();
        FindControl<QPushButton>(convos, CChatConvosDlg::ButtonIdOfChatType(11))->click();
        PressOk(convos);
    });
    runner.scripts.push_back([](QDialog& responses) {  // Game Enter
        TypeThenInsert(responses, 1, "Hi ", "#RANDOM_PLAYER#");
        TypeThenInsert(responses, 1, ", I am ", "#BOT_NAME#");
        PressOk(responses);
    });
    runner.scripts.push_back([](QDialog& responses) {  // Death Lava
        // With nothing typed first, the line begins with a placeholder, which tests the conversion
        // at the very start of a line.
        TypeThenInsert(responses, 2, "", "#RANDOM_PLAYER2#");
        TypeThenInsert(responses, 2, " got lucky", "#RANDOM_PLAYER2#");
        PressOk(responses);
    });
    // The lines reach the bot only through this OK; without it the source would be written from
    // empty lines.
    ASSERT_EQ(runner.Run(dialog), QDialog::Accepted);
    EXPECT_STREQ(bot->skills[1].chat.chat_lines[0][0], "Hi #RANDOM_PLAYER#, I am #BOT_NAME#");
    EXPECT_STREQ(bot->skills[1].chat.chat_lines[11][1], "#RANDOM_PLAYER2# got lucky#RANDOM_PLAYER2#");

    ASSERT_TRUE(CreateSource(*bot, settings, prompter)) << prompter.MessageTexts().back();
    const std::string chat = ReadFileBytes(temp.path() / "sarge" / "botfiles" / "bots" / "sarge_t4.c");
    // Each placeholder turns into a number between quoted pieces of text: here the random player
    // becomes 1 and the bot's name 0. The line ends with a placeholder, so an empty piece closes
    // it.
    EXPECT_NE(chat.find("\ttype \"game_enter\" //initiated when the bot enters the game\r\n"
                        "\t{\r\n"
                        "\t\t\"Hi \", 1, \", I am \", 0, \"\";\r\n"
                        "\t} //end type\r\n"),
              std::string::npos)
        << chat;
    // A placeholder at the start puts an empty piece in front as well, and both uses of the same
    // one give 0. The text is in Response 2, yet it is the sole line of the block, so the empty
    // Response 1 is left out.
    EXPECT_NE(chat.find("\ttype \"death_lava\" //initiated when the bot dies in lava\r\n"
                        "\t{\r\n"
                        "\t\t\"\", 0, \" got lucky\", 0, \"\";\r\n"
                        "\t} //end type\r\n"),
              std::string::npos)
        << chat;
    // Skill 1's file has none of it; the bot keeps the lines as typed.
    const std::string skill1 = ReadFileBytes(temp.path() / "sarge" / "botfiles" / "bots" / "sarge_t1.c");
    EXPECT_EQ(skill1.find("got lucky"), std::string::npos);
    // Checked again after Create source, because the conversion must work on the output and leave
    // the placeholders in the bot.
    EXPECT_STREQ(bot->skills[1].chat.chat_lines[0][0], "Hi #RANDOM_PLAYER#, I am #BOT_NAME#");
}

}  // namespace
}  // namespace zelk::test
