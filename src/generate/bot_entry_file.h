// The bot entry file (<cleaned name>.bot): what makes the game list the bot.
#pragma once

#include "generate/game_files.h"
#include "generate/generation_texts.h"

namespace zelk {

// The file goes below "scripts" with buildFolders, else into the folder one
// up from the generation folder, named after the cleaned bot name.
GameFile BotEntryFile(const GenerationTexts& texts, bool buildFolders);

}  // namespace zelk
