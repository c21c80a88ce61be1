// The -o option of the commands that write a project file.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace zelk::cli {

// Required; an empty name is bad usage, named as such, rather than a file
// that cannot be written.
inline CLI::Option* AddOutputOption(CLI::App& command, std::string& output) {
    return command.add_option("-o,--output", output, "Project file to write")
        ->type_name("BOT.zlk")
        ->required()
        ->check(CLI::Validator(
            [](std::string& name) { return name.empty() ? std::string("empty file name") : std::string(); }, ""));
}

}  // namespace zelk::cli
