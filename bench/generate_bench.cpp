// Generating a full bot (every characteristic set, all 840 chat lines filled,
// files per skill level) against a baseline that writes the same bytes into
// the same files with one plain write each, and against one that writes each
// file through a synced temporary file renamed over the target, as the
// project file is written. The game's files are replaced through a temporary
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

#include "core/app_settings.h"
#include "core/bot_defaults.h"
#include "core/skill_fields.h"
#include "generate/create_source.h"
#include "platform/prompter.h"

namespace {

namespace fs = std::filesystem;
using zelk::BotRecord;

class SilentPrompter : public zelk::Prompter {
public:
    void Message(const std::string&, const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> SaveFileName(const zelk::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> OpenFileName(const zelk::FileDialogOptions&) override { return std::nullopt; }
    std::string BrowseForFolder(const std::string&) override { return {}; }
};

template <std::size_t N>
void Store(char (&field)[N], const std::string& text) {
    std::snprintf(field, N, "%s", text.c_str());
}

std::unique_ptr<BotRecord> FullBot() {
    auto bot = std::make_unique<BotRecord>();
    zelk::SetBotDefaults(*bot);
    Store(bot->name, "Benchmark Bot");
    Store(bot->funname, "The one that fills every line");
    Store(bot->main_file, "benchmarkbot_c.c");
    // Lines of 79 characters with placeholders, quotes and backslashes.
    const std::string pattern = "#BOT_NAME# said \"hi\" to #RANDOM_PLAYER# at C:\\maps\\q3dm17 - 100% sure, ";
    for (int block = 0; block < zelk::kSkillLevels; ++block) {
        int value = 1;
        for (const zelk::SkillIntField& field : zelk::SkillIntFields()) field.ref(bot->skills[block]) = value++ * 7;
        for (auto& situation : bot->skills[block].chat.chat_lines) {
            for (auto& line : situation) Store(line, pattern + std::to_string(value++) + " ok");
        }
    }
    return bot;
}

struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "zelk-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~Folder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};

zelk::AppSettings PerSkillSettings(const fs::path& base) {
    zelk::AppSettings settings{};
    zelk::SetSettingsDefaults(settings);
    Store(settings.BaseDir, base.string() + "/");
    settings.TabSkill = true;
    return settings;
}

void BM_GenerateFullBot(benchmark::State& state) {
    Folder folder;
    auto bot = FullBot();
    SilentPrompter prompter;
    for (auto _ : state) {
        zelk::AppSettings settings = PerSkillSettings(folder.path);
        if (!zelk::CreateSource(*bot, settings, prompter)) state.SkipWithError("generation failed");
    }
}
BENCHMARK(BM_GenerateFullBot)->Unit(benchmark::kMillisecond);

// The files of one generation, read back.
std::vector<std::pair<std::string, std::string>> GeneratedFiles(const fs::path& folder) {
    auto bot = FullBot();
    SilentPrompter prompter;
    zelk::AppSettings settings = PerSkillSettings(folder);
    std::vector<std::pair<std::string, std::string>> files;
    if (!zelk::CreateSource(*bot, settings, prompter)) return files;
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
BENCHMARK(BM_WriteBaseline<DurableWrite>)->Name("BM_SyncedReplaceBaseline")->Unit(benchmark::kMillisecond);

}  // namespace
