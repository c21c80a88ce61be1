// The bot's texts as one generation writes them: read from the record once,
// within their bounds, with the file names and chat names resolved, and
// handed to every writer.
#pragma once

#include <string>
#include <string_view>

#include "core/bot_record.h"
#include "core/game_file_kinds.h"

namespace zelk {

// A weight or chat file: the record's field as stored (empty when the name is
// derived) and the name relative to the generation folder that the field
// gives (ResolveFileName), as it is both written on disk and named in the
// characteristic file: with '/' for every backslash and ending in ".c".
struct GameFileName {
    std::string stored;
    std::string relative;
};

// The file variant: 0 = one set of weight and chat files for all levels,
// 1..3 = the files of block 0..2.
GameFileName ResolveGameFile(std::string_view stored, GameFileKind kind, int variant, const std::string& mainFile);

// The file name as the game's files write it: every backslash made '/', and
// ".c" appended when missing, so that a reference names the file written.
std::string GameFileNameOf(std::string_view stored);

// The stored chat name, else the cleaned bot name with the variant's skill
// digit when the files are per level.
std::string ResolveChatName(std::string_view stored, const std::string& cleanName, int variant);

// What a skill section names and what a pass of the weight and chat writers
// writes: the files and chat name of the section's level (with TabSkill), or
// of block 0 (without: the one chat file holds block 0's chat only).
struct LevelTexts {
    GameFileName item;
    GameFileName weapon;
    GameFileName chat;
    std::string chatName;
};

struct GenerationTexts {
    std::string name;
    std::string funname;
    std::string gender;
    std::string model;
    std::string skin;
    std::string mainFile;      // as stored
    std::string mainFileName;  // GameFileNameOf(mainFile): the characteristic file below "bots"
    std::string cleanName;     // CleanName of the bot's name: what the file names are made of
    LevelTexts levels[kSkillLevels];
};

GenerationTexts ReadGenerationTexts(const BotRecord& bot, bool perSkill);

}  // namespace zelk
