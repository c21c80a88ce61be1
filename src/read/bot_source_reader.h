// Reading a bot back from the game's files: the bot entry file leads to the
// characteristic file, whose three skill sections name the weight and chat
// files of each level. Everything is read into a fresh default bot, which
// replaces the target only when the whole set was read. What the files hold
// but a bot cannot (a shared phrase in a chat line, a weight under a name no
// known game gives it, a value that is no number or too large for its field,
// a text longer than its field) is left at its default and listed. A level
// that names the files an earlier level read takes that level's values, as
// the game uses the same files at every level.
#pragma once

#include <string>
#include <vector>

#include "core/bot_record.h"
#include "read/bot_entries.h"
#include "read/game_view.h"

namespace zelk {

// The outcome of reading a bot back.
enum class [[nodiscard]] SourceReadResult{
    Read,
    MainFileNotOpened,
    SkillNotFound,
    SkillBraceNotFound,
    ItemWeightsNotOpened,    // of the level in SourceRead::level
    WeaponWeightsNotOpened,  // of the level in SourceRead::level
    ChatFileNotOpened,       // of the level in SourceRead::level
    BotFileNotOpened,
    SeveralEntries,     // the bot entry file holds several bots and none was chosen
    EntryNotFound,      // no bot of the chosen name, or no bot at all
    NameOutsideFolder,  // a file name that is absolute or climbs out of the botfiles folder
};

struct SourceRead {
    SourceReadResult code = SourceReadResult::Read;
    int level = 0;     // the block (0, 1, 2: skill 1, 4, 5) of a level's file
    std::string path;  // a file that could not be opened, and why
    std::string reason;
    std::string refused;                  // NameOutsideFolder: which file names what; EntryNotFound: the name;
                                          // a file not opened: why, when the game's view refused it
    std::vector<std::string> entryNames;  // SeveralEntries: the names of the bots in the file
    std::vector<std::string> leftOut;     // Read: what the bot could not take, one line each
};

// Reads the bot whose bot entry file is botPath; entryName picks one bot of
// a file that holds several (empty: the file must hold one). On Read the
// target holds the bot read; on any other code it is unchanged.
SourceRead ReadBotSourceReport(BotRecord& target, const std::string& botPath, const std::string& entryName = {});

// Reads the bot of one entry from a view of the game's files: its files are
// found below the view's botfiles folder. On Read the target holds the bot.
SourceRead ReadBotFromView(BotRecord& target, const GameView& view, const BotEntry& entry);

inline SourceReadResult ReadBotSource(BotRecord& target, const std::string& botPath) {
    return ReadBotSourceReport(target, botPath).code;
}

// The names of the bots a bot entry file holds, in file order; empty when
// it cannot be read.
std::vector<std::string> BotEntryNames(const std::string& botPath);

}  // namespace zelk
