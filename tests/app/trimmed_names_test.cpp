// The boxes of names the game looks up store them without leading and
// trailing blanks, and the main window tells when a name holds a blank.
#include <QLabel>
#include <QTest>

#include "app/file_locations_dlg.h"
#include "app/main_file_dlg.h"
#include "app/model_name_dlg.h"
#include "app/name_blank_hint.h"
#include "app_fixture.h"
#include "core/bot_defaults.h"

namespace zelk::test {
namespace {

using Main = CMainDlg;

TEST_F(MainWindowTest, NameIsStoredTrimmedAndABlankInItGetsTheHint) {
    Start();
    QLineEdit* name = Control<QLineEdit>(Main::kIdName);
    QLabel* hint = Control<QLabel>(CNameBlankHint::kIdNameBlankHint);
    ASSERT_NE(hint, nullptr);

    TypeInto(*name, " Neo ");
    EXPECT_STREQ(bot->name, "Neo");
    EXPECT_TRUE(hint->isHidden());  // the outer blanks are not kept

    TypeInto(*name, "Mr Bot ");
    EXPECT_STREQ(bot->name, "Mr Bot");
    EXPECT_FALSE(hint->isHidden());
    EXPECT_TRUE(hint->text().contains("addbot \"Mr Bot\"")) << hint->text().toStdString();

    TypeInto(*name, "MrBot");
    EXPECT_TRUE(hint->isHidden());
}

TEST(TrimmedBoxes, ModelSkinAndFileNamesAreStoredWithoutOuterBlanks) {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    AppSettings settings{};
    SetSettingsDefaults(settings);
    ScriptedPrompter prompter;

    CModelNameDlg model(*bot);
    model.OnOpen();
    TypeInto(*FindControl<QLineEdit>(model, CModelNameDlg::kIdModel), "sarge ");
    TypeInto(*FindControl<QLineEdit>(model, CModelNameDlg::kIdSkin), "\tred ");
    PressOk(model);
    EXPECT_STREQ(bot->model, "sarge");
    EXPECT_STREQ(bot->skin, "red");

    CMainFileDlg mainFile(*bot);
    mainFile.OnOpen();
    TypeInto(*FindControl<QLineEdit>(mainFile, CMainFileDlg::kIdMainFile), "edge_c.c ");
    PressOk(mainFile);
    EXPECT_STREQ(bot->main_file, "edge_c.c");

    CFileLocationsDlg locations(*bot, settings, prompter);
    locations.OnOpen();
    TypeInto(*FindControl<QLineEdit>(locations, CFileLocationsDlg::kIdChatFile), " bots/edge_t.c ");
    PressOk(locations);
    EXPECT_STREQ(bot->skills[0].chat.chat_file, "bots/edge_t.c");
}

}  // namespace
}  // namespace zelk::test
