// A copy of a fixture's game folder in a temporary folder, to read from and
// to spoil one file at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/bot_defaults.h"
#include "core/bot_record.h"
#include "support/temp_dir.h"

namespace zelk::test {

class GameFolder {
public:
    explicit GameFolder(const std::string& fixture) {
        std::filesystem::copy(std::string(ZELK_FIXTURES) + "/read/" + fixture, dir_.path(),
                              std::filesystem::copy_options::recursive);
    }
    std::string Path(const std::string& relative) const { return dir_.file(relative); }
    const std::filesystem::path& Root() const { return dir_.path(); }

    // Replaces the first occurrence of from in the file; false when absent.
    bool Replace(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string bytes = ReadFileBytes(Path(relative));
        std::size_t at = bytes.find(from);
        if (at == std::string::npos) return false;
        bytes.replace(at, from.size(), to);
        WriteFileBytes(Path(relative), bytes);
        return true;
    }
    void Remove(const std::string& relative) const { std::filesystem::remove(Path(relative)); }

private:
    TempDir dir_;
};

// A record that is neither zero nor the default bot, to see that a failed
// read leaves it alone.
inline std::unique_ptr<BotRecord> SentinelBot() {
    auto bot = std::make_unique<BotRecord>();
    SetBotDefaults(*bot);
    bot->name[0] = 'K';
    bot->name[1] = '\0';
    bot->skills[2].chat.chat_lines[27][9][0] = 'x';
    bot->skills[1].items.fs_health = -7;
    return bot;
}

}  // namespace zelk::test
