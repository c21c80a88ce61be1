// Chat Convos marks each situation's button with how many of its lines are
// written at the level shown.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>
#include <memory>

#include "core/bot_defaults.h"
#include "editors/chat/chat_convos_dlg.h"
#include "qt/dialog_parts.h"
#include "support/find_control.h"
#include "support/gui_scripted_runner.h"
#include "support/scripted_prompter.h"

namespace zelk::test {
namespace {

using Dlg = CChatConvosDlg;

constexpr int kGameEnter = 0, kGameExit = 1, kDeathLava = 11;

class ChatConvosCountsTest : public ::testing::Test {
protected:
    ChatConvosCountsTest() {
        SetSettingsDefaults(settings);
        settings.TabSkill = 1;
        SetBotDefaults(*bot);
        for (SkillBlock& block : bot->skills) std::memset(block.chat.chat_lines, 0, sizeof block.chat.chat_lines);
        for (auto& line : bot->skills[0].chat.chat_lines[kGameEnter]) std::strcpy(line, "hi");
        std::strcpy(bot->skills[1].chat.chat_lines[kDeathLava][0], "too hot");
        std::strcpy(bot->skills[1].chat.chat_lines[kDeathLava][7], "way too hot");
    }
    QPushButton* Button(int number) { return FindControl<QPushButton>(dialog, Dlg::ButtonIdOfChatType(number)); }
    std::string Count(int number) { return Button(number)->toolTip().toStdString(); }

    std::unique_ptr<BotRecord> bot = std::make_unique<BotRecord>();
    AppSettings settings{};
    ScriptedModalRunner runner;
    ScriptedPrompter prompter;
    Dlg dialog{*bot, settings, runner, prompter};
};

TEST_F(ChatConvosCountsTest, ButtonsTellTheLinesWrittenAtTheLevelShown) {
    settings.CurrentWeightSkill = 4;
    runner.scripts.push_back([this](QDialog&) {
        EXPECT_EQ(Count(kDeathLava), "2 of 10 lines written");
        EXPECT_FALSE(Button(kDeathLava)->icon().isNull());
        EXPECT_EQ(Button(kDeathLava)->accessibleDescription().toStdString(), "2 of 10 lines written");
        EXPECT_EQ(Count(kGameEnter), "0 of 10 lines written");
        EXPECT_TRUE(Button(kGameEnter)->icon().isNull());

        auto* levels = FindControl<QComboBox>(dialog, kIdLevelList);
        levels->setCurrentIndex(0);
        emit levels->activated(0);
        EXPECT_EQ(Count(kGameEnter), "10 of 10 lines written");
        EXPECT_EQ(Count(kDeathLava), "0 of 10 lines written");

        // A situation just written counts at once, before OK.
        runner.scripts.push_back([](QDialog& responses) {
            FindControl<QLineEdit>(responses, CChatResponsesDlg::kIdResponseBoxes[4])->setText("bye");
            PressOk(responses);
        });
        Button(kGameExit)->click();
        EXPECT_EQ(Count(kGameExit), "1 of 10 lines written");
        EXPECT_FALSE(Button(kGameExit)->icon().isNull());
        PressCancel(dialog);
    });
    runner.Run(dialog);
    EXPECT_EQ(bot->skills[0].chat.chat_lines[kGameExit][4][0], '\0');  // cancelled
}

// Apply to All walks every level; afterwards the marks are those of the
// level shown again.
TEST_F(ChatConvosCountsTest, AfterApplyToAllTheMarksAreOfTheLevelShown) {
    settings.ApplyAll = 1;
    settings.CurrentWeightSkill = 4;
    prompter.yesNoAnswers = {true};
    runner.scripts.push_back([this](QDialog&) {
        FindControl<QPushButton>(dialog, Dlg::kIdApplyToAll)->click();  // 84 editors, each cancelled
        EXPECT_EQ(settings.CurrentWeightSkill, 4);
        EXPECT_EQ(Count(kDeathLava), "2 of 10 lines written");
        EXPECT_EQ(Count(kGameEnter), "0 of 10 lines written");
        PressCancel(dialog);
    });
    runner.Run(dialog);
}

}  // namespace
}  // namespace zelk::test
