// The bot both benchmarks work on: every characteristic set, all 840 chat
// lines filled with 79-character lines holding placeholders, quotes and
// backslashes, generated per skill level into a temporary folder.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/app_settings.h"
#include "core/bot_defaults.h"
#include "core/bot_record.h"
#include "core/skill_fields.h"
#include "generate/create_source.h"
#include "platform/console_prompter.h"

namespace zelk::bench {

namespace fs = std::filesystem;

template <std::size_t N>
void Store(char (&field)[N], const std::string& text) {
    std::snprintf(field, N, "%s", text.c_str());
}

inline std::unique_ptr<BotRecord> FullBot() {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    Store(bot->name, "Benchmark Bot");
    Store(bot->funname, "The one that fills every line");
    Store(bot->main_file, "benchmarkbot_c.c");
    const std::string pattern = "#BOT_NAME# said \\hi\\ to #RANDOM_PLAYER# at C:\\maps\\arena7 - 100% sure, ";
    for (int block = 0; block < kSkillLevels; ++block) {
        int value = 1;
        for (const RecordField& field : SkillIntFields()) field.ref(bot->skills[block]) = value++ * 7;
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
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    fs::path path;
};

inline AppSettings PerSkillSettings(const fs::path& base) {
    AppSettings settings{};
    SetSettingsDefaults(settings);
    Store(settings.BaseDir, base.string() + "/");
    settings.TabSkill = true;
    return settings;
}

// Generates the bot below the folder; the path of its bot entry file, or empty
// on failure.
inline std::string GenerateFullBot(const fs::path& folder, const BotRecord& bot) {
    ConsolePrompter prompter;
    AppSettings settings = PerSkillSettings(folder);
    if (!CreateSource(bot, settings, prompter)) return {};
    return (folder / "benchmarkbot" / "scripts" / "benchmarkbot.bot").string();
}

}  // namespace zelk::bench
