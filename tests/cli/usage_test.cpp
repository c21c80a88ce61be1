// The tool's own contract: --help succeeds on stdout, bad usage exits 2 with
// the reason and the usage on stderr, and touches no file.
#include "cli/cli_fixture.h"

namespace zelk::test {
namespace {

using Args = std::vector<std::string>;

// Args is just an alias for a standard vector, so a PrintTo for it would not be found through this
// namespace. Wrapping it in a struct gives GoogleTest a type whose overload it can find.
struct HelpCall {
    Args args;
};

void PrintTo(const HelpCall& call, std::ostream* out) { *out << ArgsLabel(call.args); }

class HelpTest : public CliTest, public testing::WithParamInterface<HelpCall> {};

// Help is a success: status 0, text on stdout and an empty stderr. The rows cover both spellings,
// alone and after a command, and none of them supplies the arguments that the command otherwise
// requires.
TEST_P(HelpTest, PrintsUsageOnStdoutAndSucceeds) {
    const CliResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Usage"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cli, HelpTest,
                         testing::Values(HelpCall{{"--help"}}, HelpCall{{"-h"}}, HelpCall{{"new", "--help"}},
                                         HelpCall{{"show", "--help"}}, HelpCall{{"set", "--help"}},
                                         HelpCall{{"import", "-h"}}, HelpCall{{"pack", "--help"}}));

// A plain substring search, so a command's name may appear anywhere in the help text.
TEST_F(CliTest, ToolHelpListsEveryCommand) {
    const CliResult result = Run({"--help"});
    for (const char* command : {"new", "show", "set", "import", "pack"}) {
        EXPECT_NE(result.out.find(command), std::string::npos) << command;
    }
}

TEST_F(CliTest, CommandHelpDescribesThatCommand) {
    const CliResult result = Run({"set", "--help"});
    EXPECT_NE(result.out.find("KEY=VALUE"), std::string::npos) << result.out;
}

// A command line that cannot be run as written. This differs from a refused assignment, which is
// well formed and exits with 1.
struct BadUsage {
    Args args;
    std::string reason;  // part of the message on stderr
};

void PrintTo(const BadUsage& usage, std::ostream* out) { *out << "zelk-cli " << ArgsLabel(usage.args); }

class BadUsageTest : public CliTest, public testing::WithParamInterface<BadUsage> {};

TEST_P(BadUsageTest, ExitsTwoWithReasonAndUsageOnStderr) {
    // The content is not a valid bot, which does not matter here: the arguments must be rejected
    // with status 2 whatever the file holds, and the text must still be there afterwards.
    Write("bot.zlk", "unchanged");
    const CliResult result = Run(GetParam().args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().reason), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage"), std::string::npos) << result.err;
    EXPECT_EQ(Bytes("bot.zlk"), "unchanged");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BadUsageTest,
    testing::Values(BadUsage{{}, "subcommand"}, BadUsage{{"frobnicate"}, "Unknown command: frobnicate"},
                    BadUsage{{"--bogus"}, "Unknown option: --bogus"}, BadUsage{{"new"}, "--output"},
                    BadUsage{{"new", "-o"}, "-o"}, BadUsage{{"show"}, "bot"},
                    BadUsage{{"show", "--verbose", "bot.zlk"}, "--verbose"},
                    BadUsage{{"show", "bot.zlk", "other.zlk"}, "other.zlk"},
                    BadUsage{{"set", "bot.zlk"}, "assignments"}, BadUsage{{"set", "bot.zlk", "name"}, "KEY=VALUE"},
                    BadUsage{{"set", "bot.zlk", "name=Ok", "skin"}, "skin"},
                    BadUsage{{"import", "bot.json"}, "--output"}, BadUsage{{"pack", "bot.zlk"}, "--output"},
                    BadUsage{{"pack", "bot.zlk", "-o", "bot.pk3", "--per-skill", "--no-per-skill"}, "excludes"},
                    BadUsage{{"pack", "bot.zlk", "-o", "bot.pk3", "--base", "/games"}, "--base"}));

}  // namespace
}  // namespace zelk::test
