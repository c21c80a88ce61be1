#include "editors/chat/chat_convos_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "chat_editors/chat_widgets.h"
#include "core/bot_defaults.h"
#include "generate/chat_conversion.h"
#include "qt/dialog_parts.h"
#include "support/gui_scripted_runner.h"
#include "support/scripted_prompter.h"

namespace zelk::test {
namespace {

using Dlg = CChatConvosDlg;
using Script = ScriptedModalRunner::Script;

// Serves both as the number that gives the situation's button and as the index of its lines in
// chat_lines.
constexpr int kDeathLava = 11;

// Compares every byte, also those behind the end of a string. An expected record must therefore
// match in leftover bytes too, not just in the text that can be read.
bool SameRecord(const BotRecord& a, const BotRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ChatConvosDlgTest : public ::testing::Test {
protected:
    // The line at block 1 gives one level a text of its own, so a test can tell which level an
    // editor shows. The copy into original comes last, so both records start out equal.
    ChatConvosDlgTest() {
        SetSettingsDefaults(settings);
        SetBotDefaults(*bot);
        std::strcpy(bot->skills[1].chat.chat_lines[kDeathLava][0], "too hot");
        *original = *bot;
    }

    // Opens the chat convos editor; its script runs first, then the scripts
    // of the responses editors it opens, in order.
    int Run(Script convos, std::vector<Script> responses = {}) {
        // The order matters: the runner hands out scripts as dialogs open, and the convos editor
        // opens before the responses editors that its script brings up.
        runner.scripts.push_back(std::move(convos));
        for (Script& script : responses) runner.scripts.push_back(std::move(script));
        return runner.Run(dialog);
    }

    void PressSituation(int number) { FindControl<QPushButton>(dialog, Dlg::ButtonIdOfChatType(number))->click(); }

    // Responses count from 1 as on the screen, the ids and the stored lines from 0: Response 3 is
    // box 2 and chat_lines[n][2].
    static QLineEdit* ResponseBox(QDialog& responses, int response) {
        return FindControl<QLineEdit>(responses, CChatResponsesDlg::kIdResponseBoxes[response - 1]);
    }
    static QString Title(QDialog& responses) {
        return FindControl<QLineEdit>(responses, CChatResponsesDlg::kIdTitleBox)->text();
    }
    // A responses editor that types into Response 1 and presses OK.
    static Script TypeAndOk(QString text) {
        // The text is captured by value because the script runs long after this function has
        // returned.
        return [text](QDialog& responses) {
            ResponseBox(responses, 1)->setText(text);
            PressOk(responses);
        };
    }

    std::unique_ptr<BotRecord> bot = std::make_unique<BotRecord>();
    std::unique_ptr<BotRecord> original = std::make_unique<BotRecord>();
    AppSettings settings{};
    ScriptedModalRunner runner;
    ScriptedPrompter prompter;
    // Declared last because it works on the members above, so it is built after them and destroyed
    // before them. It also exists before the constructor's body sets the defaults, so the settings
    // have to be read when the dialog opens.
    Dlg dialog{*bot, settings, runner, prompter};
};

TEST_F(ChatConvosDlgTest, EverySituationButtonEditsItsOwnLinesInItsGroupBox) {
    struct Box {
        int id;
        const char* caption;
        int first;
        int last;
        std::vector<int> rowLengths;
    };
    const Box boxes[] = {{1266, "Level Responses", 0, 5, {3, 3}},
                         {1267, "Hit Responses", 6, 8, {3}},
                         {1143, "Death Responses", 9, 19, {4, 3, 4}},
                         {1151, "Kill Responses", 20, 25, {3, 3}},
                         {1139, "Random Repsonses", 26, 27, {2}}};
    std::vector<Script> editors;
    for (const ChatType& type : ChatTypes()) {
        editors.push_back([&type](QDialog& responses) {
            EXPECT_EQ(Title(responses), QString::fromLatin1(type.displayName.data(), type.displayName.size()));
            ResponseBox(responses, 2)->setText(QString::number(type.number));
            PressOk(responses);
        });
    }
    Run(
        [&](QDialog& d) {
            for (const Box& box : boxes) {
                auto* group = FindControl<QGroupBox>(dialog, box.id);
                EXPECT_EQ(group->title(), box.caption);
                auto* grid = qobject_cast<QGridLayout*>(group->layout());
                ASSERT_NE(grid, nullptr);
                std::vector<int> rowLengths;
                int previousRow = -1;
                int previousColumn = -1;
                for (int number = box.first; number <= box.last; ++number) {
                    auto* button = FindControl<QPushButton>(dialog, Dlg::ButtonIdOfChatType(number));
                    EXPECT_EQ(button->parent(), group) << number;
                    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                    grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
                    if (row != previousRow) {
                        EXPECT_EQ(row, previousRow + 1) << number;
                        EXPECT_EQ(column, 0) << number;
                        rowLengths.push_back(0);
                    } else {
                        EXPECT_EQ(column, previousColumn + 1) << number;
                    }
                    ++rowLengths.back();
                    previousRow = row;
                    previousColumn = column;
                    EXPECT_EQ(button->text().toStdString(), ChatTypes()[number].displayName);
                    button->click();
                }
                EXPECT_EQ(rowLengths, box.rowLengths) << box.caption;
            }
            PressOk(d);
        },
        std::move(editors));
    for (const ChatType& type : ChatTypes()) {
        EXPECT_STREQ(bot->skills[0].chat.chat_lines[type.number][1], std::to_string(type.number).c_str());
    }
    EXPECT_EQ(Dlg::ButtonIdOfChatType(25), 1265);
    EXPECT_EQ(Dlg::ButtonIdOfChatType(26), 1268);
    EXPECT_EQ(Dlg::ButtonIdOfChatType(27), 1269);
}

TEST_F(ChatConvosDlgTest, DeathLavaAtHardcoreChangesOnlyBlockOneAndOnlyAfterOk) {
    settings.TabSkill = true;
    // Weight skill 4 is the second level, so the list shows index 1 and the edits land in block 1.
    settings.CurrentWeightSkill = 4;
    Run(
        [&](QDialog& d) {
            EXPECT_EQ(FindControl<QComboBox>(dialog, kIdLevelList)->currentIndex(), 1);
            PressSituation(kDeathLava);
            EXPECT_TRUE(SameRecord(*bot, *original)) << "nothing reaches the bot before OK";
            PressOk(d);
        },
        {[](QDialog& responses) {
            EXPECT_EQ(Title(responses), "Death Lava");
            EXPECT_EQ(ResponseBox(responses, 1)->text(), "too hot");
            ResponseBox(responses, 1)->setText("so warm");
            ResponseBox(responses, 3)->setText("#KILLER_NAME# pushed me");
            PressOk(responses);
        }});
    // The new text is as long as "too hot", seven characters, so no old bytes stay behind it and
    // the byte comparison holds.
    std::strcpy(original->skills[1].chat.chat_lines[kDeathLava][0], "so warm");
    std::strcpy(original->skills[1].chat.chat_lines[kDeathLava][2], "#KILLER_NAME# pushed me");
    EXPECT_TRUE(SameRecord(*bot, *original));
}

TEST_F(ChatConvosDlgTest, WithoutTabSkillSkillOneIsEditedWhateverTheWeightSkill) {
    settings.TabSkill = false;
    settings.BothTabs = true;
    // Would select the third level if TabSkill were on. With it off, the list stays at index 0,
    // the edit goes to block 0 and the setting keeps its 5.
    settings.CurrentWeightSkill = 5;
    Run(
        [&](QDialog& d) {
            EXPECT_EQ(FindControl<QComboBox>(dialog, kIdLevelList)->currentIndex(), 0);
            PressSituation(kDeathLava);
            PressOk(d);
        },
        {TypeAndOk("one set of files")});
    std::strcpy(original->skills[0].chat.chat_lines[kDeathLava][0], "one set of files");
    EXPECT_TRUE(SameRecord(*bot, *original));
    EXPECT_EQ(settings.CurrentWeightSkill, 5);
}

// The box takes what Create source writes of a line, 77 plain characters:
// nothing is cut later in silence.
TEST_F(ChatConvosDlgTest, ResponseOfHundredCharactersIsStoredAsThe77ThatAreWritten) {
    const QString typed = QString(60, QChar('a')) + QString(40, QChar('b'));
    Run(
        [&](QDialog& d) {
            PressSituation(0);
            PressOk(d);
        },
        {TypeAndOk(typed)});
    const char* line = bot->skills[0].chat.chat_lines[0][0];
    EXPECT_EQ(std::string(line), typed.left(77).toStdString());
    char written[kChatLineSize];
    std::memcpy(written, line, kChatLineSize);
    ConvertChatLine(written);
    EXPECT_EQ(std::string(written), "\"" + typed.left(77).toStdString() + "\"");
    EXPECT_STREQ(bot->skills[0].chat.chat_lines[0][1], "") << "the next line is untouched";
}

TEST_F(ChatConvosDlgTest, SituationEditedTwiceShowsTheWorkingCopyAndCancelDropsIt) {
    Run(
        [&](QDialog& d) {
            PressSituation(27);
            PressSituation(27);
            PressCancel(d);
        },
        {TypeAndOk("first"), [](QDialog& responses) {
             EXPECT_EQ(ResponseBox(responses, 1)->text(), "first");
             PressCancel(responses);
         }});
    EXPECT_TRUE(SameRecord(*bot, *original));
}

TEST_F(ChatConvosDlgTest, ResponsesMessagesFollowOkCancel) {
    for (bool okCancel : {false, true}) {
        settings.OkCancel = okCancel;
        prompter.messages.clear();
        Run(
            [&](QDialog& d) {
                PressSituation(3);
                PressSituation(3);
                PressCancel(d);
            },
            {TypeAndOk("x"), [](QDialog& responses) { PressCancel(responses); }});
        const std::vector<std::string> expected =
            okCancel ? std::vector<std::string>{"Chat responses changed", "Chat responses NOT changed"}
                     : std::vector<std::string>{};
        EXPECT_EQ(prompter.MessageTexts(), expected);
        for (const auto& message : prompter.messages) EXPECT_EQ(message.caption, "");
    }
}

struct OpenCase {
    bool tabSkill;
    bool applyAll;
    bool applyToAllShown;
    bool skillListEnabled;
};

TEST_F(ChatConvosDlgTest, ApplyToAllAndTheSkillListFollowTheSwitches) {
    // The button needs both switches, as the first row shows with ApplyAll on by itself. The list
    // depends on TabSkill alone.
    const OpenCase cases[] = {
        {false, true, false, false},
        {false, false, false, false},
        {true, false, false, true},
        {true, true, true, true},
    };
    for (const OpenCase& c : cases) {
        settings.TabSkill = c.tabSkill;
        settings.ApplyAll = c.applyAll;
        Run([&](QDialog& d) {
            // isHidden reports the button's own state, while isVisible would also depend on
            // whether the dialog is on the screen.
            EXPECT_EQ(!FindControl<QPushButton>(dialog, Dlg::kIdApplyToAll)->isHidden(), c.applyToAllShown);
            auto* list = FindControl<QComboBox>(dialog, kIdLevelList);
            EXPECT_EQ(list->isEnabled(), c.skillListEnabled);
            EXPECT_EQ(list->currentIndex(), 0);
            PressCancel(d);
        });
    }
    EXPECT_EQ(settings.CurrentWeightSkill, 1);
}

TEST_F(ChatConvosDlgTest, PickedLevelIsEditedAndOutlivesCancel) {
    settings.TabSkill = true;
    Run(
        [&](QDialog& d) {
            auto* list = FindControl<QComboBox>(dialog, kIdLevelList);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            ASSERT_EQ(list->currentIndex(), 2);
            // The pick reaches the settings at once, before any OK, which is why it outlives the
            // Cancel below.
            EXPECT_EQ(settings.CurrentWeightSkill, 5);
            PressSituation(kDeathLava);
            PressCancel(d);
        },
        {[](QDialog& responses) {
            EXPECT_EQ(ResponseBox(responses, 1)->text(), "") << "Nightmare's lines, not Hardcore's";
            PressOk(responses);
        }});
    EXPECT_EQ(settings.CurrentWeightSkill, 5);
    EXPECT_TRUE(SameRecord(*bot, *original));
}

// Apply to All: 84 editors, level by level, each confirmed or cancelled by
// itself. Here every editor of an even situation is confirmed with the
// level's number in Response 1, every odd one cancelled.
class ApplyToAllTest : public ChatConvosDlgTest {
protected:
    // Runs after the base constructor has set the defaults, so these values win. The walk ends at
    // level 5, so starting from 4 makes it visible whether the old level is put back.
    ApplyToAllTest() {
        settings.TabSkill = true;
        settings.ApplyAll = true;
        settings.OkCancel = true;
        settings.CurrentWeightSkill = 4;
    }

    std::vector<Script> Editors() {
        std::vector<Script> editors;
        for (int block = 0; block < kSkillLevels; ++block) {
            for (const ChatType& type : ChatTypes()) {
                editors.push_back([this, block, &type](QDialog& responses) {
                    seen.push_back({settings.CurrentWeightSkill, Title(responses).toStdString()});
                    EXPECT_EQ(ResponseBox(responses, 1)->text().toStdString(),
                              original->skills[block].chat.chat_lines[type.number][0]);
                    ResponseBox(responses, 1)->setText(QString::number(SkillNumberOfBlock(block)));
                    if (type.number % 2 == 0)
                        PressOk(responses);
                    else
                        PressCancel(responses);
                });
            }
        }
        return editors;
    }

    void RunApplyToAll(bool okAtTheEnd) {
        prompter.yesNoAnswers = {true};
        Run(
            [&](QDialog& d) {
                FindControl<QPushButton>(dialog, Dlg::kIdApplyToAll)->click();
                EXPECT_EQ(FindControl<QComboBox>(dialog, kIdLevelList)->currentIndex(), 1);
                EXPECT_TRUE(SameRecord(*bot, *original));
                okAtTheEnd ? PressOk(d) : PressCancel(d);
            },
            Editors());
    }

    struct Seen {
        int level;
        std::string title;
    };
    std::vector<Seen> seen;
};

TEST_F(ApplyToAllTest, WalksAllLevelsAndSituationsThenCancelLeavesTheBot) {
    RunApplyToAll(false);

    ASSERT_EQ(seen.size(), 84u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Three levels of 28 situations make 84 editors. The quotient is the block and the
        // remainder the situation: i = 39 is block 1, situation 11.
        EXPECT_EQ(seen[i].level, SkillNumberOfBlock(static_cast<int>(i / 28)));
        EXPECT_EQ(seen[i].title, ChatTypes()[i % 28].displayName);
    }
    EXPECT_EQ(settings.CurrentWeightSkill, 4) << "the remembered level comes back";
    EXPECT_TRUE(SameRecord(*bot, *original));

    ASSERT_EQ(prompter.questions.size(), 1u);
    EXPECT_EQ(prompter.questions[0].text, "Apply these settings to all skill levels?");
    EXPECT_EQ(prompter.questions[0].caption, "Apply to all?");
    const std::vector<std::string> messages = prompter.MessageTexts();
    ASSERT_EQ(messages.size(), 85u);
    for (std::size_t i = 0; i < 84; ++i) {
        // Even i means even situation at each level, because 28 is even itself: i = 39 is
        // situation 11, an odd one and so cancelled.
        EXPECT_EQ(messages[i], i % 2 == 0 ? "Chat responses changed" : "Chat responses NOT changed");
    }
    EXPECT_EQ(messages[84], "These settings have been applied to all skill levels");
}

TEST_F(ApplyToAllTest, OkKeepsTheConfirmedEditorsOfEveryLevel) {
    RunApplyToAll(true);
    for (int block = 0; block < kSkillLevels; ++block) {
        for (const ChatType& type : ChatTypes()) {
            const std::string expected = type.number % 2 == 0 ? std::to_string(SkillNumberOfBlock(block))
                                                              : original->skills[block].chat.chat_lines[type.number][0];
            EXPECT_EQ(bot->skills[block].chat.chat_lines[type.number][0], expected) << block << " " << type.number;
        }
    }
}

TEST_F(ApplyToAllTest, AnsweredNoRunsNoEditor) {
    prompter.yesNoAnswers = {false};
    // No responses scripts are queued, since answering No must open no further editor. The OK
    // afterwards then has nothing to store.
    Run([&](QDialog& d) {
        FindControl<QPushButton>(dialog, Dlg::kIdApplyToAll)->click();
        PressOk(d);
    });
    EXPECT_EQ(runner.ranClasses, std::vector<std::string>{"zelk::CChatConvosDlg"});
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"Settings NOT applied to all"});
    EXPECT_TRUE(SameRecord(*bot, *original));
}

// Escape is Cancel: confirmed response edits are dropped with the rest.
TEST_F(ChatConvosDlgTest, EscapeDropsConfirmedResponsesAsCancelDoes) {
    settings.TabSkill = true;
    settings.CurrentWeightSkill = 4;
    const int result = Run(
        [this](QDialog& d) {
            PressSituation(kDeathLava);
            QTest::keyClick(&d, Qt::Key_Escape);
        },
        {TypeAndOk("cooler now")});
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(SameRecord(*bot, *original));
}

}  // namespace
}  // namespace zelk::test
