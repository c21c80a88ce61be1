// The example bot and a table of edge bots, each tried by zelk-cli try in
// the real game at skills 1, 4 and 5 (the servers run side by side), and a
// hand-written broken item file that the game refuses.
#include <gtest/gtest.h>

#include <future>
#include <nlohmann/json.hpp>

#include "support/cli_runner.h"
#include "core/chat_types.h"
#include "support/temp_dir.h"
#include "trial/run_trial.h"
#include "support/trial_support.h"

namespace zelk {
namespace {

using test::CliResult;
using test::RunCli;
using test::TempDir;

struct EdgeBot {
    const char* what;
    std::vector<std::string> keys;  // zelk-cli set keys on top of the example bot
    const char* files;              // --per-skill or --no-per-skill
};

std::vector<std::string> EveryChatSituationFilled() {
    std::vector<std::string> keys;
    for (const char* skill : {"1", "4", "5"}) {
        for (const ChatType& type : ChatTypes()) {
            for (int line = 1; line <= 10; ++line) {
                keys.push_back("skill" + std::string(skill) + ".chat." + std::string(type.identifier) + "." +
                               std::to_string(line) + "=Line " + std::to_string(line) + " at skill " + skill);
            }
        }
    }
    return keys;
}

std::vector<std::string> FilesInSubfolders() {
    std::vector<std::string> keys;
    for (const char* skill : {"1", "4", "5"}) {
        const std::string prefix = "skill" + std::string(skill) + ".";
        keys.push_back(prefix + "item_file=bots/my/i_" + skill + ".c");
        keys.push_back(prefix + "weapon_file=bots/my/w_" + skill + ".c");
        keys.push_back(prefix + "chat_file=bots/my/t/c_" + skill + ".c");
        keys.push_back(prefix + "chat_name=talk" + skill);
    }
    return keys;
}

const std::vector<EdgeBot>& EdgeBots() {
    static const std::vector<EdgeBot> bots = {
        {"the example bot, one set of files", {}, "--no-per-skill"},
        {"the example bot, files per level", {}, "--per-skill"},
        {"a name with blanks and Latin-1 letters",
         {"name=Zoë Bär Ñandú", "funname=Señor Zoë (ß)", "main_file=zoe_c.c"},
         "--no-per-skill"},
        {"other chat lines per level",
         {"skill4.chat.game_enter.3=Level four says hello", "skill5.chat.random_misc.1=Level five is bored",
          "skill5.chat.kill_suicide.1=Oops, #BOT_NAME#."},
         "--per-skill"},
        {"every chat situation filled at every level", EveryChatSituationFilled(), "--per-skill"},
        {"custom file names in subfolders", FilesInSubfolders(), "--per-skill"},
        // Read back, #BOT_NAME# is #RANDOM_PLAYER2# there (the same variable):
        // too long for the slot, so reading leaves the line out; the game holds it.
        {"a line that reads back too long under its placeholder's other name",
         {"skill1.chat.death_cratered.1=#BOT_NAME# " + std::string(67, 'x')},
         "--no-per-skill"},
    };
    return bots;
}

// Imports the example, applies the keys and runs zelk-cli try on it.
CliResult TryEdgeBot(const TempDir& folder, const EdgeBot& bot, std::size_t index) {
    const std::string project = folder.file("bot" + std::to_string(index) + ".zlk");
    const std::string example = std::string(ZELK_SOURCE_DIR) + "/examples/ravager.json";
    CliResult made = RunCli(folder.path(), {"import", example, "-o", project});
    if (made.status == 0 && !bot.keys.empty()) {
        std::vector<std::string> set = {"set", project};
        set.insert(set.end(), bot.keys.begin(), bot.keys.end());
        made = RunCli(folder.path(), set);
    }
    if (made.status != 0) return made;
    return RunCli(folder.path(), {"try", project, bot.files});
}

TEST(RealGame, TheExampleAndEveryEdgeBotPassAtSkillsOneFourAndFive) {
    const TempDir folder;
    const std::vector<EdgeBot>& bots = EdgeBots();
    std::vector<std::future<CliResult>> runs;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        runs.push_back(std::async(std::launch::async, [&, i] { return TryEdgeBot(folder, bots[i], i); }));
    }
    for (std::size_t i = 0; i < bots.size(); ++i) {
        const CliResult result = runs[i].get();
        EXPECT_EQ(result.status, 0) << bots[i].what << "\n" << result.out << result.err;
        EXPECT_NE(result.out.find("The bot passed in the game at skills 1, 4, 5."), std::string::npos) << bots[i].what;
    }
}

TEST(RealGame, TheJsonReportHoldsTheGamesChatCounts) {
    const TempDir folder;
    const std::string project = folder.file("r.zlk");
    ASSERT_EQ(RunCli(folder.path(), {"import", std::string(ZELK_SOURCE_DIR) + "/examples/ravager.json", "-o", project})
                  .status,
              0);
    const CliResult result = RunCli(folder.path(), {"try", project, "--skill", "4", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    EXPECT_TRUE(report["passed"].get<bool>());
    ASSERT_EQ(report["skills"].size(), 1u);
    const nlohmann::json& skill = report["skills"][0];
    EXPECT_EQ(skill["skill"], 4);
    EXPECT_EQ(skill["chat"]["game_enter"]["held"], 2);
    EXPECT_EQ(skill["chat"]["game_enter"]["written"], 2);
    EXPECT_EQ(skill["chat"]["game_enter"]["printed"].size(), 2u);
}

TEST(RealGame, WhatTheGameRefusesIsNamedWithoutWaitingForTheTimeLimit) {
    struct Refused {
        std::vector<std::string> keys;
        std::vector<std::string> options;
        const char* problem;
    };
    const Refused cases[] = {
        {{"name=Sarge"},
         {},
         "the game added another bot named \"Sarge\" at skill 1: one of the game's own bots has this name"},
        {{},
         {"--map", "nosuchmap"},
         "the game could not find the map nosuchmap (the game said: Can't find map maps/nosuchmap.bsp)"},
    };
    const TempDir folder;
    for (const Refused& refused : cases) {
        const std::string project = folder.file("r.zlk");
        ASSERT_EQ(
            RunCli(folder.path(), {"import", std::string(ZELK_SOURCE_DIR) + "/examples/ravager.json", "-o", project})
                .status,
            0);
        if (!refused.keys.empty()) {
            std::vector<std::string> set = {"set", project};
            set.insert(set.end(), refused.keys.begin(), refused.keys.end());
            ASSERT_EQ(RunCli(folder.path(), set).status, 0);
        }
        std::vector<std::string> arguments = {"try", project};
        arguments.insert(arguments.end(), refused.options.begin(), refused.options.end());
        const CliResult result = RunCli(folder.path(), arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err.find("did not finish adding the bot within"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(refused.problem), std::string::npos) << result.err;
    }
}

TEST(RealGame, ABrokenItemFileFailsWithTheGamesErrorNamed) {
    const auto bot = test::ExampleBot();
    ASSERT_TRUE(bot);
    TrialPlan plan = PlanTrial(*bot, test::DefaultSettings(), {1, 4, 5});
    bool replaced = false;
    for (PackageEntry& entry : plan.entries) {
        if (entry.path != "botfiles/bots/cptravager_i.c") continue;
        entry.bytes = test::ReadFileBytes(test::FixturePath("broken_items.c"));
        replaced = true;
    }
    ASSERT_TRUE(replaced);
    TrialOptions options;
    options.settleMilliseconds = 200;
    const TrialReport report = RunTrialPlan(plan, options);
    EXPECT_FALSE(report.Passed());
    ASSERT_EQ(report.skills.size(), 3u);
    for (const SkillReport& skill : report.skills) {
        ASSERT_FALSE(skill.problems.empty()) << skill.skill;
        EXPECT_EQ(skill.problems.front(),
                  "the game could not load the item weights file bots/cptravager_i.c (the game said: Error: file "
                  "bots/cptravager_i.c, line 9: invalid return value heavy)");
        EXPECT_FALSE(skill.entered);
    }
}

}  // namespace
}  // namespace zelk
