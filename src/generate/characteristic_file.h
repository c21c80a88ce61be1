// The characteristic file (the bot's "main file"): the characteristics of
// the three skill levels and the names of their weight and chat files.
#pragma once

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "generate/game_files.h"
#include "generate/generation_texts.h"

namespace zelk {

// The file goes below "bots" with buildFolders, else into the generation
// folder itself, under main_file with ".c" ensured. The texts must hold a
// name, a gender and a main file (BuildGameFiles checks them first).
GameFile CharacteristicFile(const BotRecord& bot, const GenerationTexts& texts, bool buildFolders);

}  // namespace zelk
