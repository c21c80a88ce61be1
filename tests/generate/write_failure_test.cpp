// Create source writes every file of the bot or none: a file that cannot be
// opened or written, or a folder that cannot be made, leaves the files of
// the bot that was there before byte for byte and no temporary file, and the
// message names the file and the system's reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "generate/create_source.h"
#include "support/bot_builders.h"
#include "support/golden_tree.h"
#include "platform/output_file.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// The Tester's files in the order they are written, and the first words of
// the message when each cannot be opened or written.
struct TesterFile {
    const char* path;
    const char* openMessage;
    const char* writeMessage;
};

const TesterFile kTesterFiles[] = {
    {"tester/botfiles/bots/tester_c.c", "Source not created, error opening main file",
     "Source not created, error writing main file"},
    {"tester/botfiles/bots/tester_w.c", "Source not created, error opening weapon weights file",
     "Source not created, error writing weapon weights file"},
    {"tester/botfiles/bots/tester_i.c", "Source not created, error opening item weights file",
     "Source not created, error writing item weights file"},
    {"tester/botfiles/bots/tester_t.c", "Source not created, error opening chat convos file",
     "Source not created, error writing chat convos file"},
    {"tester/scripts/tester.bot", "Source not created, error opening .bot file",
     "Source not created, error writing .bot file"},
};

enum class Obstacle {
    LinkToFullDevice,  // the target is a link to /dev/full, which is written in place
    DiskFull,          // writing the target's temporary file fails as on a full disk
    FolderInTheWay,    // a folder has the target's name: it cannot be opened for writing
};

// A full disk under one target while it lives.
class FullDiskUnder {
public:
    explicit FullDiskUnder(const std::string& targetEnd) { SetWriteFault(WriteFault{targetEnd, ENOSPC}); }
    ~FullDiskUnder() { SetWriteFault(std::nullopt); }
    FullDiskUnder(const FullDiskUnder&) = delete;
    FullDiskUnder& operator=(const FullDiskUnder&) = delete;
};

// A base that holds the Tester as generated, and a changed Tester to
// generate over it.
class WorkingBotTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        settings_ = SettingsWithBase(base_.str());
        ScriptedPrompter prompter;
        ASSERT_TRUE(CreateSource(*TesterBot(), settings_, prompter));
        changed_ = TesterBot();
        changed_->skills[0].attack_skill = 123;
        changed_->skills[0].items.fs_health = 77;
        SetText(changed_->funname, "Changed");
        SetText(changed_->skills[0].chat.chat_lines[0][0], "changed");
    }

    // Generates the changed bot; expects a refusal whose message begins with
    // the words given and names the path and the reason, then checks that
    // the tree is the one before except for the obstacle's own path.
    void ExpectRefusedAndUntouched(const std::map<std::string, std::string>& before, const std::string& firstWords,
                                   const std::string& named, const std::string& reason) {
        ScriptedPrompter prompter;
        EXPECT_FALSE(CreateSource(*changed_, settings_, prompter));
        ASSERT_EQ(prompter.MessageTexts().size(), 1u);
        const std::string message = prompter.MessageTexts()[0];
        EXPECT_TRUE(message.starts_with(firstWords + "\n")) << message;
        EXPECT_NE(message.find(named), std::string::npos) << message;
        EXPECT_TRUE(message.ends_with(": " + reason)) << message;
        EXPECT_EQ(ReadTree(base_.path()), before);
        for (const auto& entry : fs::recursive_directory_iterator(base_.path())) {
            EXPECT_EQ(entry.path().filename().string().find(".zelk-tmp-"), std::string::npos) << entry.path();
        }
    }

    TempDir base_;
    AppSettings settings_{};
    std::unique_ptr<BotRecord> changed_;
};

TEST_F(WorkingBotTest, AFileThatCannotBeWrittenLeavesEveryOldFile) {
    for (Obstacle obstacle : {Obstacle::LinkToFullDevice, Obstacle::DiskFull, Obstacle::FolderInTheWay}) {
        for (const TesterFile& file : kTesterFiles) {
            SCOPED_TRACE(std::string(file.path) + " " + std::to_string(static_cast<int>(obstacle)));
            const fs::path target = base_.path() / file.path;
            const std::string saved = ReadTree(base_.path()).at(file.path);
            if (obstacle == Obstacle::DiskFull) {
                const auto before = ReadTree(base_.path());
                const FullDiskUnder full(file.path);
                ExpectRefusedAndUntouched(before, file.writeMessage, file.path, "No space left on device");
                continue;
            }
            fs::remove(target);
            if (obstacle == Obstacle::LinkToFullDevice) {
                if (!fs::is_character_file("/dev/full")) continue;  // not on this system
                fs::create_symlink("/dev/full", target);
            } else {
                fs::create_directory(target);
            }
            auto before = ReadTree(base_.path());
            if (obstacle == Obstacle::LinkToFullDevice) {
                before.erase(file.path);  // the device reads as nothing
                ExpectRefusedAndUntouched(before, file.writeMessage, file.path, "No space left on device");
            } else {
                ExpectRefusedAndUntouched(before, file.openMessage, file.path, "Is a directory");
            }
            fs::remove(target);
            std::ofstream(target, std::ios::binary) << saved;
        }
    }
}

TEST_F(WorkingBotTest, AFolderThatCannotBeMadeLeavesEveryOldFile) {
    // Each of the bot's script files in turn goes to a subfolder whose name a
    // file already holds.
    std::ofstream(base_.path() / "tester/botfiles/bots/mine") << "not a folder";
    const auto before = ReadTree(base_.path());
    using Redirect = void (*)(BotRecord&);
    const Redirect redirects[] = {
        [](BotRecord& bot) { SetText(bot.main_file, "mine/x_c.c"); },
        [](BotRecord& bot) { SetText(bot.skills[0].weapons.weapon_file, "bots/mine/x_w.c"); },
        [](BotRecord& bot) { SetText(bot.skills[0].items.item_file, "bots/mine/x_i.c"); },
        [](BotRecord& bot) { SetText(bot.skills[0].chat.chat_file, "bots/mine/x_t.c"); },
    };
    const auto unchanged = std::make_unique<BotRecord>(*changed_);
    for (Redirect redirect : redirects) {
        *changed_ = *unchanged;
        redirect(*changed_);
        ExpectRefusedAndUntouched(before, "Source not created, error making a folder", "tester/botfiles/bots/mine",
                                  "Not a directory");
    }
}

TEST_F(GenerationTest, MissingFoldersInsideTheBaseAreMade) {
    TempDir base;
    auto bot = TesterBot();
    SetText(bot->skills[0].items.item_file, "bots/a/deep/x_i.c");
    AppSettings settings = SettingsWithBase((base.path() / "not/there/yet").string());
    settings.UseBotFold = false;
    settings.BuildFold = false;
    ScriptedPrompter prompter;

    ASSERT_TRUE(CreateSource(*bot, settings, prompter)) << ::testing::PrintToString(prompter.MessageTexts());
    EXPECT_TRUE(fs::is_regular_file(base.path() / "not/there/yet/tester_c.c"));
    EXPECT_TRUE(fs::is_regular_file(base.path() / "not/there/yet/bots/a/deep/x_i.c"));
    EXPECT_TRUE(fs::is_regular_file(base.path() / "not/there/tester.bot"));
}

TEST_F(GenerationTest, ReadOnlyFolderGivesTheOpenMessageAndItsReason) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempDir base;
    fs::create_directories(base.path() / "tester/botfiles/bots");
    fs::permissions(base.path() / "tester/botfiles/bots", fs::perms::owner_read | fs::perms::owner_exec);
    auto bot = TesterBot();
    AppSettings settings = SettingsWithBase(base.str());
    ScriptedPrompter prompter;

    EXPECT_FALSE(CreateSource(*bot, settings, prompter));
    ASSERT_EQ(prompter.MessageTexts().size(), 1u);
    EXPECT_TRUE(prompter.MessageTexts()[0].starts_with("Source not created, error opening main file\n"));
    EXPECT_TRUE(prompter.MessageTexts()[0].ends_with(": Permission denied"));
    EXPECT_FALSE(fs::exists(base.path() / "tester/scripts/tester.bot"));
}

}  // namespace
}  // namespace zelk::test
