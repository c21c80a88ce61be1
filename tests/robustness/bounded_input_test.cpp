// Inputs far beyond what they can hold when they are what they claim to be:
// a settings file of megabytes, a chat file of thousands of responses. The
// settings file is not read at all above its bound; the report of what a
// read left out is as long as the editor shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "core/bot_defaults.h"
#include "core/field_text.h"
#include "core/project_file.h"
#include "settings/settings_file.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

void WriteTester(const fs::path& path) {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    // Each fits its field.
    static_cast<void>(StoreFieldText(bot->name, "Tester"));
    static_cast<void>(StoreFieldText(bot->main_file, "tester_c.c"));
    static_cast<void>(StoreFieldText(bot->skills[0].chat.chat_lines[0][0], "hello"));
    ASSERT_EQ(WriteProjectFile(*bot, path.string()), ProjectFileResult::Ok);
}

struct SettingsCase {
    const char* label;
    std::string ini;
    bool refused;           // the settings file is named on stderr, the defaults are used
    const char* entryFile;  // where the bot entry file lands below the base
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.label; }

// "UseBotFold = false" puts the files straight into the base, the default
// below the bot's own folder.
const SettingsCase kSettingsCases[] = {
    {"LineFeedsAboveTheBound", "UseBotFold = false\r\n" + std::string(2 << 20, '\n'), true,
     "tester/scripts/tester.bot"},
    {"OneByteAboveTheBound", std::string(kMaxSettingsFileSize - 19, '\n') + "UseBotFold = false\r\n", true,
     "tester/scripts/tester.bot"},
    {"KeyAtTheEndOfAFileAtTheBound", std::string(kMaxSettingsFileSize - 20, '\n') + "UseBotFold = false\r\n", false,
     "scripts/tester.bot"},
};

class SettingsBoundTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsBoundTest, GenerateReadsASettingsFileOnlyWithinItsBound) {
    TempDir dir;
    WriteTester(dir.path() / "tester.zlk");
    WriteFileBytes(dir.path() / "zelk.ini", GetParam().ini);
    const std::string base = dir.file("base") + "/";
    const CliResult result = RunCli(dir.path(), {"generate", "tester.zlk", "--base", base});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string named = SettingsFileMessage(dir.file("zelk.ini")) + "\n";
    EXPECT_EQ(result.err, GetParam().refused ? named : std::string());
    EXPECT_TRUE(fs::is_regular_file(base + GetParam().entryFile));
    EXPECT_EQ(ReadFileBytes(dir.path() / "zelk.ini"), GetParam().ini);  // never written
}

INSTANTIATE_TEST_SUITE_P(Cli, SettingsBoundTest, testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.label); });

std::string FirstLines(const std::string& text, int count) {
    std::size_t end = 0;
    for (int i = 0; i < count && end != std::string::npos; ++i) end = text.find('\n', end + (i > 0));
    return text.substr(0, end);
}

// A chat situation with 3000 responses more than the bot holds: the report
// lists the first ten and counts the rest; --verbose lists them all.
TEST(ReadReport, ListsWhatWasLeftOutAsTheEditorDoes) {
    TempDir dir;
    WriteTester(dir.path() / "tester.zlk");
    const std::string base = dir.file("base") + "/";
    ASSERT_EQ(RunCli(dir.path(), {"generate", "tester.zlk", "--base", base}).status, 0);
    const fs::path chat = fs::path(base) / "tester/botfiles/bots/tester_t.c";
    std::string text = ReadFileBytes(chat);
    std::string extra;
    for (int i = 0; i < 3000; ++i) extra += "\t\t\"extra " + std::to_string(i) + "\";\r\n";
    const std::string first = "\t\t\"hello\";\r\n";
    ASSERT_NE(text.find(first), std::string::npos);
    text.insert(text.find(first) + first.size(), extra);
    WriteFileBytes(chat, text);

    const std::vector<std::string> read = {"read", base + "tester/scripts/tester.bot", "-o", "back.zlk"};
    std::vector<std::string> verbose = read;
    verbose.push_back("--verbose");
    const CliResult all = RunCli(dir.path(), verbose);
    ASSERT_EQ(all.status, 0) << FirstLines(all.err, 3);
    const CliResult shown = RunCli(dir.path(), read);
    ASSERT_EQ(shown.status, 0);
    // The heading and 2991 lines (responses 11 to 3001).
    EXPECT_EQ(std::count(all.err.begin(), all.err.end(), '\n'), 2992);
    EXPECT_EQ(shown.err, FirstLines(all.err, 11) + "\nand 2981 more\n");
}

}  // namespace
}  // namespace zelk::test
