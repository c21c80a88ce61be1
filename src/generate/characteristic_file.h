// The characteristic file (the bot's "main file"): the characteristics of
// the three skill levels and the names of their weight and chat files.
#pragma once

#include <string>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "generate/generation_codes.h"
#include "generate/generation_texts.h"

namespace zelk {

// The path holds the generation folder, ending in a separator; the writer
// extends it to the file's full path ("bots" and main_file with ".c"
// ensured). With BuildFold the bots folder is created first.
// Result: 0, 11 not opened, 12 writing failed, 14 no name, 15 no gender,
// 16 no main file (14 to 16 are checked before anything is opened).
GenerationResult WriteCharacteristicFile(std::string& path, const BotRecord& bot, const AppSettings& settings);

// The same with the bot's texts already read for this generation.
GenerationResult WriteCharacteristicFile(std::string& path, const BotRecord& bot, const GenerationTexts& texts,
                            const AppSettings& settings);

}  // namespace zelk
