// The weapon-weight and item-weight files, and the comment header that they
// share with the chat file.
#pragma once

#include <string>
#include <string_view>

#include "core/bot_record.h"
#include "generate/generation_codes.h"
#include "generate/generation_texts.h"

namespace zelk {

// Appends the comment header: the Name line shows the stored file-name
// field's last component (empty for an empty field), the Function line the
// bot's name as stored.
void WriteWeightHeader(std::string& out, std::string_view fileField, std::string_view botName);

// Each writer appends the file's relative name (with ".c" ensured) to the
// folder path it is given, which ends in a separator, and writes the weights
// of the skill block there.
// Result: 0, 21 / 31 the file could not be opened, 22 / 32 writing failed.
GenerationResult WriteWeaponWeightFile(std::string& path, const SkillBlock& skill, const GameFileName& file,
                          const std::string& botName);
GenerationResult WriteItemWeightFile(std::string& path, const SkillBlock& skill, const GameFileName& file,
                        const std::string& botName);

}  // namespace zelk
