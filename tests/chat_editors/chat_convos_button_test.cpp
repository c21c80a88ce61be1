// The main window's "&Chat Convos" button runs the chat convos editor; its
// confirmation follows the editor's ending and the weight tab its level.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/editor_registry.h"
#include "app/main_dlg.h"
#include "chat_editors/chat_widgets.h"
#include "core/bot_commands.h"
#include "editors/chat/chat_convos_dlg.h"
#include "qt/dialog_parts.h"
#include "settings/settings_file.h"
#include "support/gui_scripted_runner.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

constexpr int kDeathLava = 11;

// The chat convos editor edits Death Lava's first line at the level it
// shows, after picking Nightmare in its level list when asked to.
ScriptedModalRunner::Script ConvosEditingDeathLava(bool pickNightmare, bool ok) {
    return [pickNightmare, ok](QDialog& convos) {
        auto* levels = FindControl<QComboBox>(convos, kIdLevelList);
        if (pickNightmare) {
            QTest::keyClick(levels, Qt::Key_End);
            ASSERT_EQ(levels->currentIndex(), 2);
        }
        FindControl<QPushButton>(convos, CChatConvosDlg::ButtonIdOfChatType(kDeathLava))->click();
        ok ? PressOk(convos) : PressCancel(convos);
    };
}

ScriptedModalRunner::Script ResponsesTyping(const char* text) {
    return [text](QDialog& responses) {
        FindControl<QLineEdit>(responses, CChatResponsesDlg::kIdResponseBoxes[0])->setText(text);
        PressOk(responses);
    };
}

TEST(ChatConvosButton, RunsTheChatConvosEditorWithItsMessagesAndTheWeightTabFollowing) {
    TempDir start;
    AppSettings saved{};
    SetSettingsDefaults(saved);
    saved.TabSkill = true;
    saved.BothTabs = true;
    saved.OkCancel = true;
    ASSERT_EQ(WriteSettingsFile(saved, StartFolderFile(start.str(), "zelk.ini")), SettingsFileResult::Ok);

    auto bot = std::make_unique<BotRecord>();
    AppSettings settings{};
    ScriptedModalRunner runner;
    ScriptedPrompter prompter;
    CMainDlg window(*bot, settings, runner, prompter);
    window.m_strStartDir = start.str();
    window.OnOpen();
    const auto original = std::make_unique<BotRecord>(*bot);
    auto* button = FindControl<QPushButton>(window, kIdChatConvos);
    ASSERT_TRUE(button->isEnabled());

    // Nightmare picked, a line confirmed, the editor cancelled.
    runner.scripts = {ConvosEditingDeathLava(true, false), ResponsesTyping("dropped")};
    button->click();
    EXPECT_EQ(runner.ranClasses, (std::vector<std::string>{"zelk::CChatConvosDlg", "zelk::CChatResponsesDlg"}));
    EXPECT_EQ(prompter.MessageTexts(), (std::vector<std::string>{"Chat responses changed", "Chat convos NOT changed"}));
    EXPECT_EQ(settings.CurrentWeightSkill, 5);
    EXPECT_EQ(window.m_tabWeightSkill->currentIndex(), 2);
    EXPECT_EQ(std::memcmp(bot.get(), original.get(), sizeof(BotRecord)), 0);

    // The next opening starts at Nightmare; OK keeps the line there.
    prompter.messages.clear();
    runner.scripts = {ConvosEditingDeathLava(false, true), ResponsesTyping("kept")};
    button->click();
    EXPECT_EQ(prompter.MessageTexts(), (std::vector<std::string>{"Chat responses changed", "Chat convos changed"}));
    EXPECT_STREQ(bot->skills[2].chat.chat_lines[kDeathLava][0], "kept");
    EXPECT_STREQ(bot->skills[1].chat.chat_lines[kDeathLava][0], "");
    EXPECT_EQ(window.m_tabWeightSkill->currentIndex(), 2);
}

}  // namespace
}  // namespace zelk::test
