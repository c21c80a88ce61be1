// Round trips through zelk-cli as a user would make them: import a bot,
// generate its game files (per level and one set for all levels), read
// them back, and compare what comes back with what the reader can restore
// of the bot that went in.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "cli/latin1.h"
#include "robustness/limits_bot.h"
#include "robustness/read_back_rules.h"
#include "support/temp_dir.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ExampleBot() { return json::parse(ReadFileBytes(fs::path(ZELK_SOURCE_DIR) / "examples/ravager.json")); }

json LimitsOfTheExample() { return LimitsBot(ExampleBot()); }

// Without a model the bot entry file names the cleaned name instead; without
// a fun name it has no funname line.
json ExampleWithoutModelOrFunName() {
    json bot = ExampleBot();
    bot["model"] = "";
    bot["funname"] = "";
    return bot;
}

struct RoundTrip {
    const char* label;
    json (*bot)();
    bool perSkill;
};

void PrintTo(const RoundTrip& c, std::ostream* out) { *out << c.label; }

class CliRoundTripTest : public ::testing::TestWithParam<RoundTrip> {
protected:
    // Runs zelk-cli in the work folder; fails the test unless it succeeds.
    CliResult Run(const std::vector<std::string>& args) {
        CliResult result = RunCli(work_.path(), args);
        EXPECT_EQ(result.status, 0) << args[0] << ": " << result.err;
        return result;
    }
    json Show(const std::string& project) { return json::parse(Run({"show", project}).out); }

    // The one bot entry file below the folder.
    fs::path BotEntryFile(const fs::path& folder) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".bot") found.push_back(entry.path());
        }
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? fs::path() : found.front();
    }

    TempDir work_;
};

TEST_P(CliRoundTripTest, ReadsBackWhatTheGameFilesCarry) {
    const RoundTrip& c = GetParam();
    const json bot = c.bot();
    ASSERT_EQ(ReadBackConditions(bot), "");
    WriteFileBytes(work_.path() / "in.json", bot.dump(2));

    Run({"import", "in.json", "-o", "in.zlk"});
    ASSERT_EQ(Show("in.zlk"), bot) << "the bot as imported";
    Run({"new", "-o", "default.zlk"});
    const json defaults = Show("default.zlk");

    const fs::path game = work_.path() / "game";
    Run({"generate", "in.zlk", "--base", game.string(), c.perSkill ? "--per-skill" : "--no-per-skill"});
    const fs::path entry = BotEntryFile(game);
    ASSERT_FALSE(entry.empty());
    Run({"read", entry.string(), "-o", "back.zlk"});

    const json expected = ExpectedReadBack(bot, defaults, c.perSkill);
    const json differences = json::diff(expected, Show("back.zlk"));
    EXPECT_TRUE(differences.empty()) << differences.dump(1);
}

INSTANTIATE_TEST_SUITE_P(
    Bots, CliRoundTripTest,
    ::testing::Values(RoundTrip{"ExamplePerSkill", ExampleBot, true}, RoundTrip{"ExampleOneSet", ExampleBot, false},
                      RoundTrip{"ExampleWithoutModelOrFunName", ExampleWithoutModelOrFunName, true},
                      RoundTrip{"LimitsPerSkill", LimitsOfTheExample, true},
                      RoundTrip{"LimitsOneSet", LimitsOfTheExample, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The limits bot is what it says: each text as long as its field holds.
TEST(LimitsBot, EveryTextFillsItsField) {
    const json bot = LimitsOfTheExample();
    auto length = [](const json& text) { return cli::Utf8ToLatin1(text.get<std::string>()).bytes.size(); };
    EXPECT_EQ(length(bot["name"]), 19u);
    EXPECT_EQ(length(bot["funname"]), 59u);
    for (const char* key : {"gender", "model", "skin"}) EXPECT_EQ(length(bot[key]), 9u) << key;
    EXPECT_EQ(length(bot["main_file"]), 21u);
    for (const auto& [level, skill] : bot["skills"].items()) {
        for (const char* key : {"item_file", "weapon_file", "chat_file", "chat_name"}) {
            EXPECT_EQ(length(skill[key]), 19u) << level << " " << key;
        }
        for (const auto& [type, lines] : skill["chat"].items()) {
            for (const json& line : lines) EXPECT_EQ(length(line), 79u) << level << " " << type;
        }
    }
}

}  // namespace
}  // namespace zelk::test
