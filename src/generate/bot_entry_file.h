// The bot entry file (<cleaned name>.bot): what makes the game list the bot.
#pragma once

#include <string>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "generate/generation_codes.h"
#include "generate/generation_texts.h"

namespace zelk {

// The path holds a folder ending in a separator; the writer extends it to
// the file's full path ("scripts" with BuildFold, created first, then the
// cleaned name and ".bot"). Result: 0, 51 not opened, 52 writing failed.
GenerationResult WriteBotEntryFile(std::string& path, const BotRecord& bot, const AppSettings& settings);

// The same with the bot's texts already read for this generation.
GenerationResult WriteBotEntryFile(std::string& path, const GenerationTexts& texts, const AppSettings& settings);

}  // namespace zelk
