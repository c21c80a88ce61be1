// Runs the built zelk-cli as a user would: in a given current folder, with
// empty input, capturing its exit status and both output streams.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zelk::test {

struct CliResult {
    int status = -1;  // exit status; -1 when the program did not exit normally (or ran for minutes)
    std::string out;
    std::string err;
};

// stdoutPath, when given, receives the standard output instead of the
// capture (for example "/dev/full").
CliResult RunCli(const std::filesystem::path& folder, const std::vector<std::string>& args,
                 const std::string& stdoutPath = {});

}  // namespace zelk::test
