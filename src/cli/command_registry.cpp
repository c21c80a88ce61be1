#include "cli/command_registry.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cli/commands_main.h"

namespace zelk::cli {
namespace {

std::vector<std::pair<int, CommandAdder>>& Registry() {
    static std::vector<std::pair<int, CommandAdder>> registry;
    return registry;
}

}  // namespace

bool RegisterCommand(int order, CommandAdder adder) {
    Registry().emplace_back(order, std::move(adder));
    return true;
}

void AddRegisteredCommands(CLI::App& app, int& status) {
    auto& registry = Registry();
    std::stable_sort(registry.begin(), registry.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : registry) entry.second(app, status);
}

}  // namespace zelk::cli
