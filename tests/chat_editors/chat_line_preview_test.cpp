// The preview under each chat response: the line as the players will see
// it, with sample names, following the typing; a line the game changes is
// marked and its tooltip says why.
#include "editors/chat/chat_line_preview.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "chat_editors/chat_widgets.h"
#include "editors/chat/chat_responses_dlg.h"
#include "support/gui_scripted_runner.h"

namespace zelk::test {
namespace {

using Dlg = CChatResponsesDlg;

class ChatLinePreviewTest : public ::testing::Test {
protected:
    void Run(const QString& title, const Dlg::Responses& responses, ScriptedModalRunner::Script script) {
        dialog.SetTitle(title);
        dialog.SetResponses(responses);
        runner.scripts.push_back(std::move(script));
        static_cast<void>(runner.Run(dialog));  // the script checks; OK or Cancel does not matter
    }
    QLineEdit* Box(int response) { return FindControl<QLineEdit>(dialog, Dlg::kIdResponseBoxes[response - 1]); }
    CChatLinePreview* Preview(int response) {
        return FindControl<CChatLinePreview>(dialog, CChatLinePreview::kIdFirstPreview + response - 1);
    }

    Dlg dialog;
    ScriptedModalRunner runner;
};

TEST_F(ChatLinePreviewTest, ShowsWhatThePlayersSeeAndMarksWhatTheGameChanges) {
    Dlg::Responses responses;
    responses[0] = "gg #VICTIM_NAME#";
    responses[1] = "gg #BOT_NAME#";  // kill_rail gives the victim as variable 0
    responses[2] = "see // you";
    Run("Kill Rail", responses, [&](QDialog&) {
        EXPECT_EQ(Preview(1)->text(), "Players see: gg Visor");
        EXPECT_FALSE(Preview(1)->IsChanged());
        EXPECT_TRUE(Preview(1)->toolTip().contains("Sarge")) << Preview(1)->toolTip().toStdString();

        EXPECT_EQ(Preview(2)->text(), "Players see (changed by the game): gg Visor");
        EXPECT_TRUE(Preview(2)->IsChanged());
        EXPECT_TRUE(Preview(2)->toolTip().contains("#BOT_NAME# says the player who died here"))
            << Preview(2)->toolTip().toStdString();

        EXPECT_EQ(Preview(3)->text(), "Players see (changed by the game): see");
        EXPECT_TRUE(Preview(3)->toolTip().contains("the text from // on, and from /* to */, is cut"))
            << Preview(3)->toolTip().toStdString();

        EXPECT_EQ(Preview(4)->text(), "");  // an empty response says nothing
        EXPECT_FALSE(Preview(4)->IsChanged());
    });
}

TEST_F(ChatLinePreviewTest, FollowsTheTypingAndTheSituation) {
    Run("Game Enter", {}, [&](QDialog&) {
        QLineEdit* box = Box(5);
        box->setFocus();
        QTest::keyClicks(box, "hi ");
        EXPECT_EQ(Preview(5)->text(), "Players see (changed by the game): hi");
        EXPECT_TRUE(Preview(5)->toolTip().contains("leading and trailing blanks vanish"))
            << Preview(5)->toolTip().toStdString();
        QTest::keyClicks(box, "#LEVEL_NAME#; ok");
        EXPECT_EQ(Preview(5)->text(), "Players see (changed by the game): hi Dark Fortress  ok");
        EXPECT_TRUE(Preview(5)->toolTip().contains("the maintained engine turns ; into a blank"))
            << Preview(5)->toolTip().toStdString();
        box->setText("hi #LEVEL_NAME#");
        EXPECT_EQ(Preview(5)->text(), "Players see: hi Dark Fortress");
        EXPECT_FALSE(Preview(5)->IsChanged());
    });
    // The same dialog opened on a situation without the level's title.
    Dlg::Responses responses;
    responses[4] = "hi #LEVEL_NAME#";
    Run("Hit Talking", responses, [&](QDialog&) {
        EXPECT_EQ(Preview(5)->text(), "Players see (changed by the game): hi");
        EXPECT_TRUE(Preview(5)->toolTip().contains("#LEVEL_NAME# is not filled in here: the game prints nothing"))
            << Preview(5)->toolTip().toStdString();
    });
}

}  // namespace
}  // namespace zelk::test
