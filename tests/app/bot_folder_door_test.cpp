// The bot folder typed in the Model Directory dialog is the bot's own folder
// below the base: Create source refuses one that leads elsewhere, and makes
// nothing.
#include <filesystem>
#include <set>

#include "app/model_dir_dlg.h"
#include "app_fixture.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> TreeEntries(const fs::path& folder) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) entries.insert(entry.path().string());
    return entries;
}

class ModelDirBotFolderTest : public MainWindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(ModelDirBotFolderTest, CreateSourceRefusesABotFolderThatLeavesTheBase) {
    Start();
    const QString base = QString::fromStdString(start.str() + "/top/base/");
    runner.scripts.push_back([&](QDialog& dialog) {
        TypeInto(*FindControl<QLineEdit>(dialog, CModelDirDlg::kIdBaseFolder), base);
        TypeInto(*FindControl<QLineEdit>(dialog, CModelDirDlg::kIdBotFolder), GetParam());
        PressOk(dialog);
    });
    Trigger(CMainDlg::kCmdModelDir);
    ASSERT_STREQ(settings.BotFold, GetParam());
    const auto before = TreeEntries(start.path());
    prompter.messages.clear();
    Trigger(CMainDlg::kCmdCreateSource);
    ASSERT_FALSE(prompter.MessageTexts().empty());
    EXPECT_TRUE(prompter.MessageTexts().front().starts_with(
        "Source not created, the bot folder must be one folder name below the base folder"))
        << prompter.MessageTexts().front();
    EXPECT_EQ(TreeEntries(start.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Typed, ModelDirBotFolderTest, testing::Values("../../escaped", "..", "a/../../x", "..\\x"));

}  // namespace
}  // namespace zelk::test
