// Runs a shell command for a test: an independent tool (unzip) checks what
// the package code wrote.
#pragma once

#include <string>

namespace zelk::test {

// What the command prints on its standard output, appended to output;
// true when it exited 0.
bool RunCommand(const std::string& command, std::string& output);

}  // namespace zelk::test
