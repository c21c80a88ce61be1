// Finding a program the way a shell would, without a shell.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelk {

// A name holding a separator is a path and is taken as it stands when it
// names an executable file; a bare name is looked for in each folder of
// PATH, then in the fallback folders (where a system installs programs that
// some users' PATH leaves out). Nothing when no executable file is found.
std::optional<std::string> FindProgram(std::string_view name, std::span<const std::string_view> fallbackFolders = {});

}  // namespace zelk
