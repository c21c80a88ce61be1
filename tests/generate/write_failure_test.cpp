// A file that cannot be opened or written stops the generation with its
// writer's message; files written before it stay, nothing after it is
// written.
#include <gtest/gtest.h>
#include <unistd.h>

#include "generate/create_source.h"
#include "generate/generate_support.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// The Tester's files in the order they are written.
const char* const kWriteOrder[] = {
    "tester/botfiles/bots/tester_c.c", "tester/botfiles/bots/tester_w.c", "tester/botfiles/bots/tester_i.c",
    "tester/botfiles/bots/tester_t.c", "tester/scripts/tester.bot",
};

// The file that fails and the message expected for each of the two ways in which it can fail.
struct FailureCase {
    int failing;  // index into kWriteOrder
    const char* openMessage;
    const char* writeMessage;
};

// The rows follow kWriteOrder. The last message begins differently because the four script files
// are already complete when the .bot file fails.
const FailureCase kFailures[] = {
    {0, "Source not created, error opening main file", "Source not created, error writing main file"},
    {1, "Source not created, error opening weapon weights file", "Source not created, error writing weapon weights file"},
    {2, "Source not created, error opening item weights file", "Source not created, error writing item weights file"},
    {3, "Source not created, error opening chat convos file", "Source not created, error writing chat convos file"},
    {4, "Source created, but error opening .bot file", "Source created, but error writing .bot file"},
};

// FullDevice lets the file be opened and then fails the write; Folder already fails the open,
// since a folder cannot be opened for writing. Each therefore reaches a different message of the
// same writer.
enum class Obstacle { FullDevice, Folder };

// Puts the obstacle where one file goes, generates, and checks the outcome.
void GenerateAgainst(Obstacle obstacle, const FailureCase& c) {
    TempDir base;
    const fs::path target = base.path() / kWriteOrder[c.failing];
    // The obstacle needs its parent folder first, so the generator meets folders that already
    // exist and has to accept them.
    fs::create_directories(target.parent_path());
    if (obstacle == Obstacle::FullDevice) {
        // On Linux /dev/full accepts an open and answers writes with "no space left", so it stands
        // for a full disk without filling one.
        fs::create_symlink("/dev/full", target);
    } else {
        fs::create_directory(target);
    }
    auto bot = TesterBot();
    AppSettings settings = SettingsWithBase(base.str());
    ScriptedPrompter prompter;

    EXPECT_FALSE(CreateSource(*bot, settings, prompter));
    EXPECT_EQ(prompter.MessageTexts(),
              std::vector<std::string>{obstacle == Obstacle::FullDevice ? c.writeMessage : c.openMessage});
    for (int i = 0; i < static_cast<int>(std::size(kWriteOrder)); ++i) {
        // The obstacle itself sits at this path, so whether a regular file is there says nothing
        // about the generator.
        if (i == c.failing) continue;
        // With failing at 2, files 0 and 1 must exist and files 3 and 4 must not, which checks the
        // order and the stop at once.
        EXPECT_EQ(fs::is_regular_file(base.path() / kWriteOrder[i]), i < c.failing) << kWriteOrder[i];
    }
}

TEST_F(GenerationTest, FailedWriteStopsWithItsMessage) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(kWriteOrder[c.failing]);
        GenerateAgainst(Obstacle::FullDevice, c);
    }
}

TEST_F(GenerationTest, FileThatCannotBeOpenedStopsWithItsMessage) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(kWriteOrder[c.failing]);
        GenerateAgainst(Obstacle::Folder, c);
    }
}

// With both folder settings off, the main file goes straight into the base folder, which exists.
// The weapon file is the first that needs the bots folder, and nobody makes it, so the generation
// stops at the second file.
TEST_F(GenerationTest, MissingBotsFolderStopsAtTheWeaponWeights) {
    TempDir base;
    auto bot = TesterBot();
    AppSettings settings = SettingsWithBase(base.str());
    settings.UseBotFold = false;
    settings.BuildFold = false;
    ScriptedPrompter prompter;

    EXPECT_FALSE(CreateSource(*bot, settings, prompter));
    EXPECT_EQ(prompter.MessageTexts(),
              std::vector<std::string>{"Source not created, error opening weapon weights file"});
    EXPECT_TRUE(fs::is_regular_file(base.path() / "tester_c.c"));
    EXPECT_FALSE(fs::exists(base.path() / "bots"));
}

TEST_F(GenerationTest, ReadOnlyFolderGivesTheOpenMessage) {
    // Permission bits do not hold root back, so the open would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempDir base;
    fs::create_directories(base.path() / "tester/botfiles/bots");
    // Read and execute let the folder be listed and entered, but without write permission no new
    // file can be created in it.
    fs::permissions(base.path() / "tester/botfiles/bots", fs::perms::owner_read | fs::perms::owner_exec);
    auto bot = TesterBot();
    AppSettings settings = SettingsWithBase(base.str());
    ScriptedPrompter prompter;

    EXPECT_FALSE(CreateSource(*bot, settings, prompter));
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"Source not created, error opening main file"});
}

}  // namespace
}  // namespace zelk::test
