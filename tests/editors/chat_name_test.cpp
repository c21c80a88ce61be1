// Chat Settings: the chat name box beside the sliders.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "editors/chat_settings_dlg.h"
#include "qt/latin1.h"

namespace zelk::test {
namespace {

class ChatNameTest : public EditorTest {
protected:
    QLineEdit& NameBox() { return Control<QLineEdit>(chat, CChatSettingsDlg::kIdChatName); }
    static std::string ChatName(const SkillBlock& block) { return FieldBytes(block.chat.chat_name); }

    // Built with the fixture, before SetUp fills in the defaults and before a test changes the bot
    // or settings. The tests therefore rely on the dialog reading both when it opens.
    CChatSettingsDlg chat{bot, settings, runner, prompter};
};

TEST_F(ChatNameTest, AnEmptyChatNameShowsTheCleanedBotNameAndOkStoresIt) {
    // Cleaning lowers the case and drops the space and the exclamation mark, so "Red Fox!" becomes
    // "redfox".
    CopyBytesToField("Red Fox!", bot.name, sizeof bot.name);
    runner.scripts.push_back([&](QDialog& d) {
        EXPECT_EQ(NameBox().text(), "redfox");
        PressOk(d);
    });
    runner.Run(chat);
    for (const SkillBlock& block : bot.skills) EXPECT_EQ(ChatName(block), "redfox");
}

// With one chat file for all levels every level's characteristic section
// must name the chat set that file holds, whichever level the sliders show.
TEST_F(ChatNameTest, WithOneChatFileTheNameGoesIntoEveryLevel) {
    CopyBytesToField("bob", bot.skills[0].chat.chat_name, kFileFieldSize);
    CopyBytesToField("stale", bot.skills[2].chat.chat_name, kFileFieldSize);
    // Skill 5 puts the sliders on level 2, whose name is "stale". The box must still show level
    // 0's "bob", and picking level 1 must not reload it.
    settings.CurrentSkill = 5;
    runner.scripts.push_back([&](QDialog& d) {
        EXPECT_EQ(NameBox().text(), "bob");
        NameBox().setText("alice");
        PickLevel(d, 1);
        EXPECT_EQ(NameBox().text(), "alice");
        PressOk(d);
    });
    runner.Run(chat);
    for (const SkillBlock& block : bot.skills) EXPECT_EQ(ChatName(block), "alice");
}

TEST_F(ChatNameTest, WithChatFilesPerLevelTheNameBelongsToTheChatFilesLevel) {
    settings.TabSkill = true;
    settings.CurrentSkill = 1;
    // Two levels are in play: CurrentSkill 1 puts the sliders on level 0, and CurrentWeightSkill 4
    // ties the name to level 1.
    settings.CurrentWeightSkill = 4;
    CopyBytesToField("hard", bot.skills[1].chat.chat_name, kFileFieldSize);
    runner.scripts.push_back([&](QDialog& d) {
        EXPECT_EQ(NameBox().text(), "hard");
        NameBox().setText("harder");
        // Typed while the sliders show level 0. Moving the list must first take the text in there,
        // as 900 thousandths.
        Type(chat, "chat_kill", ".9");
        PickLevel(d, 2);  // the sliders move to Nightmare, the name stays Hardcore's
        EXPECT_EQ(settings.CurrentWeightSkill, 4);
        EXPECT_EQ(NameBox().text(), "harder");
        PressOk(d);
    });
    runner.Run(chat);
    EXPECT_EQ(ChatName(bot.skills[1]), "harder");
    EXPECT_EQ(ChatName(bot.skills[0]), "");
    EXPECT_EQ(ChatName(bot.skills[2]), "");
    EXPECT_EQ(bot.skills[0].chat_kill, 900);
}

TEST_F(ChatNameTest, ApplyToAllGivesEveryLevelTheNameAndTheValues) {
    settings.TabSkill = true;
    prompter.yesNoAnswers.push_back(true);
    runner.scripts.push_back([&](QDialog& d) {
        NameBox().setText("bob");
        Type(chat, "chat_cpm", "250");
        // Neither box has been left before this click, so applying must take in the name and the
        // 250 straight from the boxes.
        Click(d, CChatSettingsDlg::kIdApplyToAll);
        PressOk(d);
    });
    runner.Run(chat);
    for (const SkillBlock& block : bot.skills) {
        EXPECT_EQ(ChatName(block), "bob");
        EXPECT_EQ(block.chat_cpm, 250);
        EXPECT_EQ(block.chat_insult, 500);  // Beginning's, shown when applied
    }
}

TEST_F(ChatNameTest, ANameLongerThanTheFieldCannotBeEntered) {
    runner.scripts.push_back([&](QDialog& d) {
        NameBox().clear();
        // Key presses go through the box's own input handling, one letter at a time. Of the 26
        // letters the first 19, a to s, are kept and the rest dropped. The box is cleared first
        // because it may open with a name in it.
        QTest::keyClicks(&NameBox(), "abcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(NameBox().text(), "abcdefghijklmnopqrs");
        PressOk(d);
    });
    runner.Run(chat);
    EXPECT_EQ(ChatName(bot.skills[0]), "abcdefghijklmnopqrs");
}

}  // namespace
}  // namespace zelk::test
