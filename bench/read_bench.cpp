// Reading a full bot back (every characteristic set, all 840 chat lines
// filled, files per skill level: the bot of the generation benchmark) beside
// generating it; reading should cost no more than about twice the
// generation. Files padded with empty lines cost time linear in their size
// and memory within a small multiple of the largest file: the peak resident
// size is reported as a counter.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_bot.h"
#include "read/bot_source_reader.h"

namespace {

namespace fs = std::filesystem;
using zelk::BotRecord;
using namespace zelk::bench;

void BM_GenerateFullBot(benchmark::State& state) {
    Folder folder;
    auto bot = FullBot();
    for (auto _ : state) {
        if (GenerateFullBot(folder.path, *bot).empty()) state.SkipWithError("generation failed");
    }
}
BENCHMARK(BM_GenerateFullBot)->Unit(benchmark::kMillisecond);

void BM_ReadFullBot(benchmark::State& state) {
    Folder folder;
    auto bot = FullBot();
    const std::string botFile = GenerateFullBot(folder.path, *bot);
    auto read = std::make_unique<BotRecord>();
    for (auto _ : state) {
        if (zelk::ReadBotSource(*read, botFile) != zelk::SourceReadResult::Read) state.SkipWithError("reading failed");
    }
}
BENCHMARK(BM_ReadFullBot)->Unit(benchmark::kMillisecond);

// The characteristic file and the last chat file preceded by this many MB of
// line feeds (60: below the reader's limit of 64 MB per file).
void BM_ReadAfterManyLineFeeds(benchmark::State& state) {
    Folder folder;
    auto bot = FullBot();
    const std::string botFile = GenerateFullBot(folder.path, *bot);
    const std::string padding(static_cast<std::size_t>(state.range(0)) << 20, '\n');
    for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || (name != "benchmarkbot_c.c" && name != "benchmarkbot_t5.c")) continue;
        std::FILE* file = std::fopen(entry.path().string().c_str(), "rb");
        std::string bytes;
        char chunk[16384];
        std::size_t count = 0;
        while (file != nullptr && (count = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, count);
        if (file != nullptr) std::fclose(file);
        file = std::fopen(entry.path().string().c_str(), "wb");
        if (file == nullptr) continue;
        std::fwrite(padding.data(), 1, padding.size(), file);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    auto read = std::make_unique<BotRecord>();
    for (auto _ : state) {
        if (zelk::ReadBotSource(*read, botFile) != zelk::SourceReadResult::Read) state.SkipWithError("reading failed");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0) * (1 << 20) * 2);
}
BENCHMARK(BM_ReadAfterManyLineFeeds)->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
