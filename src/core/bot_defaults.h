// The default bot, the field-by-field copy, and derived file names.
#pragma once

#include <string>
#include <string_view>

#include "core/bot_record.h"
#include "core/game_file_kinds.h"

namespace zelk {

// Fills the record with the default bot. Leaves item_file, weapon_file,
// chat_file and chat_name of all three blocks unchanged.
void SetBotDefaults(BotRecord& bot);

// Copies every field of source into dest, each text up to and including its
// terminator (bytes after it in dest keep their contents).
void CopyBotRecord(BotRecord& dest, const BotRecord& source);

// Makes every text of the record end inside its own field: the field's last
// byte becomes the terminator when none came earlier. Used on every record
// that comes from a file.
void TerminateRecordTexts(BotRecord& bot);

// File variant: 0 = one weight and chat file for all levels, 1..3 = the files
// of block 0..2. A non-empty stored field is the name itself; an empty one is
// derived from main_file ("tester_c.c", WeaponWeights, 2 gives
// "bots/tester_w4.c").
std::string ResolveFileName(const char* storedField, GameFileKind kind, int variant, const char* mainFile);

// CleanName of the bot's name: what the file names, the bot's folder and the
// derived chat name are made of ("Mr. Bot-9" gives "mrbot9").
std::string CleanedBotName(const BotRecord& bot);
// The same for a name typed elsewhere, cut to the name field's width first.
std::string CleanedBotName(std::string_view name);

// True when a cleaned name holds a letter or a digit (ASCII or Latin-1) to
// name the bot's files and folder by: "$?~_" holds none.
bool CanNameFiles(std::string_view cleanedName);

// What messages say of a name that cannot: "Bot Name holds no letter ...".
inline constexpr std::string_view kNothingToNameFilesBy = "holds no letter or digit to name the bot's files by";

// The skill digit of a variant: '1', '4', '5' for 1, 2, 3; '\0' for 0.
char VariantDigit(int variant);

}  // namespace zelk
