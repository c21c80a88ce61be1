// Reading a full stock bot (every characteristic set, all 840 chat lines
// filled, files per skill level) from a package of a few megabytes, as a
// game's folder holds it among thousands of other members: opening the
// package, listing the folder's bots and reading the bot. Should take well
// under a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "generated_entries.h"
#include "package/game_bots.h"
#include "package/package_file.h"

namespace {

namespace fs = std::filesystem;
using namespace zelk::bench;

// The bot's generated files, and beside them members that compress badly
// (3000 "textures" of 1 kB), so that the package is a few megabytes.
std::vector<zelk::PackageEntry> GamePackageEntries(const fs::path& folder) {
    std::vector<zelk::PackageEntry> entries = GeneratedEntries(folder);
    if (entries.empty()) return entries;
    std::mt19937 noise(20);
    for (int i = 0; i < 3000; ++i) {
        std::string bytes(1024, '\0');
        for (char& ch : bytes) ch = static_cast<char>(noise());
        entries.push_back({"textures/bench/t" + std::to_string(i) + ".tga", std::move(bytes)});
    }
    return entries;
}

void BM_ReadFullBotFromPackage(benchmark::State& state) {
    Folder folder;
    const std::vector<zelk::PackageEntry> entries = GamePackageEntries(folder.path);
    const fs::path game = folder.path / "game";
    fs::create_directories(game);
    if (entries.empty() || zelk::WritePackage((game / "pak0.pk3").string(), entries) != zelk::PackageResult::Done) {
        state.SkipWithError("the package could not be made");
        return;
    }
    auto bot = std::make_unique<zelk::BotRecord>();
    for (auto _ : state) {
        std::string problem;
        auto view = zelk::GameFolderView::OfFolder(game.string(), problem);
        if (!view) {
            state.SkipWithError("the game folder could not be opened");
            return;
        }
        const zelk::GameBots bots = zelk::ListGameBots(*view);
        if (zelk::ReadGameBot(*bot, *view, bots, "Benchmark Bot").code != zelk::SourceReadResult::Read) {
            state.SkipWithError("reading failed");
            return;
        }
    }
    state.counters["package_bytes"] = static_cast<double>(fs::file_size(game / "pak0.pk3"));
}
BENCHMARK(BM_ReadFullBotFromPackage)->Unit(benchmark::kMillisecond);

}  // namespace
