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

#include "core/app_settings.h"
#include "core/bot_defaults.h"
#include "core/skill_fields.h"
#include "generate/create_source.h"
#include "platform/prompter.h"
#include "read/bot_source_reader.h"
#include "read/line_scanner.h"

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

// The generation benchmark's bot.
std::unique_ptr<BotRecord> FullBot() {
    auto bot = std::make_unique<BotRecord>();
    zelk::SetBotDefaults(*bot);
    Store(bot->name, "Benchmark Bot");
    Store(bot->funname, "The one that fills every line");
    Store(bot->main_file, "benchmarkbot_c.c");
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

// Generates the bot into the folder; the path of its bot entry file, or
// empty on failure.
std::string GenerateFullBot(const Folder& folder, const BotRecord& bot) {
    SilentPrompter prompter;
    zelk::AppSettings settings = PerSkillSettings(folder.path);
    if (!zelk::CreateSource(bot, settings, prompter)) return {};
    return (folder.path / "benchmarkbot" / "scripts" / "benchmarkbot.bot").string();
}

void BM_GenerateFullBot(benchmark::State& state) {
    Folder folder;
    auto bot = FullBot();
    for (auto _ : state) {
        if (GenerateFullBot(folder, *bot).empty()) state.SkipWithError("generation failed");
    }
}
BENCHMARK(BM_GenerateFullBot)->Unit(benchmark::kMillisecond);

void BM_ReadFullBot(benchmark::State& state) {
    Folder folder;
    auto bot = FullBot();
    const std::string botFile = GenerateFullBot(folder, *bot);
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
    GenerateFullBot(folder, *bot);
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
