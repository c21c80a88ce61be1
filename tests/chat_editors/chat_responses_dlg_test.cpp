#include "editors/chat/chat_responses_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "chat_editors/chat_widgets.h"
#include "support/gui_scripted_runner.h"

namespace zelk::test {
namespace {

using Dlg = CChatResponsesDlg;

class ChatResponsesDlgTest : public ::testing::Test {
protected:
    // Opens the editor on a situation and its texts; the script works it.
    int Run(const QString& title, const Dlg::Responses& responses, ScriptedModalRunner::Script script) {
        dialog.SetTitle(title);
        dialog.SetResponses(responses);
        runner.scripts.push_back(std::move(script));
        return runner.Run(dialog);
    }

    QLineEdit* Box(int response) { return FindControl<QLineEdit>(dialog, Dlg::kIdResponseBoxes[response - 1]); }
    QComboBox* List() { return FindControl<QComboBox>(dialog, Dlg::kIdPlaceholderList); }
    void PressInsert() { FindControl<QPushButton>(dialog, Dlg::kIdInsert)->click(); }
    void Choose(const char* placeholder) {
        List()->setCurrentIndex(List()->findData(QString::fromLatin1(placeholder)));
        ASSERT_EQ(List()->currentData().toString(), QString::fromLatin1(placeholder));
    }

    // The placeholders the list inserts, in its order.
    static QStringList Items(const QComboBox& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i) items << list.itemData(i).toString();
        return items;
    }

    Dlg dialog;
    ScriptedModalRunner runner;
};

// One title and exactly what the list must hold for it; an empty list means that nothing is
// offered.
struct OfferedCase {
    const char* title;
    QStringList offered;  // in the list's order
};

TEST_F(ChatResponsesDlgTest, OffersTheSituationsPlaceholdersSortedWithTheFirstSelected) {
    // Exactly what the game fills in in each situation.
    const QStringList enterExit = {"#BOT_NAME#", "#LEVEL_NAME#", "#RANDOM_PLAYER#"};
    const QStringList weapon = {"#KILLER_NAME#", "#WEAPON_NAME#"};
    const QStringList opponent = {"#RANDOM_PLAYER2#"};
    const QStringList victim = {"#VICTIM_NAME#"};
    const QStringList random = {"#LAST_VICTIM#", "#LEVEL_NAME#", "#RANDOM_PLAYER2#", "#RANDOM_WEAPON#"};
    const OfferedCase cases[] = {
        {"Game Enter", enterExit},
        {"Level Start", {"#BOT_NAME#"}},
        {"Game Exit", enterExit},
        {"Level End", {"#BOT_NAME#", "#FIRST_PLACE#", "#LAST_PLACE#", "#LEVEL_NAME#", "#RANDOM_PLAYER#"}},
        {"Level End Victory", {"#BOT_NAME#", "#LAST_PLACE#", "#LEVEL_NAME#", "#RANDOM_PLAYER#"}},
        {"Level End Lose", {"#BOT_NAME#", "#FIRST_PLACE#", "#LEVEL_NAME#", "#RANDOM_PLAYER#"}},
        {"Hit Talking", {"#SHOOTER_NAME#", "#WEAPON_NAME#"}},
        {"Hit No Death", {"#SHOOTER_NAME#", "#WEAPON_NAME#"}},
        {"Hit No Kill", {"#TARGET_NAME#", "#WEAPON_NAME#"}},
        {"Death Telefrag", {"#KILLER_NAME#"}},
        {"Death Cratered", opponent},
        {"Death Lava", opponent},
        {"Death Slime", opponent},
        {"Death Drown", opponent},
        {"Death Suicide", opponent},
        {"Death Gauntlet", weapon},
        {"Death Rail", weapon},
        {"Death BFG", weapon},
        {"Death Insult", weapon},
        {"Death Praise", weapon},
        {"Kill Rail", victim},
        {"Kill Gauntlet", victim},
        {"Kill Telefrag", victim},
        {"Kill Suicide", victim},
        {"Kill Insult", victim},
        {"Kill Praise", victim},
        {"Random Insult", random},
        {"Random Misc", random},
        // Names that are no situation's, also by case only, offer nothing.
        {"death lava", {}},
        {"", {}},
    };
    for (const OfferedCase& c : cases) {
        Run(QString::fromLatin1(c.title), {}, [&](QDialog&) {
            EXPECT_EQ(FindControl<QLineEdit>(dialog, Dlg::kIdTitleBox)->text(), QString::fromLatin1(c.title));
            EXPECT_EQ(Items(*List()), c.offered) << c.title;
            EXPECT_EQ(List()->currentIndex(), c.offered.isEmpty() ? -1 : 0) << c.title;
        });
    }
}

TEST_F(ChatResponsesDlgTest, EachPlaceholderSaysWhatTheGameFillsIn) {
    // Rows 0 and 3 are the first and last of the four sorted placeholders for this title. The row
    // shows the explanation too, but Insert must put only the placeholder into the box.
    Run("Random Misc", {}, [&](QDialog& d) {
        EXPECT_EQ(List()->itemText(0), "#LAST_VICTIM# (the bot's last victim)");
        EXPECT_EQ(List()->itemText(3), "#RANDOM_WEAPON# (a random weapon's name)");
        PressInsert();
        EXPECT_EQ(Box(1)->text(), "#LAST_VICTIM#");
        PressCancel(d);
    });
}

TEST_F(ChatResponsesDlgTest, ADoubleQuoteShowsWhyTheGameCannotSayIt) {
    Dlg::Responses responses;
    responses[4] = "say \"gg\"";
    Run("Game Exit", responses, [&](QDialog& d) {
        QWidget* warning = FindControl<QWidget>(dialog, Dlg::kIdQuoteWarning);
        // isVisibleTo asks whether the warning would show if the dialog did, so the result does
        // not depend on the dialog really being on screen.
        EXPECT_TRUE(warning->isVisibleTo(&d));
        Box(5)->setText("say gg");
        EXPECT_FALSE(warning->isVisibleTo(&d));
        // The warning must follow edits in every box, not just the one that raised it first: the
        // quote leaves Response 5 and a new one is typed into Response 2.
        QTest::keyClicks(Box(2), "a\"b");
        EXPECT_TRUE(warning->isVisibleTo(&d));
        PressOk(d);
    });
    EXPECT_EQ(dialog.GetResponses()[1], "a\"b");  // kept as typed: Create source names it
}

TEST_F(ChatResponsesDlgTest, InsertBeforeAnyFocusGoesIntoResponseOne) {
    Dlg::Responses responses;
    responses[0] = "Hello ";
    responses[1] = "two";
    // A previous opening's focus does not carry over.
    Run("Game Enter", responses, [&](QDialog& d) {
        // This first opening only leaves Response 3 as the last focused box. If the dialog kept
        // that across openings, the insertion below would land there.
        SendFocusIn(Box(3));
        PressCancel(d);
    });
    Run("Game Enter", responses, [&](QDialog& d) {
        // Nothing has had a focus event in this opening, so the target falls back to Response 1,
        // and the text goes to its end, after "Hello ".
        PressInsert();
        EXPECT_EQ(Box(1)->text(), "Hello #BOT_NAME#");
        EXPECT_EQ(Box(2)->text(), "two");
        EXPECT_EQ(Box(3)->text(), "");
        PressOk(d);
    });
    EXPECT_EQ(dialog.GetResponses()[0], "Hello #BOT_NAME#");
}

TEST_F(ChatResponsesDlgTest, InsertGoesWhereTheTypingInTheLastFocusedBoxStoppedAndRepeats) {
    Dlg::Responses responses;
    responses[3] = "well played";
    Run("Game Exit", responses, [&](QDialog& d) {
        SendFocusIn(Box(4));
        // Position 4 is just behind "well". Typing " at" there gives "well at played" and moves
        // the caret to 7, where the insertion must start although the focus has left the box.
        Box(4)->setCursorPosition(4);
        QTest::keyClicks(Box(4), " at");
        SendFocusOut(Box(4));
        // Neither the title box nor the list takes the place of Response 4.
        SendFocusIn(FindControl<QLineEdit>(dialog, Dlg::kIdTitleBox));
        SendFocusIn(List());
        Choose("#LEVEL_NAME#");
        PressInsert();
        PressInsert();
        EXPECT_EQ(Box(4)->text(), "well at#LEVEL_NAME##LEVEL_NAME# played");
        // The caret ends behind both insertions: 7 + 12 + 12 = 31, as #LEVEL_NAME# has 12
        // characters. This is what lets repeated presses line up one after the other.
        EXPECT_EQ(Box(4)->cursorPosition(), 31);
        EXPECT_EQ(Box(1)->text(), "");

        Box(4)->undo();  // the box's own undo takes back the last insertion
        EXPECT_EQ(Box(4)->text(), "well at#LEVEL_NAME# played");
        PressOk(d);
    });
    EXPECT_EQ(dialog.GetResponses()[3], "well at#LEVEL_NAME# played");
}

TEST_F(ChatResponsesDlgTest, InsertReplacesTheWordSelectedBeforeTheFocusLeftTheBox) {
    Dlg::Responses responses;
    responses[1] = "nice shot player";
    Run("Death Rail", responses, [&](QDialog& d) {
        SendFocusIn(Box(2));
        // "nice shot " takes positions 0 to 9, so the selection starts at 10 and is 6 long.
        Box(2)->setSelection(10, 6);  // "player"
        SendFocusOut(Box(2));         // the click on the button
        // A line edit drops its selection when a mouse click takes the focus away. The dialog
        // therefore has to remember the range itself, and without this check the test would not
        // show that it does.
        ASSERT_FALSE(Box(2)->hasSelectedText()) << "the box dropped its selection itself";
        PressInsert();
        EXPECT_EQ(Box(2)->text(), "nice shot #KILLER_NAME#");
        PressInsert();  // the selection is used once; then the caret counts
        EXPECT_EQ(Box(2)->text(), "nice shot #KILLER_NAME##KILLER_NAME#");
        // Two undo steps match two presses: replacing the word counts as one step, so the second
        // undo brings "player" back whole.
        Box(2)->undo();
        Box(2)->undo();
        EXPECT_EQ(Box(2)->text(), "nice shot player");
        PressOk(d);
    });
}

TEST_F(ChatResponsesDlgTest, OkReturnsTheTextsAndCancelKeepsTheGivenOnes) {
    Dlg::Responses given;
    given[9] = "ten";
    EXPECT_EQ(Run("Kill Rail", given,
                  [&](QDialog& d) {
                      Box(10)->setText("changed");
                      PressCancel(d);
                  }),
              QDialog::Rejected);
    EXPECT_EQ(dialog.GetResponses()[9], "ten");

    EXPECT_EQ(Run("Kill Rail", given,
                  [&](QDialog& d) {
                      EXPECT_EQ(Box(10)->text(), "ten");
                      Box(10)->setText("changed");
                      PressOk(d);
                  }),
              QDialog::Accepted);
    EXPECT_EQ(dialog.GetResponses()[9], "changed");
}

// The box takes exactly what Create source writes: 77 characters between
// the quotes, a backslash counting twice and a placeholder as the reference
// it becomes; a paste keeps what fits.
TEST_F(ChatResponsesDlgTest, ABoxTakesWhatIsWrittenAndTellsTheRoomLeftNearTheEnd) {
    struct LimitCase {
        QString pasted;
        qsizetype kept;  // characters the box keeps
    };
    const LimitCase cases[] = {
        {QString(100, QChar('a')), 77},
        {QString(70, QChar('\\')), 38},  // 38 pairs fill 76 of the 77
        // The placeholder writes 6 characters: here the line's 79 bytes are the bound.
        {"#BOT_NAME# " + QString(80, QChar('a')), 79},
    };
    for (const LimitCase& c : cases) {
        Run("Game Enter", {}, [&](QDialog& d) {
            QLabel& room = Control<QLabel>(d, Dlg::kIdRoomLeft);
            Box(1)->insert(c.pasted);
            EXPECT_EQ(Box(1)->text(), c.pasted.left(c.kept));
            EXPECT_TRUE(room.isVisibleTo(&d));
            Box(1)->setText("short");
            EXPECT_FALSE(room.isVisibleTo(&d));
            Box(1)->setText(QString(70, QChar('a')));
            EXPECT_TRUE(room.isVisibleTo(&d));
            EXPECT_EQ(room.text(), "Response 1: room for 7 more characters");
            PressOk(d);
        });
    }
}

TEST_F(ChatResponsesDlgTest, APlaceholderThatDoesNotFitIsNotInsertedInPart) {
    Dlg::Responses responses;
    responses[0] = QString(73, QChar('a'));  // room for 4: the placeholder writes 6
    Run("Game Enter", responses, [&](QDialog& d) {
        PressInsert();
        EXPECT_EQ(Box(1)->text(), responses[0]);
        EXPECT_EQ(Control<QLabel>(d, Dlg::kIdRoomLeft).text(), "Response 1: no room left for #BOT_NAME#");
        Box(1)->setText(QString(69, QChar('a')));  // 79 characters with it, 75 written
        PressInsert();
        EXPECT_EQ(Box(1)->text(), QString(69, QChar('a')) + "#BOT_NAME#");
        PressOk(d);
    });
}

TEST_F(ChatResponsesDlgTest, CharactersBeyondLatin1AreLeftOutAndTheDialogSaysWhich) {
    Run("Random Misc", {}, [&](QDialog& d) {
        QLabel& leftOut = Control<QLabel>(d, Dlg::kIdLeftOut);
        EXPECT_FALSE(leftOut.isVisibleTo(&d));
        Box(3)->insert(QString::fromUtf8("gg \xce\xa9 caf\xc3\xa9 \xf0\x9f\x98\x80!"));  // Omega, emoji
        EXPECT_EQ(Box(3)->text(), QString::fromUtf8("gg  caf\xc3\xa9 !"));
        EXPECT_TRUE(leftOut.isVisibleTo(&d));
        EXPECT_TRUE(leftOut.text().startsWith("Response 3: Left out: ")) << leftOut.text().toStdString();
        EXPECT_TRUE(leftOut.text().contains(QString::fromUtf8("\xce\xa9\xf0\x9f\x98\x80")));
        PressOk(d);
    });
    EXPECT_EQ(dialog.GetResponses()[2], QString::fromUtf8("gg  caf\xc3\xa9 !"));
}

TEST_F(ChatResponsesDlgTest, TheTitleNamesTheSituation) {
    Run("Death Lava", {}, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Chat Responses - Death Lava");
        PressCancel(d);
    });
}

// The user types in Response 1 and tabs on to the list: the boxes Tab
// passes on the way do not take Insert; a click in a box does.
TEST_F(ChatResponsesDlgTest, InsertGoesToTheBoxWorkedInNotToTheBoxesTabPassed) {
    Dlg::Responses responses;
    responses[0] = "hi ";
    Run("Game Enter", responses, [&](QDialog& d) {
        for (int response = 2; response <= 10; ++response) {
            QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(Box(response), &tabbedIn);
        }
        PressInsert();
        EXPECT_EQ(Box(1)->text(), "hi #BOT_NAME#");
        EXPECT_EQ(Box(10)->text(), "");

        QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(Box(5), &tabbedIn);
        QTest::keyClick(Box(5), Qt::Key_X);  // typing there makes it the box worked in
        PressInsert();
        EXPECT_EQ(Box(5)->text(), "x#BOT_NAME#");
        PressOk(d);
    });
}

TEST_F(ChatResponsesDlgTest, InsertWithNothingOfferedChangesNothing) {
    Dlg::Responses responses;
    responses[0] = "abc";
    Run("Unknown", responses, [&](QDialog& d) {
        SendFocusIn(Box(1));
        // With everything selected, inserting an empty text would erase "abc", so the button has
        // to do nothing at all when the list is empty.
        Box(1)->selectAll();
        PressInsert();
        EXPECT_EQ(Box(1)->text(), "abc");
        PressOk(d);
    });
}

}  // namespace
}  // namespace zelk::test
