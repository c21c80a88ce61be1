// The full bot's generated files as package entries, with their paths below
// the base folder, for the package benchmarks.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_bot.h"
#include "package/package_archive.h"

namespace zelk::bench {

// Empty when the bot could not be generated.
inline std::vector<PackageEntry> GeneratedEntries(const fs::path& folder) {
    std::vector<PackageEntry> entries;
    const std::string botFile = GenerateFullBot(folder, *FullBot());
    if (botFile.empty()) return entries;
    const fs::path base = fs::path(botFile).parent_path().parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        entries.push_back({fs::relative(entry.path(), base).generic_string(),
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    return entries;
}

}  // namespace zelk::bench
