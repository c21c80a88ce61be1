// The weapon-weight and item-weight files, and the comment header that they
// share with the chat file.
#pragma once

#include <string>

#include "core/bot_record.h"

namespace zelk {

// Appends the comment header: the Name line shows the stored file-name
// field's last component (empty for an empty field), the Function line the
// bot's name as stored.
void WriteWeightHeader(std::string& out, const char* fileField, const char* botName);

// Each writer appends the file's relative name (the stored field, or the name
// derived from main_file for the variant, with ".c" ensured) to the folder
// path it is given, which ends in a separator, and writes the file there.
// Variant 0: one file for all skill levels; 1, 2, 3: the file of block 0, 1, 2.
// Result: 0, 21 / 31 the file could not be opened, 22 / 32 writing failed.
int WriteWeaponWeightFile(std::string& path, const WeaponWeights& weights, int variant, const BotRecord& bot);
int WriteItemWeightFile(std::string& path, const ItemWeights& weights, int variant, const BotRecord& bot);

}  // namespace zelk
