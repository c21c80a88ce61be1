// Where Create source writes: below the base folder the user chose, used as
// chosen, and in the bot's own folder, one folder name below it, whichever
// door the bot folder comes in by (--bot-folder is in the hostile-input
// table; here the Model Directory dialog's stored value and zelk.ini).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "support/cli_runner.h"
#include "core/app_settings.h"
#include "core/bot_defaults.h"
#include "core/field_text.h"
#include "core/project_file.h"
#include "generate/create_source.h"
#include "robustness/folder_snapshot.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<BotRecord> TesterBot() {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    // Each fits its field.
    static_cast<void>(StoreFieldText(bot->name, "Tester"));
    static_cast<void>(StoreFieldText(bot->gender, "Male"));
    static_cast<void>(StoreFieldText(bot->main_file, "tester_c.c"));
    return bot;
}

// The bot folder as the Model Directory dialog stores what was typed in it.
class DialogBotFolderTest : public testing::TestWithParam<const char*> {};

TEST_P(DialogBotFolderTest, IsRefusedAndNothingIsWritten) {
    TempDir dir;
    AppSettings settings{};
    SetSettingsDefaults(settings);
    ASSERT_TRUE(StoreFieldText(settings.BaseDir, dir.str() + "/top/base/"));
    ASSERT_TRUE(StoreFieldText(settings.BotFold, GetParam()));
    settings.BotFoldSet = 1;
    const auto before = TreeSnapshot(dir.path());
    ScriptedPrompter prompter;
    EXPECT_FALSE(CreateSource(*TesterBot(), settings, prompter));
    ASSERT_EQ(prompter.MessageTexts().size(), 1u);
    EXPECT_TRUE(prompter.MessageTexts()[0].starts_with(
        "Source not created, the bot folder must be one folder name below the base folder (Base Model Dir setting"))
        << prompter.MessageTexts()[0];
    EXPECT_EQ(TreeSnapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(ModelDirectory, DialogBotFolderTest,
                         testing::Values("..", ".", "../../escaped", "a/../../x", "..\\..\\x", "\\..\\x", "a/b", "a\tb",
                                         "x\x7f"));

struct GenerationRun {
    std::string cli;      // the --base option's value below the test's folder
    std::string written;  // the bot's folder the files land in, below the test's folder
};

void PrintTo(const GenerationRun& run, std::ostream* out) { *out << run.cli; }

class BaseFolderTest : public testing::TestWithParam<GenerationRun> {};

// A base folder holding ".c" in its names, even at the end, is used as
// chosen; and a zelk.ini line "BotFold = ..." is no setting (the file keeps
// only the folders and the switches), so it cannot lead the files out.
TEST_P(BaseFolderTest, TheFilesGoToTheFolderAsChosen) {
    TempDir dir;
    ASSERT_EQ(WriteProjectFile(*TesterBot(), dir.file("tester.zlk")), ProjectFileResult::Ok);
    WriteFileBytes(dir.path() / "zelk.ini", "BotFold = ../../escaped\r\nUseBotFold = true\r\n");
    const CliResult result = RunCli(dir.path(), {"generate", "tester.zlk", "--base", dir.str() + "/" + GetParam().cli});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string botFolder = (dir.path() / GetParam().written).string();
    EXPECT_TRUE(result.out.starts_with("Sourced created succesfully in\n" + botFolder + "\n")) << result.out;
    EXPECT_TRUE(fs::is_regular_file(fs::path(botFolder) / "scripts" / "tester.bot"));
    // Every file written is below the bot's folder (folders on the way to
    // the base are made as the base folder names them).
    for (const auto& [entry, what] : TreeSnapshot(dir.path())) {
        if (what == "folder" || entry == "tester.zlk" || entry == "zelk.ini") continue;
        EXPECT_TRUE(entry.starts_with(GetParam().written)) << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, BaseFolderTest,
                         testing::Values(GenerationRun{"top2/x.cbase/", "top2/x.cbase/tester/"},
                                         GenerationRun{".config/base/", ".config/base/tester/"},
                                         GenerationRun{"mods.c/", "mods.c/tester/"},
                                         GenerationRun{"mods.c", "mods.c/tester/"},
                                         // The message names the folder as the system finds it.
                                         GenerationRun{"top/../other/", "other/tester/"}));

}  // namespace
}  // namespace zelk::test
