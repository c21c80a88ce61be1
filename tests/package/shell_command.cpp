/*
 * Runs a command through popen and reads its output to the end before pclose, whose zero status
 * alone counts as success; when no pipe can be opened, output stays untouched.
 */
#include "package/shell_command.h"

#include <cstdio>

namespace zelk::test {

bool RunCommand(const std::string& command, std::string& output) {
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, got);
    return ::pclose(pipe) == 0;
}

}  // namespace zelk::test
