// A trial run against a stand-in server: whatever the server does, a clear
// report, and neither its processes nor the temporary home are left behind.
#include <gtest/gtest.h>

#include "trial/run_trial.h"
#include "support/trial_support.h"

namespace zelk {
namespace {

using test::FakeServer;

std::string AllProblems(const TrialReport& report) {
    std::string text;
    for (const std::string& problem : report.problems) text += problem + "\n";
    for (const SkillReport& skill : report.skills) {
        for (const std::string& problem : skill.problems) text += problem + "\n";
    }
    return text;
}

TrialReport RunOnFake(const FakeServer&, std::function<bool()> cancelled = {}) {
    TrialOptions options;
    options.server = FakeServer::Program();
    options.timeLimitSeconds = 2;
    options.settleMilliseconds = 200;
    options.cancelled = std::move(cancelled);
    return RunTrial(*test::ExampleBot(), test::DefaultSettings(), options);
}

struct FaultCase {
    const char* mode;
    const char* problem;
};

TEST(RunTrial, EveryServerFaultIsReportedAndLeavesNothingBehind) {
    const FaultCase cases[] = {
        {"hang", "did not finish adding the bot within 2 seconds; it was ended"},
        {"stubborn",
         "did not finish adding the bot within 2 seconds; it was ended"},  // killed when it ignores the request
        {"flood", "the game said: Error: again"},  // read to the limit, but only the first lines kept
        {"crash", "was ended by signal 11 (Segmentation fault) before the test was done"},
        {"garbage", "did not start the game: what it printed is not the game server's output"},
        {"exit", "exited with status 3 before the test was done"},
    };
    for (const FaultCase& fault : cases) {
        SCOPED_TRACE(fault.mode);
        const FakeServer fake(fault.mode);
        const TrialReport report = RunOnFake(fake);
        EXPECT_FALSE(report.Passed());
        EXPECT_NE(AllProblems(report).find(fault.problem), std::string::npos) << AllProblems(report);
        test::ExpectNothingLeft(fake);
    }
}

TEST(RunTrial, TheServerGetsAPrivateHomeWithOnlyThePackageAndNoNetwork) {
    const FakeServer fake("exit");
    (void)RunOnFake(fake);  // the report is the other tests' business
    const std::string home = fake.Home();
    ASSERT_FALSE(home.empty());
    EXPECT_EQ(fake.Notes("env-home"), std::vector<std::string>{home});
    EXPECT_EQ(fake.Notes("file"), (std::vector<std::string>{"./baseoa/zelk-try.cfg", "./baseoa/zelk-try.pk3"}));
    const std::vector<std::string> arguments = fake.Notes("arg");
    const auto setTo = [&](const std::string& name, const std::string& value) {
        for (std::size_t i = 0; i + 2 < arguments.size(); ++i) {
            if (arguments[i] == "+set" && arguments[i + 1] == name && arguments[i + 2] == value) return true;
        }
        return false;
    };
    EXPECT_TRUE(setTo("net_enabled", "0"));
    EXPECT_TRUE(setTo("bot_testichat", "1"));
    EXPECT_TRUE(setTo("fs_homepath", home));
}

TEST(RunTrial, ARecordedRunOfTheExampleBotPasses) {
    const FakeServer fake("replay", test::FixturePath("ravager_passed.log"));
    const TrialReport report = RunOnFake(fake);
    EXPECT_TRUE(report.Passed()) << AllProblems(report);
    ASSERT_EQ(report.skills.size(), 3u);
    EXPECT_EQ(report.skills[2].skill, 5);
    EXPECT_TRUE(report.skills[2].entered);
    test::ExpectNothingLeft(fake);
}

TEST(RunTrial, ARecordedRunWithABrokenItemFileNamesTheGamesError) {
    const FakeServer fake("replay", test::FixturePath("broken_items.log"));
    const TrialReport report = RunOnFake(fake);
    EXPECT_FALSE(report.Passed());
    ASSERT_EQ(report.skills.size(), 3u);
    for (const SkillReport& skill : report.skills) {
        ASSERT_FALSE(skill.problems.empty());
        EXPECT_EQ(skill.problems.front(),
                  "the game could not load the item weights file bots/cptravager_i.c (the game said: Error: file "
                  "bots/cptravager_i.c, line 3: expected a number, found INVENTORY_HEALTH)");
        EXPECT_FALSE(skill.entered);
    }
    test::ExpectNothingLeft(fake);
}

TEST(RunTrial, CancellingEndsTheServerAtOnce) {
    const FakeServer fake("hang");
    const TrialReport report = RunOnFake(fake, [&fake] { return !fake.Processes().empty(); });
    EXPECT_EQ(AllProblems(report).find("did not finish adding the bot within"),
              std::string::npos);  // not left to the limit
    EXPECT_NE(AllProblems(report).find("the test was cancelled; the game server was ended"), std::string::npos);
    test::ExpectNothingLeft(fake);
}

TEST(RunTrial, RefusesWhatCannotBeTriedWithoutStartingAServer) {
    TrialOptions missing;
    missing.server = "/nonexistent/zelk-game-server";
    TrialOptions badSkill;
    badSkill.skills = {3};
    TrialOptions badMap;
    badMap.map = "../maps/x";
    const std::pair<TrialOptions, const char*> cases[] = {
        {missing, "the game server /nonexistent/zelk-game-server was not found or cannot be run"},
        {badSkill, "the skill 3 is not one of 1, 4, 5"},
        {badMap, "the map name ../maps/x is not a name inside the game's maps folder"},
    };
    for (const auto& [options, problem] : cases) {
        const TrialReport report = RunTrial(*test::ExampleBot(), test::DefaultSettings(), options);
        EXPECT_EQ(report.problems, std::vector<std::string>{problem});
        EXPECT_FALSE(report.Passed());
        EXPECT_TRUE(ReportSummary(report).starts_with("The bot could not be tried in the game: "))
            << ReportSummary(report);
    }
}

}  // namespace
}  // namespace zelk
