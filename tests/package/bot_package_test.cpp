// A bot's package: the files Create source writes under the game's layout,
// byte for byte, whatever the folder settings say; Create source's refusals;
// no temporary folder left behind; an old archive kept when the write fails.
#include "package/bot_package.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/bot_defaults.h"
#include "generate/create_source.h"
#include "support/bot_builders.h"
#include "support/golden_tree.h"
#include "package/export_package.h"
#include "package/game_layout.h"
#include "package/package_env.h"
#include "package/zip_contents.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// The temporary folders of the code under test go to a folder of the test's
// own (TMPDIR), so that what they leave behind can be seen.
class BotPackageTest : public GenerationTest {
protected:
    // The folder has to exist before TMPDIR names it, because temporary folders are made inside it
    // and it is not created on demand.
    void SetUp() override {
        GenerationTest::SetUp();
        fs::create_directory(TempFolder());
        environment_.Set("TMPDIR", TempFolder().string());
    }

    // Lies inside work_, so a listing of an otherwise untouched work folder still shows the single
    // name "tmp".
    fs::path TempFolder() const { return work_.path() / "tmp"; }
    fs::path Work(const std::string& name) const { return work_.path() / name; }

    // Declared before environment_, so it is destroyed after it and the folder outlives the
    // environment changes that point into it.
    TempDir work_;
    ScopedEnvironment environment_;
};

// The folder settings the user has for Create source play no part.
struct FolderSettings {
    const char* label;
    bool perSkill;
    bool buildFold;
    bool useBotFold;
    // Stored exactly as written, without an added separator, so the empty text really tests an
    // empty BaseDir.
    const char* baseDir;
};

// The rows vary the folder settings while the expected package depends on perSkill alone. The last
// base has ".c" inside a folder name, which must not be mistaken for the end of a script file
// name.
const FolderSettings kFolderSettings[] = {
    {"one set, game layout", false, true, false, "/games/vorn/base/"},
    {"per level, own folder, no layout", true, false, true, "/games/vorn/base/"},
    {"one set, no base folder", false, false, false, ""},
    {"per level, base with .c", true, true, true, "/games/vorn.cfg/"},
};

// Generates the files directly under the game's layout as the reference, then exports with the
// user's settings and compares the unpacked archive with that reference.
TEST_F(BotPackageTest, ArchiveHoldsExactlyTheGeneratedFilesUnderTheGameLayout) {
    const auto bot = FixtureBot();
    int run = 0;
    for (const FolderSettings& c : kFolderSettings) {
        SCOPED_TRACE(c.label);
        // A new base folder for each run keeps the files of an earlier row out of the reference.
        const fs::path base = Work("base" + std::to_string(++run));
        const Files generated = GeneratedWithGameLayout(*bot, c.perSkill, base);
        // Makes sure the reference holds the entry file and the main file, since two empty sets
        // would also compare equal.
        ASSERT_TRUE(generated.contains("scripts/sgtrock.bot"));
        ASSERT_TRUE(generated.contains("botfiles/bots/sgtrock_c.c"));

        AppSettings settings = SettingsWithBase("");
        SetText(settings.BaseDir, c.baseDir);
        settings.TabSkill = c.perSkill;
        settings.BuildFold = c.buildFold;
        settings.UseBotFold = c.useBotFold;
        // The rows share one archive name, so later runs replace an existing package. Because
        // perSkill changes from row to row, contents left from the run before would fail the
        // comparison.
        const fs::path archive = Work("sgtrock.pk3");
        ScriptedPrompter prompter;
        ASSERT_TRUE(ExportPackage(*bot, settings, archive.string(), prompter))
            << testing::PrintToString(prompter.MessageTexts());

        // Paths and bytes are compared together, so a missing, additional or altered file fails.
        EXPECT_EQ(FilesOf(ReadZip(ReadFileBytes(archive))), generated);
        EXPECT_TRUE(NamesIn(TempFolder()).empty());
    }
}

TEST_F(BotPackageTest, PerLevelFilesFollowTabSkill) {
    const auto bot = FixtureBot();
    AppSettings settings = SettingsWithBase("/games/vorn/base");
    for (bool perSkill : {false, true}) {
        settings.TabSkill = perSkill;
        const BotPackageEntries collected = CollectBotEntries(*bot, settings);
        ASSERT_TRUE(collected.refusal.empty()) << collected.refusal.front();
        std::vector<std::string> paths;
        for (const PackageEntry& entry : collected.entries) paths.push_back(entry.path);
        const bool hasLevelFile = std::find(paths.begin(), paths.end(), "botfiles/bots/sgtrock_t4.c") != paths.end();
        EXPECT_EQ(hasLevelFile, perSkill) << testing::PrintToString(paths);
    }
}

TEST_F(BotPackageTest, SuccessMessageNamesTheFileTheContentsAndWhereItGoes) {
    const auto bot = TesterBot();
    const fs::path archive = Work("tester.pk3");
    ScriptedPrompter prompter;
    ASSERT_TRUE(ExportPackage(*bot, SettingsWithBase("/games/vorn/base"), archive.string(), prompter));
    EXPECT_EQ(prompter.MessageTexts(),
              std::vector<std::string>{"Package created:\n" + archive.string() +
                                       "\nPackage contents: botfiles/bots/tester_c.c, botfiles/bots/tester_i.c, "
                                       "botfiles/bots/tester_t.c, botfiles/bots/tester_w.c, scripts/tester.bot; "
                                       "put the package in the game's base folder"});
}

// The fixture's fixed date keeps the date lines equal between runs. The two archives have
// different names, so neither the time of the run nor the archive's own name may enter the bytes.
TEST_F(BotPackageTest, TwoRunsGiveTheSameArchive) {
    const auto bot = FixtureBot();
    AppSettings settings = SettingsWithBase("");
    settings.TabSkill = true;
    ScriptedPrompter prompter;
    ASSERT_TRUE(ExportPackage(*bot, settings, Work("first.pk3").string(), prompter));
    ASSERT_TRUE(ExportPackage(*bot, settings, Work("second.pk3").string(), prompter));
    EXPECT_EQ(ReadFileBytes(Work("first.pk3")), ReadFileBytes(Work("second.pk3")));
}

// No message is listed, because the test takes the expected text from Create source itself.
struct Refusal {
    const char* what;
    std::function<void(BotRecord&)> change;
};

const Refusal kCreateSourceRefusals[] = {
    {"quote in the name", [](BotRecord& bot) { SetText(bot.name, "Sgt \"Rock\""); }},
    {"negative skill", [](BotRecord& bot) { bot.skills[1].attack_skill = -1; }},
    {"no gender", [](BotRecord& bot) { bot.gender[0] = '\0'; }},
    {"no main file", [](BotRecord& bot) { bot.main_file[0] = '\0'; }},
};

// The same reasons as Create source, said of the package.
TEST_F(BotPackageTest, RefusedBotGivesCreateSourceMessagesAndWritesNothing) {
    for (const Refusal& c : kCreateSourceRefusals) {
        SCOPED_TRACE(c.what);
        auto bot = TesterBot();
        c.change(*bot);
        const fs::path base = Work("base");
        fs::create_directory(base);
        AppSettings settings = SettingsWithBase(base.string());
        ScriptedPrompter createSource;
        ASSERT_FALSE(CreateSource(*bot, settings, createSource));
        fs::remove_all(base);

        const fs::path archive = Work("tester.pk3");
        ScriptedPrompter prompter;
        EXPECT_FALSE(ExportPackage(*bot, settings, archive.string(), prompter));
        std::vector<std::string> expected = createSource.MessageTexts();
        for (std::string& text : expected) {
            if (text.starts_with("Source not created, ")) text.replace(0, 6, "Package");
        }
        EXPECT_EQ(prompter.MessageTexts(), expected);
        EXPECT_FALSE(fs::exists(archive));
        EXPECT_TRUE(NamesIn(TempFolder()).empty());
    }
}

// A name with a ".." component could lead out of the private base folder (the
// file would be written elsewhere and be missing from the package): Create
// source's check refuses it before anything is written.
TEST_F(BotPackageTest, FileNameLeadingOutOfTheBaseIsRefused) {
    const char* names[] = {"../escaped.c", "bots/../../x.c", "..\\escaped.c"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto bot = TesterBot();
        SetText(bot->skills[0].items.item_file, name);
        const fs::path archive = Work("tester.pk3");
        ScriptedPrompter prompter;
        EXPECT_FALSE(ExportPackage(*bot, SettingsWithBase(""), archive.string(), prompter));
        EXPECT_EQ(
            prompter.MessageTexts(),
            std::vector<std::string>{"Package not created, Item Weights File of skill 1 names a parent folder (..)"});
        EXPECT_FALSE(fs::exists(archive));
        EXPECT_EQ(NamesIn(work_.path()), std::vector<std::string>{"tmp"});
        EXPECT_TRUE(NamesIn(TempFolder()).empty());
    }
}

// The package is built from the generated bytes in memory: it needs no
// temporary folder, and leaves none.
TEST_F(BotPackageTest, NoTemporaryFolderIsNeeded) {
    environment_.Set("TMPDIR", (work_.path() / "missing").string());
    const fs::path archive = Work("tester.pk3");
    ScriptedPrompter prompter;
    EXPECT_TRUE(ExportPackage(*TesterBot(), SettingsWithBase(""), archive.string(), prompter));
    EXPECT_TRUE(fs::is_regular_file(archive));
    EXPECT_FALSE(fs::exists(work_.path() / "missing"));
}

// A name Create source writes but no archive entry may carry.
TEST_F(BotPackageTest, FileNameAnArchiveCannotHoldIsNamed) {
    auto bot = TesterBot();
    SetText(bot->skills[0].items.item_file, "bots/tab\there.c");
    const fs::path archive = Work("tester.pk3");
    ScriptedPrompter prompter;
    EXPECT_FALSE(ExportPackage(*bot, SettingsWithBase(""), archive.string(), prompter));
    EXPECT_EQ(prompter.MessageTexts(),
              std::vector<std::string>{
                  "Package not created, the file name botfiles/bots/tab\there.c cannot be stored in a package"});
    EXPECT_FALSE(fs::exists(archive));
    EXPECT_TRUE(NamesIn(TempFolder()).empty());
}

// The archive write fails part way through, as on a full disk: the files
// the write makes are limited to the size of the largest generated file,
// which the generation needs and the archive exceeds.
TEST_F(BotPackageTest, FailedWriteLeavesTheOldArchive) {
    const auto bot = FixtureBot();
    AppSettings settings = SettingsWithBase("");
    settings.TabSkill = true;
    const BotPackageEntries collected = CollectBotEntries(*bot, settings);
    ASSERT_TRUE(collected.refusal.empty());
    std::size_t largest = 0;
    for (const PackageEntry& entry : collected.entries) largest = std::max(largest, entry.bytes.size());
    ScriptedPrompter prompter;
    ASSERT_TRUE(ExportPackage(*bot, settings, Work("probe.pk3").string(), prompter));
    ASSERT_GT(fs::file_size(Work("probe.pk3")), largest);

    const fs::path archive = Work("sgtrock.pk3");
    WriteFileBytes(archive, "the old archive");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = largest;
    setrlimit(RLIMIT_FSIZE, &small);
    prompter.messages.clear();
    const bool written = ExportPackage(*bot, settings, archive.string(), prompter);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{"Package not created, error writing file:\n" +
                                                                archive.string() + ": File too large"});
    EXPECT_EQ(ReadFileBytes(archive), "the old archive");
    std::vector<std::string> names = NamesIn(work_.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"probe.pk3", "sgtrock.pk3", "tmp"}));
    EXPECT_TRUE(NamesIn(TempFolder()).empty());
}

TEST_F(BotPackageTest, DialogSuggestsTheCleanedNameAndCancelWritesNothing) {
    auto bot = TesterBot();
    SetText(bot->name, "Mr. Bot-9");
    ScriptedPrompter prompter;
    // An empty answer stands for the user cancelling the save dialog.
    prompter.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(ExportPackageCommand(*bot, SettingsWithBase(""), prompter));
    ASSERT_EQ(prompter.saveDialogs.size(), 1u);
    // The name is cleaned as for the bot's files: "Mr. Bot-9" loses its dot, space and hyphen and
    // becomes lower case.
    EXPECT_EQ(prompter.saveDialogs[0].suggestedName, "mrbot9.pk3");
    EXPECT_EQ(prompter.saveDialogs[0].defaultSuffix, "pk3");
    EXPECT_NE(prompter.saveDialogs[0].filter.find("*.pk3"), std::string::npos);
    EXPECT_TRUE(prompter.saveDialogs[0].askBeforeOverwrite);
    // Cancelling is no error, so the command returns false without showing a message.
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(NamesIn(work_.path()), std::vector<std::string>{"tmp"});
}

}  // namespace
}  // namespace zelk::test
