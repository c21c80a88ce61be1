// Building the package of a full bot (every characteristic set, all 840 chat
// lines filled, files per skill level) in memory: the cost of deflating every
// entry at the strongest level.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "generated_entries.h"
#include "package/package_archive.h"

namespace {

namespace fs = std::filesystem;
using namespace zelk::bench;

void BM_BuildFullBotPackage(benchmark::State& state) {
    Folder folder;
    const std::vector<zelk::PackageEntry> entries = GeneratedEntries(folder.path);
    if (entries.empty()) state.SkipWithError("generation failed");
    std::size_t bytes = 0;
    for (const auto& entry : entries) bytes += entry.bytes.size();
    std::string archive;
    for (auto _ : state) {
        if (zelk::BuildPackage(entries, archive) != zelk::PackageResult::Done) {
            state.SkipWithError("package not built");
            break;
        }
        benchmark::DoNotOptimize(archive.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["archive_bytes"] = static_cast<double>(archive.size());
}
BENCHMARK(BM_BuildFullBotPackage)->Unit(benchmark::kMillisecond);

}  // namespace
