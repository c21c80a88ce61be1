// zelk-cli: the engine without a window. Each command lives in a file of
// its own (listed in command_registry.cpp); main only parses and maps the
// outcome to the exit status: 0 success, 1 failure, 2 bad usage.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/command_registry.h"

namespace {

// --help prints to stdout and succeeds; any other parse error is bad usage:
// the reason and the usage of the command concerned go to stderr.
int ReportParseOutcome(const CLI::App& app, const CLI::ParseError& error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
        app.exit(error);
        return zelk::cli::kExitSuccess;
    }
    // A word where the command belongs is left over, not reported by CLI11.
    const std::vector<std::string> leftOver = app.remaining();
    std::string reason =
        app.get_subcommands().empty() && !leftOver.empty()
            ? (leftOver.front().starts_with('-') ? "Unknown option: " : "Unknown command: ") + leftOver.front()
            : error.what();
    // An unknown option in place of an argument (set BOT.zlk -name=x) would
    // be reported as the argument missing; the option is what is wrong.
    if (error.get_name() == "RequiredError") {
        for (const CLI::App* command : app.get_subcommands()) {
            for (const std::string& word : command->remaining()) {
                if (word.starts_with('-')) {
                    reason = "Unknown option: " + word;
                    break;
                }
            }
        }
    }
    std::cerr << "zelk-cli: " << reason << "\n\n" << app.help() << std::flush;
    return zelk::cli::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"zelk-cli: create, inspect and convert Zelk bots without the editor", "zelk-cli"};
    app.require_subcommand(1);
    int status = zelk::cli::kExitSuccess;
    zelk::cli::AddCommands(app, status);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return ReportParseOutcome(app, error);
    } catch (const std::exception& error) {
        zelk::cli::ReportFailure(std::string("zelk-cli: ") + error.what());
        return zelk::cli::kExitFailure;
    }
    return status;
}
