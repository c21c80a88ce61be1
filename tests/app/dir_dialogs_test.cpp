// Model Directory and the project-folder dialog.
#include <QLabel>
#include <QTest>

#include "app/model_dir_dlg.h"
#include "app/project_dir_dlg.h"
#include "app_fixture.h"
#include "core/bot_defaults.h"
#include "platform/paths.h"
#include "qt/latin1.h"

namespace zelk::test {
namespace {

using Dlg = CModelDirDlg;
const std::string kSep(1, kPathSep);

// One Model Directory dialog over a default bot and settings. modelDir is declared last because it
// is built from the members above it.
class DirDialogTest : public ::testing::Test {
protected:
    // The dialog is built before this body fills in the defaults, so the tests call OnOpen
    // afterwards to have it show them.
    DirDialogTest() {
        SetBotDefaults(*bot);
        SetSettingsDefaults(settings);
    }
    void Name(const char* name) { CopyBytesToField(name, bot->name, kNameSize); }
    QLineEdit* Base() { return FindControl<QLineEdit>(modelDir, Dlg::kIdBaseFolder); }
    QLineEdit* BotFolder() { return FindControl<QLineEdit>(modelDir, Dlg::kIdBotFolder); }
    void Browse() { FindControl<QPushButton>(modelDir, Dlg::kIdBrowse)->click(); }

    std::unique_ptr<BotRecord> bot = std::make_unique<BotRecord>();
    AppSettings settings{};
    ScriptedPrompter prompter;
    CModelDirDlg modelDir{*bot, settings, prompter};
};

// The prompt text is not stored: OK on the untouched box counts as an empty folder, and the
// separator added to it is all that remains.
TEST_F(DirDialogTest, FirstOpeningAndOkWithoutTyping) {
    modelDir.OnOpen();
    EXPECT_EQ(Base()->text(), "Enter Base Model Directory Here");
    PressOk(modelDir);
    EXPECT_EQ(modelDir.result(), QDialog::Accepted);
    EXPECT_EQ(std::string(settings.BaseDir), kSep);
    EXPECT_EQ(modelDir.m_strBaseFolder, QString::fromStdString(kSep));
}

// A separator already typed is not doubled. The second round opens on the first round's result and
// types over it.
TEST_F(DirDialogTest, BaseFolderEndsWithOneSeparator) {
    for (const std::string& typed : {std::string("/games/base"), "/games/base" + kSep}) {
        modelDir.OnOpen();
        TypeInto(*Base(), QString::fromStdString(typed));
        PressOk(modelDir);
        EXPECT_EQ(std::string(settings.BaseDir), "/games/base" + kSep) << typed;
    }
}

// Of the 100 letters typed, the box keeps two fewer than the field's size: one place is for the
// separator added on OK, one for the closing zero.
TEST_F(DirDialogTest, BaseFolderTypedKeepsRoomForTheSeparator) {
    modelDir.OnOpen();
    TypeInto(*Base(), QString(100, QChar('a')));
    EXPECT_EQ(Base()->text().size(), kBaseDirSize - 2);
    PressOk(modelDir);
    EXPECT_EQ(std::string(settings.BaseDir), std::string(kBaseDirSize - 2, 'a') + kSep);
}

// This path fills the field up to its closing zero, so a separator would not fit. OK then shows
// one message, the dialog is not accepted and the stored path stays uncut.
TEST_F(DirDialogTest, StoredFolderWithoutRoomForTheSeparatorIsRefused) {
    std::string full(kBaseDirSize - 1, 'b');  // as a settings file can give it
    CopyBytesToField(full, settings.BaseDir, kBaseDirSize);
    modelDir.OnOpen();
    PressOk(modelDir);
    EXPECT_NE(modelDir.result(), QDialog::Accepted);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(std::string(settings.BaseDir), full);
}

// The proposal is the bot's name in lower case, so "Tom" gives "tom". Once OK has stored a folder,
// the stored text wins over the name.
TEST_F(DirDialogTest, BotFolderProposalAndBotFoldSet) {
    Name("Tom");
    modelDir.OnOpen();
    EXPECT_TRUE(BotFolder()->isEnabled());
    EXPECT_EQ(BotFolder()->text(), "tom");
    PressOk(modelDir);
    EXPECT_STREQ(settings.BotFold, "tom");
    EXPECT_EQ(settings.BotFoldSet, 1);
    EXPECT_EQ(modelDir.m_strBaseFolder + modelDir.m_strBotFolder, QString::fromStdString(kSep) + "tom");

    // The main window clears BotFoldSet when the name is edited; BotFold stays.
    settings.BotFoldSet = 0;
    // A fresh proposal would be "jerry"; the stored "tom" is shown instead.
    Name("Jerry");
    modelDir.OnOpen();
    EXPECT_EQ(BotFolder()->text(), "tom");

    // Confirming the same text again is no change.
    settings.BotFoldSet = 0;
    PressOk(modelDir);
    EXPECT_EQ(settings.BotFoldSet, 0);
}

// With the option off, OK stores an empty folder and still marks it as set. Turning the option on
// again shows that empty text, not a new "tom".
TEST_F(DirDialogTest, WithoutBotFolderTheBoxIsDisabledAndEmpty) {
    Name("Tom");
    settings.UseBotFold = false;
    modelDir.OnOpen();
    EXPECT_FALSE(BotFolder()->isEnabled());
    EXPECT_FALSE(FindControl<QLabel>(modelDir, Dlg::kIdBotFolderLabel)->isEnabled());
    EXPECT_EQ(BotFolder()->text(), "");
    PressOk(modelDir);
    EXPECT_STREQ(settings.BotFold, "");
    EXPECT_EQ(settings.BotFoldSet, 1);

    settings.UseBotFold = true;
    modelDir.OnOpen();
    EXPECT_EQ(BotFolder()->text(), "");
}

TEST_F(DirDialogTest, LongBotFolderIsCutToTheField) {
    modelDir.OnOpen();
    BotFolder()->setText(QString(40, QChar('x')));
    PressOk(modelDir);
    EXPECT_EQ(std::string(settings.BotFold), std::string(31, 'x'));
}

// With no folder answer queued the picker counts as cancelled and leaves both boxes alone. A
// picked folder replaces the base text and puts the bot folder back to its proposal.
TEST_F(DirDialogTest, BrowseFillsTheBaseFolderOnlyWhenAFolderWasPicked) {
    Name("Tom");
    modelDir.OnOpen();
    TypeInto(*Base(), "/typed");
    TypeInto(*BotFolder(), "edited");
    Browse();  // cancelled
    EXPECT_EQ(prompter.folderTitles, std::vector<std::string>{"Find your base model directory"});
    EXPECT_EQ(Base()->text(), "/typed");
    EXPECT_EQ(BotFolder()->text(), "edited");

    prompter.folderAnswers.push_back("/picked/folder");
    Browse();
    EXPECT_EQ(Base()->text(), "/picked/folder");
    EXPECT_EQ(BotFolder()->text(), "tom");  // the edit made before Browse is lost

    // These 101 characters do not fit, so the box keeps the earlier pick and the user gets a
    // message.
    prompter.folderAnswers.push_back("/" + std::string(100, 'p'));
    Browse();
    EXPECT_EQ(Base()->text(), "/picked/folder");
    EXPECT_EQ(prompter.messages.size(), 1u);  // too long for the setting
}

// The expected values are the defaults; "EMPTY" is what BotFold holds until a folder is confirmed.
TEST_F(DirDialogTest, CancelChangesNothing) {
    Name("Tom");
    modelDir.OnOpen();
    TypeInto(*Base(), "/somewhere");
    PressCancel(modelDir);
    EXPECT_STREQ(settings.BaseDir, "");
    EXPECT_STREQ(settings.BotFold, "EMPTY");
    EXPECT_EQ(settings.BotFoldSet, 0);
}

// Unlike Model Directory, this dialog stores the typed path as it is. An untouched prompt leaves
// the setting empty, although m_strFolder then holds the prompt text.
TEST(ProjectDirDialogTest, PromptFolderTypedAndPicked) {
    AppSettings settings{};
    SetSettingsDefaults(settings);
    ScriptedPrompter prompter;
    CProjectDirDlg dialog(settings, prompter);
    QLineEdit* folder = FindControl<QLineEdit>(dialog, CProjectDirDlg::kIdFolder);

    dialog.OnOpen();
    EXPECT_EQ(folder->text(), "Enter .zlk Directory Here");
    PressOk(dialog);
    EXPECT_STREQ(settings.ZelkDir, "");
    EXPECT_EQ(dialog.m_strFolder, "Enter .zlk Directory Here");

    dialog.OnOpen();
    TypeInto(*folder, "/home/me/bots");
    PressOk(dialog);
    EXPECT_STREQ(settings.ZelkDir, "/home/me/bots");  // no separator added

    dialog.OnOpen();
    EXPECT_EQ(folder->text(), "/home/me/bots");
    FindControl<QPushButton>(dialog, CProjectDirDlg::kIdBrowse)->click();  // cancelled
    EXPECT_EQ(folder->text(), "/home/me/bots");
    prompter.folderAnswers.push_back("/picked");
    FindControl<QPushButton>(dialog, CProjectDirDlg::kIdBrowse)->click();
    EXPECT_EQ(prompter.folderTitles.back(), "Find your .zelk directory");
    EXPECT_EQ(folder->text(), "/picked");
    // The picked folder is only in the box until OK, so Cancel keeps the earlier path.
    PressCancel(dialog);
    EXPECT_STREQ(settings.ZelkDir, "/home/me/bots");
}

}  // namespace
}  // namespace zelk::test
