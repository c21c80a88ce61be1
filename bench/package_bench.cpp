// Building the package of a full bot (every characteristic set, all 840 chat
// lines filled, files per skill level) in memory: the cost of deflating every
// entry at the strongest level, and the whole package from the record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_bot.h"
#include "package/bot_package.h"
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

// The whole package of the bot from its record, as Export Package builds it:
// the files' bytes (BM_BuildFullBotFiles of generate_bench) and then the
// archive (BM_BuildFullBotPackage above).
void BM_PackageFullBot(benchmark::State& state) {
    Folder folder;
    auto bot = FullBot();
    const zelk::AppSettings settings = PerSkillSettings(folder.path);
    std::string archive;
    for (auto _ : state) {
        const zelk::BotPackageEntries collected = zelk::CollectBotEntries(*bot, settings);
        if (collected.entries.empty() || zelk::BuildPackage(collected.entries, archive) != zelk::PackageResult::Done) {
            state.SkipWithError("package not built");
            break;
        }
        benchmark::DoNotOptimize(archive.data());
    }
}
BENCHMARK(BM_PackageFullBot)->Unit(benchmark::kMillisecond);

}  // namespace
