// The -o option of the commands that write a file: a project file unless
// the command says otherwise.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace zelk::cli {

// Required; an empty name is bad usage, named as such, rather than a file
// that cannot be written.
inline CLI::Option* AddOutputOption(CLI::App& command, std::string& output,
                                    const std::string& description = "Project file to write",
                                    const std::string& typeName = "BOT.zlk") {
    return command.add_option("-o,--output", output, description)
        ->type_name(typeName)
        ->required()
        ->check(CLI::Validator(
            [](std::string& name) { return name.empty() ? std::string("empty file name") : std::string(); }, ""));
}

}  // namespace zelk::cli
