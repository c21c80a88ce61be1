// The game's files of one generation as bytes: each writer returns its file
// (where it goes and what it holds) and touches no disk; Create source writes
// the whole set at once and the package zips it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "generate/generation_codes.h"
#include "generate/generation_texts.h"

namespace zelk {

struct GameFile {
    std::optional<GameFileKind> kind;  // nothing for the bot entry file
    // Relative, with '/': below the generation folder for the bot's script
    // files ("bots/tester_c.c" with BuildFold, "tester_c.c" without), below
    // the folder one up for the bot entry file ("scripts/tester.bot").
    std::string path;
    std::string bytes;  // as the file holds them, CR LF line ends
};

// A file from the content a writer built with "\n" line ends.
GameFile MakeGameFile(std::optional<GameFileKind> kind, std::string path, std::string content);

inline bool IsBotEntry(const GameFile& file) { return !file.kind.has_value(); }

struct GameFiles {
    GenerationResult code = GenerationResult::Ok;  // a bot without name, gender or main file
    std::vector<GameFile> files;                   // in the writers' order; empty unless code is Ok
};

// Every file of the generation: the characteristic file, the weapon-weight,
// item-weight and chat files (once for block 0, or once per level with
// TabSkill), the bot entry file. A path named twice (two levels naming the
// same file) is one file with the last content, as writing them in turn
// would leave it. The texts are those read with settings.TabSkill.
GameFiles BuildGameFiles(const BotRecord& bot, const GenerationTexts& texts, const AppSettings& settings);

// The message shown when a file of this kind cannot be opened or written.
GenerationResult FileFailureCode(std::optional<GameFileKind> kind, bool opening);

}  // namespace zelk
