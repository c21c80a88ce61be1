// Reading a full bot back (every characteristic set, all 840 chat lines
// filled, files per skill level: the bot of the generation benchmark) beside
// generating it. The line scanner rewinds and rescans by contract; reading
// should cost no more than about twice the generation.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_bot.h"
#include "read/bot_source_reader.h"
#include "read/line_scanner.h"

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
        if (zelk::ReadBotSource(*read, botFile) != zelk::kSourceRead) state.SkipWithError("reading failed");
    }
}
BENCHMARK(BM_ReadFullBot)->Unit(benchmark::kMillisecond);

// The scanner alone on the largest file, a chat file held in memory: every
// situation searched from the file's start and its braces matched.
void BM_ScanChatFile(benchmark::State& state) {
    Folder folder;
    auto bot = FullBot();
    GenerateFullBot(folder.path, *bot);
    auto file = zelk::LineSource::FromFile((folder.path / "benchmarkbot/botfiles/bots/benchmarkbot_t5.c").string());
    if (!file) {
        state.SkipWithError("no chat file");
        return;
    }
    for (auto _ : state) {
        zelk::LineSource fresh = *file;
        int found = 0;
        for (int type = 0; type < zelk::kChatTypeCount; ++type) {
            fresh.Rewind();
            int first = zelk::FindLine(fresh, "\"random_misc\"", true, 0, 0);
            found += zelk::FindMatchingBrace(fresh, first);
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ScanChatFile)->Unit(benchmark::kMicrosecond);

}  // namespace
