#include "core/make_folders.h"

#include <string>
#include <vector>

#include "platform/paths.h"

namespace zelk {
namespace {

constexpr int kMostCuts = 15;

}  // namespace

int MakeFolders(const char* path) {
    const std::string full = path;
    if (CreateFolder(full.c_str())) return 0;

    // Climb: cut at the last separator before the last character (so a
    // trailing separator does not count) until a creation succeeds.
    std::vector<std::size_t> cuts;
    std::string current = full;
    while (true) {
        const int climbed = static_cast<int>(cuts.size());
        if (climbed >= kMostCuts || current.size() < 2) return climbed;
        std::size_t at = current.rfind(kPathSep, current.size() - 2);
        if (at == std::string::npos) return climbed;
        cuts.push_back(at);
        current.resize(at);
        if (CreateFolder(current.c_str())) break;
    }

    // Come back down: the cut folders one at a time, the full path last.
    cuts.pop_back();  // the one just created
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        if (!CreateFolder(full.substr(0, *cut).c_str())) return -static_cast<int>(cuts.size() + 1);
    }
    if (!CreateFolder(full.c_str())) return -static_cast<int>(cuts.size() + 1);
    return 0;
}

}  // namespace zelk
