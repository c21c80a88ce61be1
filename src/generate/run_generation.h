// Runs the writers of the game's files in their fixed order.
#pragma once

#include <string>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "generate/generation_texts.h"
#include "generate/generation_codes.h"

namespace zelk {

// The folder ends in a separator. Writes the characteristic file, then the
// weapon-weight, item-weight and chat files (once for block 0, or once per
// level with TabSkill), then the bot entry file one folder up. The first
// non-zero code stops the rest (files written before it stay) and is
// returned; otherwise the bot entry writer's code.
// The texts are those read for this generation (with settings.TabSkill).
GenerationResult RunGeneration(const std::string& folder, const BotRecord& bot, const GenerationTexts& texts,
                               const AppSettings& settings);

}  // namespace zelk
