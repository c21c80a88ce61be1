// The weapon-weight and item-weight files, and the comment header that they
// share with the chat file.
#pragma once

#include <string>
#include <string_view>

#include "core/bot_record.h"
#include "generate/game_files.h"
#include "generate/generation_texts.h"

namespace zelk {

// Appends the comment header: the Name line shows the stored file-name
// field's last component (empty for an empty field), the Function line the
// bot's name as stored.
void WriteWeightHeader(std::string& out, std::string_view fileField, std::string_view botName);

// The weights of the skill block, in the file the level names (its relative
// name below the generation folder).
GameFile WeaponWeightFile(const SkillBlock& skill, const GameFileName& file, const std::string& botName);
GameFile ItemWeightFile(const SkillBlock& skill, const GameFileName& file, const std::string& botName);

}  // namespace zelk
