// Generating a full bot (every characteristic set, all 840 chat lines filled,
// files per skill level) against a baseline that writes the same bytes into
// the same files with one plain write each, against one that writes each
// through a temporary file renamed over the target (the least an atomic
// replace costs), and against one that also syncs it first, as the project
// file is written. The game's files are replaced through a temporary
// file too, but not synced, since every generation writes them again.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench_bot.h"
#include "generate/chat_line_warnings.h"
#include "generate/create_source.h"
#include "generate/game_files.h"
#include "generate/generation_texts.h"
#include "generate/source_check.h"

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

// Create source's work besides writing: the bot's texts, the check, the
// files' bytes and the warnings about the chat lines.
void BM_BuildFullBotFiles(benchmark::State& state) {
    Folder folder;
    auto bot = FullBot();
    const zelk::AppSettings settings = PerSkillSettings(folder.path);
    std::size_t fileBytes = 0;
    std::size_t warningBytes = 0;
    for (auto _ : state) {
        const zelk::GenerationTexts texts = zelk::ReadGenerationTexts(*bot, true);
        if (zelk::FindUnreadableValue(*bot, texts, true)) state.SkipWithError("bot refused");
        zelk::GameFiles files = zelk::BuildGameFiles(*bot, texts, settings);
        benchmark::DoNotOptimize(files.files.data());
        const std::vector<std::string> warnings = zelk::GenerationWarnings(*bot, true);
        benchmark::DoNotOptimize(warnings.data());
        fileBytes = 0;
        for (const auto& file : files.files) fileBytes += file.bytes.size();
        warningBytes = 0;
        for (const auto& warning : warnings) warningBytes += warning.size();
    }
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
    state.counters["warning_bytes"] = static_cast<double>(warningBytes);
}
BENCHMARK(BM_BuildFullBotFiles)->Unit(benchmark::kMillisecond);

// The files of one generation, read back.
std::vector<std::pair<std::string, std::string>> GeneratedFiles(const fs::path& folder) {
    auto bot = FullBot();
    std::vector<std::pair<std::string, std::string>> files;
    if (GenerateFullBot(folder, *bot).empty()) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(entry.path().string(),
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return files;
}

bool PlainWrite(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    return std::fclose(file) == 0;
}

// What Create source does at the least for each file: a temporary file
// beside the target, renamed over it, no sync.
bool ReplaceWrite(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return false;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    return std::fclose(file) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool DurableWrite(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return false;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
    ::fsync(::fileno(file));
    return std::fclose(file) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
}

template <bool (*Write)(const std::string&, const std::string&)>
void BM_WriteBaseline(benchmark::State& state) {
    Folder folder;
    const auto files = GeneratedFiles(folder.path);
    if (files.empty()) state.SkipWithError("generation failed");
    for (auto _ : state) {
        for (const auto& [path, bytes] : files) {
            if (!Write(path, bytes)) {
                state.SkipWithError("cannot write");
                break;
            }
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_WriteBaseline<PlainWrite>)->Name("BM_PlainWriteBaseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBaseline<ReplaceWrite>)->Name("BM_ReplaceBaseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBaseline<DurableWrite>)->Name("BM_SyncedReplaceBaseline")->Unit(benchmark::kMillisecond);

}  // namespace
