// zelk-cli against what a hostile or careless world hands it: documents
// built to exhaust the parser, files that are no project files, FIFOs and
// links that lead nowhere, misspelt arguments, two writers at once. Each
// refusal is checked for its exit status and message, and for leaving the
// user's folder exactly as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/bot_json.h"
#include "support/cli_runner.h"
#include "core/bot_commands.h"
#include "core/bot_defaults.h"
#include "core/project_file.h"
#include "platform/file_lock.h"
#include "robustness/folder_snapshot.h"
#include "support/scripted_prompter.h"
#include "support/ended_process.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::unique_ptr<BotRecord> DefaultBot() {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    return bot;
}

// Without a newline find gives npos, and substr then returns the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The folder every case runs in: a project file and its JSON, and the
// hostile files beside them (the settings file a FIFO as well).
void MakeHostileFolder(const fs::path& folder) {
    auto bot = DefaultBot();
    ASSERT_EQ(WriteProjectFile(*bot, (folder / "bot.zlk").string()), ProjectFileResult::Ok);
    const std::string json = cli::BotToJson(*bot).dump(2);
    WriteFileBytes(folder / "bot.json", json);
    WriteFileBytes(folder / "nul.json", json + '\0' + "{\"name\": \"after the NUL\"}");
    WriteFileBytes(folder / "deep.json", std::string(120000, '[') + std::string(120000, ']'));
    std::string keys = "{";
    for (int i = 0; i < 20000; ++i) keys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    WriteFileBytes(folder / "keys.json", keys + "}");
    WriteFileBytes(folder / "dup.json", "{\"name\": \"first\", \"name\": \"second\"}");
    WriteFileBytes(folder / "range.json", "{\"name\": 1E400}");
    WriteFileBytes(folder / "notes.txt", std::string(70000, 'n'));
    // A project file's size, but notes: no text of it ends inside its field.
    std::string notes;
    while (notes.size() < sizeof(BotRecord)) notes += "Remember: the bot's aim needs work on level 4.\n";
    notes.resize(sizeof(BotRecord));
    WriteFileBytes(folder / "notes.zlk", notes);
    WriteFileBytes(folder / "huge.json", std::string(2000000, ' '));
    WriteFileBytes(folder / "bad.json", "{\"name\": \"x\",\n \"funname\": ]}");
    WriteFileBytes(folder / "cut.json", "{\"name\": ");
    WriteFileBytes(folder / "long.json", "{\"name\": 1" + std::string(10000, '9') + "}");
    cli::BotJson quoted = cli::BotToJson(*bot);
    quoted["name"] = "a\"b";
    WriteFileBytes(folder / "quote.json", quoted.dump(2));
    cli::BotJson negative = cli::BotToJson(*bot);
    negative["skills"]["4"]["camper"] = -1;
    WriteFileBytes(folder / "negative.json", negative.dump(2));
    fs::create_directory(folder / "folder.json");
    ASSERT_EQ(::mkfifo((folder / "fifo.zlk").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "fifo.bot").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "zelk.ini").c_str(), 0600), 0);  // generate reads it first
    fs::create_symlink("loop.zlk", folder / "loop.zlk");
}

struct HostileCase {
    const char* label;
    std::vector<std::string> args;  // "@" stands for the case's folder
    int status;
    std::string message;  // how the first line of stderr starts
};

// The arguments with "@" made the folder, for the options that take an
// absolute folder.
std::vector<std::string> InFolder(std::vector<std::string> args, const fs::path& folder) {
    for (std::string& arg : args) {
        if (const std::size_t at = arg.find('@'); at != std::string::npos) arg.replace(at, 1, folder.string());
    }
    return args;
}

constexpr char kBotFolderRefusal[] = "Source not created, the bot folder must be one folder name below the base folder";
constexpr char kNotesRefusal[] = "not a project file (name has no end inside its 20 bytes): notes.zlk";

// GoogleTest finds this by argument-dependent lookup and prints the label for a failed case
// instead of the struct's raw bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.label; }

const HostileCase kCases[] = {
    {"DeepJson", {"import", "deep.json", "-o", "out.zlk"}, 1, "File not loaded, nested deeper than a bot document"},
    {"ManyKeys", {"import", "keys.json", "-o", "out.zlk"}, 1, "File not loaded, more keys than a bot document has"},
    {"NulAfterTheDocument", {"import", "nul.json", "-o", "out.zlk"}, 1, "File not loaded, NUL byte at byte "},
    {"DuplicateKey", {"import", "dup.json", "-o", "out.zlk"}, 1, "File not loaded, duplicate key \"name\""},
    {"NumberOutOfRange",
     {"import", "range.json", "-o", "out.zlk"},
     1,
     "File not loaded, number out of range at line 1, column 10: 1E400: range.json"},
    {"SetOnATextFile",
     {"set", "notes.txt", "skill1.attack_skill=5"},
     1,
     "File not saved, not a project file (70000 bytes, not 68532): notes.txt"},
    // Notes of a project file's size are no bot either.
    {"SetOnNotesOfTheSize",
     {"set", "notes.zlk", "skill1.attack_skill=5"},
     1,
     std::string("File not saved, ") + kNotesRefusal},
    {"ShowNotesOfTheSize", {"show", "notes.zlk"}, 1, std::string("File not loaded, ") + kNotesRefusal},
    {"GenerateNotesOfTheSize",
     {"generate", "notes.zlk", "--base", "@/base/"},
     1,
     std::string("File not loaded, ") + kNotesRefusal},
    {"PackNotesOfTheSize",
     {"pack", "notes.zlk", "-o", "notes.pk3"},
     1,
     std::string("File not loaded, ") + kNotesRefusal},
    // Import reads only a regular file, within a bot document's size.
    {"ImportAFolder",
     {"import", "folder.json", "-o", "out.zlk"},
     1,
     "File not loaded, a folder, not a file: folder.json"},
    {"ImportAFifo",
     {"import", "fifo.bot", "-o", "out.zlk"},
     1,
     "File not loaded, not a regular file (a FIFO, a device or a socket): fifo.bot"},
    {"ImportADevice",
     {"import", "/dev/zero", "-o", "out.zlk"},
     1,
     "File not loaded, not a regular file (a FIFO, a device or a socket): /dev/zero"},
    {"ImportAHugeFile",
     {"import", "huge.json", "-o", "out.zlk"},
     1,
     "File not loaded, larger than such a file can be (2000000 bytes, at most 1048576 bytes): huge.json"},
    {"ImportAMissingFile",
     {"import", "missing.json", "-o", "out.zlk"},
     1,
     "File not loaded, no such file: missing.json"},
    // JSON faults name the file and where, never the parser's own words.
    {"InvalidJson",
     {"import", "bad.json", "-o", "out.zlk"},
     1,
     "File not loaded, not valid JSON at line 2, column 13: bad.json"},
    {"JsonCutShort",
     {"import", "cut.json", "-o", "out.zlk"},
     1,
     "File not loaded, not valid JSON: the document ends early: cut.json"},
    {"TenThousandDigits",
     {"import", "long.json", "-o", "out.zlk"},
     1,
     "File not loaded, number out of range at line 1, column 10: 199999999999999999999999... (10001 characters): "
     "long.json"},
    // What Create source refuses, set and import refuse in its words.
    {"SetADoubleQuote", {"set", "bot.zlk", "name=a\"b"}, 1, "Key \"name\": holds a double quote"},
    {"ImportADoubleQuote", {"import", "quote.json", "-o", "out.zlk"}, 1, "Key \"name\": holds a double quote"},
    {"SetANameWithoutLetters",
     {"set", "bot.zlk", "name=!!!"},
     1,
     "Key \"name\": holds no letter or digit to name the bot's files by"},
    // Kept by cleaning, yet nothing to name files by.
    {"SetANameOfSignsOnly",
     {"set", "bot.zlk", "name=$~_"},
     1,
     "Key \"name\": holds no letter or digit to name the bot's files by"},
    {"SetANegativeValue", {"set", "bot.zlk", "skill4.camper=-1"}, 1, "Key \"skill4.camper\": is negative"},
    {"ImportANegativeValue", {"import", "negative.json", "-o", "out.zlk"}, 1, "Key \"skills.4.camper\": is negative"},
    // The bot folder is one folder name below the base, whatever it holds.
    {"BotFolderTwoUp",
     {"generate", "bot.zlk", "--base", "@/top/base/", "--bot-folder", "../../escaped"},
     1,
     kBotFolderRefusal},
    {"BotFolderParent", {"generate", "bot.zlk", "--base", "@/top/base/", "--bot-folder", ".."}, 1, kBotFolderRefusal},
    {"BotFolderDownAndUp",
     {"generate", "bot.zlk", "--base", "@/top/base/", "--bot-folder", "a/../../x"},
     1,
     kBotFolderRefusal},
    {"BotFolderBackslashes",
     {"generate", "bot.zlk", "--base", "@/top/base/", "--bot-folder", "..\\..\\x"},
     1,
     kBotFolderRefusal},
    {"BotFolderLeadingBackslash",
     {"generate", "bot.zlk", "--base", "@/top/base/", "--bot-folder", "\\..\\x"},
     1,
     kBotFolderRefusal},
    {"BotFolderControlCharacter",
     {"generate", "bot.zlk", "--base", "@/top/base/", "--bot-folder", "a\tb"},
     1,
     kBotFolderRefusal},
    {"BotFolderEmpty",
     {"generate", "bot.zlk", "--base", "@/top/base/", "--bot-folder", ""},
     2,
     "--bot-folder: empty folder name"},
    {"SetOnAFifo", {"set", "fifo.zlk", "name=X"}, 1, "File not loaded, error opening file"},
    {"ShowAFifo", {"show", "fifo.zlk"}, 1, "File not loaded, error opening file"},
    {"GenerateAFifo", {"generate", "fifo.zlk"}, 1, "File not loaded, error opening file"},
    {"ReadAFifo", {"read", "fifo.bot", "-o", "out.zlk"}, 1, "Source not read, error opening .bot file"},
    {"NewToAFifo", {"new", "-o", "fifo.zlk"}, 1, "File not saved, error opening file"},
    {"ImportToAFifo", {"import", "bot.json", "-o", "fifo.zlk"}, 1, "File not saved, error opening file"},
    {"NewToALinkToItself", {"new", "-o", "loop.zlk"}, 1, "File not saved, error opening file"},
    {"SetKeyWithADash", {"set", "bot.zlk", "-name=x"}, 2, "zelk-cli: Unknown option: -name=x"},
    {"NewToAnEmptyName", {"new", "-o", ""}, 2, "zelk-cli: --output: empty file name"},
    {"ImportToAnEmptyName", {"import", "bot.json", "-o", ""}, 2, "zelk-cli: --output: empty file name"},
};

class HostileInputTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInputTest, IsRefusedWithItsMessageAndLeavesTheFolderAlone) {
    const HostileCase& c = GetParam();
    TempDir dir;
    MakeHostileFolder(dir.path());
    const auto before = TreeSnapshot(dir.path());
    const CliResult result = RunCli(dir.path(), InFolder(c.args, dir.path()));
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(FirstLine(result.err).starts_with(c.message)) << result.err;
    EXPECT_EQ(TreeSnapshot(dir.path()), before);
}

// The label becomes part of the test's name, so labels must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cli, HostileInputTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HostileInput, TheEditorStartsWithTheDefaultsWhenItsProjectIsAFifo) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.zlk").c_str(), 0600), 0);
    auto bot = std::make_unique<BotRecord>();
    LoadStartupBot(*bot, dir.str(), dir.file("fifo.zlk"));  // returns at once
    // The whole record is compared byte for byte, so a single field that strayed from the defaults
    // fails the test.
    EXPECT_EQ(0, std::memcmp(bot.get(), DefaultBot().get(), sizeof(BotRecord)));
}

TEST(HostileInput, TemporaryFileOfAKilledWriterIsRemovedWhenItsTargetIsWrittenAgain) {
    TempDir dir;
    ASSERT_EQ(WriteProjectFile(*DefaultBot(), dir.file("bot.zlk")), ProjectFileResult::Ok);
    const std::string stale = "bot.zlk.zelk-tmp-" + std::to_string(EndedProcess()) + "-Ab12Cd";
    WriteFileBytes(dir.path() / stale, "half a bot");
    const CliResult result = RunCli(dir.path(), {"set", "bot.zlk", "name=Again"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(FolderSnapshot(dir.path()).count(stale), 0u);
    EXPECT_EQ(FolderSnapshot(dir.path()).size(), 1u);
}

// Twelve set runs at once, each on a field of its own: every update is in
// the file afterwards.
TEST(HostileInput, ConcurrentSetsLoseNoUpdate) {
    TempDir dir;
    ASSERT_EQ(WriteProjectFile(*DefaultBot(), dir.file("bot.zlk")), ProjectFileResult::Ok);
    const char* const levels[] = {"1", "4", "5"};
    constexpr int kPerLevel = 4;
    std::vector<CliResult> results(std::size(levels) * kPerLevel);
    std::vector<std::thread> writers;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string key =
            std::string("skill") + levels[i / kPerLevel] + ".chat.game_enter." + std::to_string(i % kPerLevel + 1);
        writers.emplace_back([&, i, key] {
            results[i] = RunCli(dir.path(), {"set", "bot.zlk", key + "=writer " + std::to_string(i)});
        });
    }
    for (std::thread& writer : writers) writer.join();

    auto bot = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadProjectFile(*bot, dir.file("bot.zlk")), ProjectFileResult::Ok);
    const cli::BotJson json = cli::BotToJson(*bot);
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].status, 0) << results[i].err;
        EXPECT_EQ(results[i].out, "File saved:\nbot.zlk\n");
        EXPECT_EQ(json["skills"][levels[i / kPerLevel]]["chat"]["game_enter"][i % kPerLevel],
                  "writer " + std::to_string(i));
    }
    EXPECT_EQ(FolderSnapshot(dir.path()).size(), 1u);  // no temporary file left
}

// Every command that writes a project file waits for another program's
// lock on it, and gives up after a few seconds.
class LockedFileTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(LockedFileTest, WriterGivesUpWhileAnotherProgramKeepsTheFile) {
    TempDir dir;
    auto bot = DefaultBot();
    ASSERT_EQ(WriteProjectFile(*bot, dir.file("bot.zlk")), ProjectFileResult::Ok);
    WriteFileBytes(dir.path() / "bot.json", cli::BotToJson(*bot).dump(2));
    const auto before = FolderSnapshot(dir.path());
    const FileLock held(dir.file("bot.zlk"));
    ASSERT_TRUE(held.Obtained());
    const CliResult result = RunCli(dir.path(), GetParam());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string(kProjectFileBusyMessage) + "\n");
    EXPECT_EQ(FolderSnapshot(dir.path()), before);
}

// The command word names the case, so two cases with the same command would clash.
INSTANTIATE_TEST_SUITE_P(Cli, LockedFileTest,
                         testing::Values(std::vector<std::string>{"set", "bot.zlk", "name=Late"},
                                         std::vector<std::string>{"new", "-o", "bot.zlk"},
                                         std::vector<std::string>{"import", "bot.json", "-o", "bot.zlk"}),
                         [](const auto& info) { return info.param.front(); });

TEST(HostileInput, SaveBotWaitsForAnotherProgramThenGivesUp) {
    TempDir dir;
    const std::string path = dir.file("bot.zlk");
    ASSERT_EQ(WriteProjectFile(*DefaultBot(), path), ProjectFileResult::Ok);
    const auto before = FolderSnapshot(dir.path());
    auto bot = DefaultBot();
    bot->name[0] = 'Z';
    AppSettings settings{};
    ScriptedPrompter prompter;
    {
        const FileLock held(path);
        prompter.fileAnswers.push_back(path);
        EXPECT_FALSE(SaveBot(*bot, settings, prompter));
        EXPECT_EQ(prompter.MessageTexts(), std::vector<std::string>{kProjectFileBusyMessage});
        EXPECT_EQ(FolderSnapshot(dir.path()), before);
    }
    std::optional<FileLock> held(std::in_place, path);
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        held.reset();
    });
    prompter.fileAnswers.push_back(path);
    EXPECT_TRUE(SaveBot(*bot, settings, prompter));
    release.join();
    auto saved = std::make_unique<BotRecord>();
    ASSERT_EQ(ReadProjectFile(*saved, path), ProjectFileResult::Ok);
    EXPECT_EQ(saved->name[0], 'Z');
}

}  // namespace
}  // namespace zelk::test
