// Create source: where the files go for each combination of the folder
// settings, and what stops it before anything is written.
#include <gtest/gtest.h>

#include <set>

#include "generate/create_source.h"
#include "support/bot_builders.h"
#include "support/golden_tree.h"
#include "platform/console_prompter.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// Keeps the paths relative to the folder and drops the contents. Empty folders do not appear, so
// an empty result means that no file was written, not that no folder was made.
std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& [name, bytes] : ReadTree(folder)) names.insert(name);
    return names;
}

struct FolderCase {
    const char* what;
    bool useBotFold;
    bool buildFold;
    const char* botFold;
    bool tabSkill;
    const char* precreated;       // a folder the writers need but do not make, or ""
    std::set<std::string> files;  // below the temporary folder; BaseDir is its "base"
    const char* shownFolder;      // the folder the success message names
};

const FolderCase kFolderCases[] = {
    {"bot folder and game folders",
     true,
     true,
     "EMPTY",
     false,
     "",
     {"base/tester/botfiles/bots/tester_c.c", "base/tester/botfiles/bots/tester_w.c",
      "base/tester/botfiles/bots/tester_i.c", "base/tester/botfiles/bots/tester_t.c", "base/tester/scripts/tester.bot"},
     "base/tester/"},
    {"game folders only",
     false,
     true,
     "EMPTY",
     false,
     "",
     {"base/botfiles/bots/tester_c.c", "base/botfiles/bots/tester_w.c", "base/botfiles/bots/tester_i.c",
      "base/botfiles/bots/tester_t.c", "base/scripts/tester.bot"},
     "base/"},
    {"bot folder only",
     true,
     false,
     "EMPTY",
     false,
     "base/tester/bots",
     {"base/tester/tester_c.c", "base/tester/bots/tester_w.c", "base/tester/bots/tester_i.c",
      "base/tester/bots/tester_t.c", "base/tester.bot"},
     "base/"},
    {"neither",
     false,
     false,
     "EMPTY",
     false,
     "base/bots",
     {"base/tester_c.c", "base/bots/tester_w.c", "base/bots/tester_i.c", "base/bots/tester_t.c", "tester.bot"},
     ""},
    {"chosen bot folder",
     true,
     true,
     "mine",
     false,
     "",
     {"base/mine/botfiles/bots/tester_c.c", "base/mine/botfiles/bots/tester_w.c", "base/mine/botfiles/bots/tester_i.c",
      "base/mine/botfiles/bots/tester_t.c", "base/mine/scripts/tester.bot"},
     "base/mine/"},
    {"empty bot folder is none",
     true,
     true,
     "",
     false,
     "",
     {"base/botfiles/bots/tester_c.c", "base/botfiles/bots/tester_w.c", "base/botfiles/bots/tester_i.c",
      "base/botfiles/bots/tester_t.c", "base/scripts/tester.bot"},
     "base/"},
    {"per skill level",
     true,
     true,
     "EMPTY",
     true,
     "",
     {"base/tester/botfiles/bots/tester_c.c", "base/tester/botfiles/bots/tester_w1.c",
      "base/tester/botfiles/bots/tester_i1.c", "base/tester/botfiles/bots/tester_t1.c",
      "base/tester/botfiles/bots/tester_w4.c", "base/tester/botfiles/bots/tester_i4.c",
      "base/tester/botfiles/bots/tester_t4.c", "base/tester/botfiles/bots/tester_w5.c",
      "base/tester/botfiles/bots/tester_i5.c", "base/tester/botfiles/bots/tester_t5.c",
      "base/tester/scripts/tester.bot"},
     "base/tester/"},
};

TEST_F(GenerationTest, FolderSettingsDecideWhereTheFilesGo) {
    for (const FolderCase& c : kFolderCases) {
        SCOPED_TRACE(c.what);
        TempDir temp;
        // Creates the missing parents too, so "base/bots" also provides the base folder. The other
        // cases begin with no base at all, which the generation has to make.
        if (*c.precreated != '\0') fs::create_directories(temp.path() / c.precreated);
        auto bot = TesterBot();
        AppSettings settings = SettingsWithBase(temp.file("base"));
        // Set after SettingsWithBase, whose own choices for these fields would otherwise stand.
        settings.UseBotFold = c.useBotFold;
        settings.BuildFold = c.buildFold;
        settings.TabSkill = c.tabSkill;
        SetText(settings.BotFold, c.botFold);
        ScriptedPrompter prompter;

        EXPECT_TRUE(CreateSource(*bot, settings, prompter));
        // Equality of the sets also catches a file written in addition to the right ones, for
        // instance in two places at once.
        EXPECT_EQ(FileNames(temp.path()), c.files);
        // The first message tells of the success, the second is the note about the model. The
        // ASSERT guards the index on the next line.
        ASSERT_EQ(prompter.messages.size(), 2u);
        EXPECT_EQ(prompter.messages[0].text, "Sourced created succesfully in\n" + temp.str() + "/" + c.shownFolder);
    }
}

// A message box shows record text: the folder's UTF-8 name is decoded, while
// the console prints its bytes as they are.
TEST_F(GenerationTest, TheFolderIsShownReadably) {
    TempDir temp;
    auto bot = TesterBot();
    // The two bytes c3 b6 are one letter in UTF-8. The message box text must hold it as the single
    // byte f6, the console text as the same two bytes.
    AppSettings settings = SettingsWithBase(temp.file("b\xc3\xb6ts"));
    settings.UseBotFold = false;
    ScriptedPrompter prompter;
    ASSERT_TRUE(CreateSource(*bot, settings, prompter));
    EXPECT_EQ(prompter.messages.at(0).text, "Sourced created succesfully in\n" + temp.str() + "/b\xf6ts/");

    ConsolePrompter console;
    // Runs over the files of the first call, so this also needs existing files and folders to be
    // no obstacle.
    ASSERT_TRUE(CreateSource(*bot, settings, console));
    EXPECT_EQ(console.Messages().at(0), "Sourced created succesfully in\n" + temp.str() + "/b\xc3\xb6ts/");
}

TEST_F(GenerationTest, ModelMessageNamesTheModel) {
    TempDir temp;
    auto bot = TesterBot();
    // Differs from the "tester" in the file names, so a message built from those instead of the
    // model field would fail.
    SetText(bot->model, "sarge");
    AppSettings settings = SettingsWithBase(temp.str());
    ScriptedPrompter prompter;
    ASSERT_TRUE(CreateSource(*bot, settings, prompter));
    EXPECT_EQ(prompter.MessageTexts().at(1),
              "If your model files are NOT named:\tsarge\nthen make sure you change the name of the model in the .bot "
              "file");
}

// The base folder is used as the user chose it: a ".c" inside a folder name
// (x.cbase, .config) stays, and the setting is not changed.
TEST_F(GenerationTest, BaseFolderIsUsedAsChosen) {
    for (const char* base : {"my.cfg", "x.cbase", ".config/game", "bots.c"}) {
        SCOPED_TRACE(base);
        TempDir temp;
        auto bot = TesterBot();
        AppSettings settings = SettingsWithBase(temp.file(base));
        ScriptedPrompter prompter;
        ASSERT_TRUE(CreateSource(*bot, settings, prompter));
        EXPECT_EQ(std::string(settings.BaseDir), temp.file(base) + "/");
        EXPECT_TRUE(fs::exists(temp.path() / base / "tester/scripts/tester.bot"));
        EXPECT_EQ(ReadTree(temp.path()).size(), 5u) << "nothing outside the chosen folder";
    }
}

// A bot folder is one folder name below the base: what would climb out of
// it or go deeper is refused before anything is written.
TEST_F(GenerationTest, BotFolderThatIsNotOneFolderNameIsRefused) {
    for (const char* botFolder :
         {"..", ".", "../../escaped", "a/../../x", "..\\..\\x", "\\..\\x", "a/b", "tab\there"}) {
        SCOPED_TRACE(botFolder);
        TempDir temp;
        AppSettings settings = SettingsWithBase((temp.path() / "top/base").string());
        SetText(settings.BotFold, botFolder);
        ScriptedPrompter prompter;
        EXPECT_FALSE(CreateSource(*TesterBot(), settings, prompter));
        EXPECT_EQ(prompter.MessageTexts(),
                  std::vector<std::string>{"Source not created, the bot folder must be one folder name below the base "
                                           "folder (Base Model Dir setting, or --bot-folder): \"" +
                                           std::string(botFolder) + "\""});
        EXPECT_TRUE(ReadTree(temp.path()).empty());
    }
    // Without UseBotFold the bot folder is not used, whatever it holds.
    TempDir temp;
    AppSettings settings = SettingsWithBase(temp.str());
    SetText(settings.BotFold, "../x");
    settings.UseBotFold = false;
    ScriptedPrompter prompter;
    EXPECT_TRUE(CreateSource(*TesterBot(), settings, prompter));
}

// A case spoils either the base folder or the bot. The change is null where the bot stays valid,
// and a lambda can serve as the change only if it captures nothing.
struct RefusalCase {
    const char* what;
    const char* baseDir;  // "@" is the temporary folder
    void (*change)(BotRecord&);
    const char* message;
};

// The case without name and gender fixes the order of the checks: the name comes first, and only
// that one message is shown. A base folder has to be an absolute path with more than the root in
// it.
const RefusalCase kRefusals[] = {
    {"empty base folder", "", nullptr, "No directory given for source generation (Base Model Dir setting)"},
    {"bare root", "/", nullptr, "No directory given for source generation (Base Model Dir setting)"},
    {"relative base folder", "games/base/", nullptr,
     "No directory given for source generation (Base Model Dir setting)"},
    {"no name", "@", [](BotRecord& bot) { bot.name[0] = '\0'; }, "You need a name for this Bot"},
    {"no name, no gender", "@", [](BotRecord& bot) { bot.name[0] = bot.gender[0] = '\0'; },
     "You need a name for this Bot"},
    {"no gender", "@", [](BotRecord& bot) { bot.gender[0] = '\0'; }, "You need a gender for this Bot"},
    {"no main file", "@", [](BotRecord& bot) { bot.main_file[0] = '\0'; },
     "You need a main file for this Bot (Main info file button)"},
};

TEST_F(GenerationTest, RefusalsWriteNoFile) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.what);
        TempDir temp;
        // The current folder belongs to the whole process, so it is restored before the temporary
        // folder goes away and before the next case. Nothing in between may leave the test early,
        // which is why the call below uses EXPECT and not ASSERT.
        const fs::path cwd = fs::current_path();
        fs::current_path(temp.path());  // a relative base folder would land here
        auto bot = TesterBot();
        if (c.change != nullptr) c.change(*bot);
        // Filled by hand, because the base folder has to arrive exactly as the case spells it,
        // empty or relative.
        AppSettings settings{};
        SetSettingsDefaults(settings);
        SetText(settings.BaseDir, std::string(c.baseDir) == "@" ? temp.str() + "/" : c.baseDir);
        ScriptedPrompter prompter;

        EXPECT_FALSE(CreateSource(*bot, settings, prompter));
        fs::current_path(cwd);
        // Compares the whole list, so a second message after the refusal would fail too.
        EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(FileNames(temp.path()).empty());
    }
}

// Longer than the 127 characters of the original path buffer: base folder,
// bot folder and file names at their field widths.
TEST_F(GenerationTest, LongestFoldersAndNamesWork) {
    TempDir temp;
    // The path with its slash and the b's comes to kBaseDirSize - 2 characters. The closing slash
    // makes it kBaseDirSize - 1, which leaves one for the terminator. The temporary folder's own
    // path must be shorter than kBaseDirSize - 3, or the unsigned subtraction wraps around.
    const std::string base = temp.str() + "/" + std::string(kBaseDirSize - 3 - temp.str().size(), 'b');
    auto bot = TesterBot();
    // Five characters for "bots/", kFileFieldSize - 8 for the name and two for ".c" make
    // kFileFieldSize - 1, the most the field can hold with its terminator.
    SetText(bot->skills[1].items.item_file, "bots/" + std::string(kFileFieldSize - 8, 'i') + ".c");
    AppSettings settings = SettingsWithBase(base);
    // Checks the premise of the test: if the helper stopped adding the slash, the path would no
    // longer be the longest one.
    ASSERT_EQ(std::string(settings.BaseDir).size(), kBaseDirSize - 1u);
    SetText(settings.BotFold, std::string(kBotFoldSize - 1, 'f'));
    // Needed so that the second skill block gets an item file of its own, under the long name set
    // above.
    settings.TabSkill = true;
    ScriptedPrompter prompter;

    ASSERT_TRUE(CreateSource(*bot, settings, prompter)) << prompter.MessageTexts().at(0);
    const fs::path items = fs::path(base) / std::string(kBotFoldSize - 1, 'f') / "botfiles/bots" /
                           (std::string(kFileFieldSize - 8, 'i') + ".c");
    EXPECT_GT(items.string().size(), 127u);
    EXPECT_TRUE(fs::exists(items));
    // The main file, the .bot file and three files for each of the three levels. A name cut short
    // so that two files fell together would lower the count.
    EXPECT_EQ(FileNames(temp.path()).size(), 11u);
}

}  // namespace
}  // namespace zelk::test
