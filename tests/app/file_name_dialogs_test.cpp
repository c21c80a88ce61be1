// File Locations, Main File Location and Model Name.
#include <QTest>

#include "app/file_locations_dlg.h"
#include "app/main_file_dlg.h"
#include "app/model_name_dlg.h"
#include "app_fixture.h"
#include "core/bot_defaults.h"
#include "qt/latin1.h"

namespace zelk::test {
namespace {

using Dlg = CFileLocationsDlg;

// File Locations is a member because most of the tests use it; the two smaller dialogs are built
// inside the tests that need them.
class FileNameDialogTest : public ::testing::Test {
protected:
    FileNameDialogTest() {
        SetBotDefaults(*bot);
        SetSettingsDefaults(settings);
    }
    void Name(const char* name) { CopyBytesToField(name, bot->name, kNameSize); }
    QString Text(QDialog& dialog, int id) { return FindControl<QLineEdit>(dialog, id)->text(); }
    // Weapon, chat and item file boxes of File Locations.
    QStringList Files() {
        return {Text(locations, Dlg::kIdWeaponFile), Text(locations, Dlg::kIdChatFile),
                Text(locations, Dlg::kIdItemFile)};
    }
    QComboBox* Levels() { return FindControl<QComboBox>(locations, 1018); }
    // The answer is queued before the click, because the button asks its question at once.
    void ApplyToAll(bool yes) {
        prompter.yesNoAnswers.push_back(yes);
        FindControl<QPushButton>(locations, Dlg::kIdApplyToAll)->click();
    }

    std::unique_ptr<BotRecord> bot = std::make_unique<BotRecord>();
    AppSettings settings{};
    ScriptedPrompter prompter;
    CFileLocationsDlg locations{*bot, settings, prompter};
};

// With per-level weights off, the names carry no level number, the level list is disabled and OK
// leaves the other levels alone: block 1 keeps its empty item file.
TEST_F(FileNameDialogTest, OneSetOfFilesForANewBot) {
    Name("Tom");
    locations.OnOpen();
    EXPECT_EQ(Files(), (QStringList{"bots/tom_w.c", "bots/tom_t.c", "bots/tom_i.c"}));
    EXPECT_FALSE(Levels()->isEnabled());
    EXPECT_FALSE(FindControl<QPushButton>(locations, Dlg::kIdApplyToAll)->isHidden());
    PressOk(locations);
    EXPECT_STREQ(bot->skills[0].weapons.weapon_file, "bots/tom_w.c");
    EXPECT_STREQ(bot->skills[0].chat.chat_file, "bots/tom_t.c");
    EXPECT_STREQ(bot->skills[0].items.item_file, "bots/tom_i.c");
    EXPECT_STREQ(bot->skills[1].items.item_file, "");
}

// "Mr. Nobody" loses its capitals, point and space and becomes "mrnobody". The level number
// follows the suffix letter, so level 5, which is block 2 and list index 2, gives "_w5".
TEST_F(FileNameDialogTest, PerLevelFilesFollowTheLevelList) {
    Name("Mr. Nobody");
    settings.TabSkill = true;
    settings.CurrentWeightSkill = 5;
    locations.OnOpen();
    EXPECT_TRUE(Levels()->isEnabled());
    EXPECT_EQ(Levels()->currentIndex(), 2);
    EXPECT_EQ(Files(), (QStringList{"bots/mrnobody_w5.c", "bots/mrnobody_t5.c", "bots/mrnobody_i5.c"}));

    // Index 1 is level 4. The names shown for level 5 are kept while the list moves on, and the
    // same OK writes both levels.
    PickItem(*Levels(), 1);
    EXPECT_EQ(settings.CurrentWeightSkill, 4);
    // Block 0 is still empty, so the new level is proposed names again.
    EXPECT_EQ(Files(), (QStringList{"bots/mrnobody_w4.c", "bots/mrnobody_t4.c", "bots/mrnobody_i4.c"}));
    PressOk(locations);
    EXPECT_STREQ(bot->skills[2].weapons.weapon_file, "bots/mrnobody_w5.c");
    EXPECT_STREQ(bot->skills[1].chat.chat_file, "bots/mrnobody_t4.c");
}

// The choice is made field by field: block 0 has a chat file, so level 4 shows its own empty one,
// while the weapon file, empty in block 0, is still proposed.
TEST_F(FileNameDialogTest, OnceSkillOneIsSetEveryLevelShowsItsOwnField) {
    settings.TabSkill = true;
    settings.CurrentWeightSkill = 4;
    CopyBytesToField("bots/a_t1.c", bot->skills[0].chat.chat_file, kFileFieldSize);
    locations.OnOpen();
    EXPECT_EQ(Text(locations, Dlg::kIdChatFile), "");
    EXPECT_EQ(Text(locations, Dlg::kIdWeaponFile), "bots/botname_w4.c");
}

// Picking a level writes CurrentWeightSkill straight to the settings, so it stays 5 after Cancel.
// The typed file and the confirmed apply-to-all would reach the bot only through OK.
TEST_F(FileNameDialogTest, CancelKeepsTheBotButNotTheLevel) {
    settings.TabSkill = true;
    locations.OnOpen();
    TypeInto(*FindControl<QLineEdit>(locations, Dlg::kIdChatFile), "bots/typed.c");
    PickItem(*Levels(), 2);
    ApplyToAll(true);
    PressCancel(locations);
    EXPECT_EQ(settings.CurrentWeightSkill, 5);
    for (const SkillBlock& block : bot->skills) EXPECT_STREQ(block.chat.chat_file, "");
}

// A confirmed apply-to-all is held in the dialog, and its message appears before the bot has
// changed. OK then writes the same names to every block.
TEST_F(FileNameDialogTest, ApplyToAllReachesTheBotOnlyWithOk) {
    Name("Tom");
    locations.OnOpen();
    ApplyToAll(false);
    EXPECT_EQ(prompter.MessageTexts().back(), "Settings NOT applied to all");
    ApplyToAll(true);
    ASSERT_EQ(prompter.questions.size(), 2u);
    EXPECT_EQ(prompter.questions[1].text, "Apply these settings to all skill levels?");
    EXPECT_EQ(prompter.questions[1].caption, "Apply to all?");
    EXPECT_EQ(prompter.MessageTexts().back(), "These settings have been applied to all skill levels");
    EXPECT_STREQ(bot->skills[2].weapons.weapon_file, "");
    PressOk(locations);
    for (const SkillBlock& block : bot->skills) EXPECT_STREQ(block.weapons.weapon_file, "bots/tom_w.c");
}

// The limit is the field's size less one, which leaves room for the closing zero.
TEST_F(FileNameDialogTest, FileBoxesTakeNoMoreThanTheirField) {
    locations.OnOpen();
    QLineEdit* chat = FindControl<QLineEdit>(locations, Dlg::kIdChatFile);
    TypeInto(*chat, "bots/a_very_long_chat_file_name.c");
    EXPECT_EQ(chat->text().size(), kFileFieldSize - 1);
    PressOk(locations);
    EXPECT_EQ(std::string(bot->skills[0].chat.chat_file).size(), std::size_t(kFileFieldSize - 1));
}

// Without a name the file proposals fall back to "botname", but the model box stays empty.
TEST_F(FileNameDialogTest, EmptyNameProposals) {
    locations.OnOpen();
    EXPECT_EQ(Files(), (QStringList{"bots/botname_w.c", "bots/botname_t.c", "bots/botname_i.c"}));

    CMainFileDlg mainFile(*bot);
    mainFile.OnOpen();
    EXPECT_EQ(Text(mainFile, CMainFileDlg::kIdMainFile), "botname_c.c");

    CModelNameDlg model(*bot);
    model.OnOpen();
    EXPECT_EQ(Text(model, CModelNameDlg::kIdModel), "");
}

// The nineteen letters come out as seventeen plus the four characters of "_c.c", so a long name
// does not cost the file its ending.
TEST_F(FileNameDialogTest, MainFileShowsTheFieldOrAProposalAndStoresWhatIsTyped) {
    Name("Abcdefghijklmnopqrs");
    CMainFileDlg dialog(*bot);
    QLineEdit* box = FindControl<QLineEdit>(dialog, CMainFileDlg::kIdMainFile);
    dialog.OnOpen();
    EXPECT_EQ(box->text(), "abcdefghijklmnopq_c.c");

    TypeInto(*box, "an even longer main file name_c.c");
    EXPECT_EQ(box->text().size(), kMainFileSize - 1);
    PressCancel(dialog);
    EXPECT_STREQ(bot->main_file, "");

    TypeInto(*box, "tester_c.c");
    PressOk(dialog);
    EXPECT_STREQ(bot->main_file, "tester_c.c");
    dialog.OnOpen();
    EXPECT_EQ(box->text(), "tester_c.c");
}

// The name is cleaned to "sirlongnameiii" and then cut to nine characters. The skin is cut but not
// cleaned, so its spaces stay.
TEST_F(FileNameDialogTest, ModelNameProposesTheCleanedNameCutToTheField) {
    Name("Sir Longname III");
    CModelNameDlg dialog(*bot);
    dialog.OnOpen();
    EXPECT_EQ(Text(dialog, CModelNameDlg::kIdModel), "sirlongna");
    TypeInto(*FindControl<QLineEdit>(dialog, CModelNameDlg::kIdSkin), "a skin too long");
    PressOk(dialog);
    EXPECT_STREQ(bot->model, "sirlongna");
    EXPECT_STREQ(bot->skin, "a skin to");
}

}  // namespace
}  // namespace zelk::test
