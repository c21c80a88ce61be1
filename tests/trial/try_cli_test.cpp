// zelk-cli try as a user runs it: bad usage, a server that is not there, and
// Ctrl+C or a request to stop while the server runs.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "support/cli_runner.h"
#include "platform/child_process.h"
#include "support/temp_dir.h"
#include "support/trial_support.h"

namespace zelk {
namespace {

using test::RunCli;

class TryCli : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(
            RunCli(folder_.path(), {"import", std::string(ZELK_SOURCE_DIR) + "/examples/ravager.json", "-o", project_})
                .status,
            0);
    }

    // zelk-cli try on the stand-in server, once the server runs (with its child).
    void StartTryOnFake(ChildProcess& cli, const test::FakeServer& fake,
                        std::vector<std::pair<std::string, std::string>> environment = {}) {
        std::string reason;
        ASSERT_TRUE(
            cli.Start({ZELK_CLI_PATH, {"try", project_, "--server", test::FakeServer::Program()}, environment}, reason))
            << reason;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (fake.Processes().size() < 2 && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_EQ(fake.Processes().size(), 2u) << "the stand-in server did not start";
    }

    test::TempDir folder_;
    std::string project_ = folder_.file("r.zlk");
};

TEST_F(TryCli, BadUsageIsRefusedAndAMissingServerFails) {
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"try", project_, "--skill", "3"}, 2},
        {{"try", project_, "--map", "a;quit"}, 2},
        {{"try"}, 2},
        {{"try", project_, "--server", "/nonexistent/zelk-game-server"}, 1},
    };
    for (const auto& [arguments, status] : cases) {
        EXPECT_EQ(RunCli(folder_.path(), arguments).status, status) << arguments.back();
    }
    const auto missing = RunCli(folder_.path(), {"try", project_, "--server", "/nonexistent/zelk-game-server"});
    EXPECT_NE(missing.err.find("Problem: the game server /nonexistent/zelk-game-server was not found or cannot be run"),
              std::string::npos)
        << missing.err;
}

TEST_F(TryCli, InterruptingEndsTheServerAndRemovesItsHome) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const test::FakeServer fake("hang");
        ChildProcess cli;
        ASSERT_NO_FATAL_FAILURE(StartTryOnFake(cli, fake));
        ::kill(cli.Id(), signal);

        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::string output;
        while (cli.Read(output, 100) != ProcessOutput::Closed && std::chrono::steady_clock::now() < limit) {}
        const ProcessEnd end = cli.End(1000);
        EXPECT_FALSE(end.endedByUs) << "zelk-cli did not end by itself after the signal";
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(end.code, 1);
        EXPECT_NE(output.find("the test was cancelled; the game server was ended"), std::string::npos) << output;
        test::ExpectNothingLeft(fake);
    }
}

#ifdef __linux__
TEST_F(TryCli, AKilledZelkCliTakesTheServerWithIt) {
    const test::FakeServer fake("hang");
    const test::TempDir temporary;  // where the home is left, as nothing can remove it
    ChildProcess cli;
    ASSERT_NO_FATAL_FAILURE(StartTryOnFake(cli, fake, {{"TMPDIR", temporary.str()}}));
    ::kill(cli.Id(), SIGKILL);
    (void)cli.End(0);  // how it ended is known: killed

    const std::vector<pid_t> processes = fake.Processes();
    EXPECT_TRUE(test::ProcessGone(processes[0])) << "the server outlived zelk-cli";
    ::kill(processes[1], SIGKILL);  // the stand-in's own child is no child of zelk-cli's
}
#endif

}  // namespace
}  // namespace zelk
