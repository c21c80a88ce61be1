// Running a program without a shell: its arguments arrive as they were
// given, the environment changes reach it, and how it ended is told.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/child_process.h"
#include "platform/program_search.h"

namespace zelk {
namespace {

struct Finished {
    bool started = false;
    std::string reason;
    std::string output;
    ProcessEnd end;
};

Finished RunToEnd(const ProcessStart& start) {
    Finished finished;
    ChildProcess child;
    finished.started = child.Start(start, finished.reason);
    if (!finished.started) return finished;
    for (int rounds = 0; rounds < 100 && child.Read(finished.output, 100) != ProcessOutput::Closed; ++rounds) {}
    finished.end = child.End(1000);
    return finished;
}

TEST(ChildProcess, ArgumentsArriveAsGivenAndNoShellReadsThem) {
    const Finished run =
        RunToEnd({"/bin/sh", {"-c", "printf '[%s]\\n' \"$@\"", "sh", "a b", "$(echo no)", "\"q\"", ";", "*", ""}, {}});
    ASSERT_TRUE(run.started) << run.reason;
    EXPECT_EQ(run.output, "[a b]\n[$(echo no)]\n[\"q\"]\n[;]\n[*]\n[]\n");
    EXPECT_TRUE(run.end.exited);
    EXPECT_EQ(run.end.code, 0);
    EXPECT_FALSE(run.end.endedByUs);
}

TEST(ChildProcess, TheEnvironmentChangesReachTheChild) {
    const Finished run = RunToEnd(
        {"/bin/sh", {"-c", "echo \"$HOME|$ZELK_TEST_VALUE\" >&2"}, {{"HOME", "/x y"}, {"ZELK_TEST_VALUE", "1"}}});
    EXPECT_EQ(run.output, "/x y|1\n");  // error output comes through the same pipe
}

TEST(ChildProcess, HowItEndedIsTold) {
    EXPECT_EQ(DescribeProcessEnd(RunToEnd({"/bin/sh", {"-c", "exit 3"}, {}}).end), "exited with status 3");
    EXPECT_EQ(DescribeProcessEnd(RunToEnd({"/bin/sh", {"-c", "kill -TERM $$"}, {}}).end),
              "was ended by signal 15 (Terminated)");
    const Finished missing = RunToEnd({"/nonexistent/program", {}, {}});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.reason, "No such file or directory");
}

TEST(ProgramSearch, FindsANameOnPathOrAPathAsItStands) {
    const std::optional<std::string> shell = FindProgram("sh");
    ASSERT_TRUE(shell.has_value());
    EXPECT_TRUE(shell->ends_with("/sh")) << *shell;
    EXPECT_EQ(FindProgram("/bin/sh"), std::optional<std::string>("/bin/sh"));
    EXPECT_FALSE(FindProgram("zelk-no-such-program").has_value());
    EXPECT_FALSE(FindProgram("/etc/passwd").has_value());  // not executable
    EXPECT_FALSE(FindProgram("").has_value());
}

TEST(ProgramSearch, TheFallbackFoldersAreSearchedAfterPath) {
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", "/nonexistent", 1);
    constexpr std::string_view kFallback[] = {"/nonexistent-too", "/bin"};
    EXPECT_FALSE(FindProgram("sh").has_value());
    EXPECT_EQ(FindProgram("sh", kFallback), std::optional<std::string>("/bin/sh"));
    ::setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace zelk
