#include "core/record_fields.h"

#include <iterator>
#include <limits>

namespace zelk {
namespace {

// The largest stored values an edit box accepts (the least is always 0).
// A characteristic may hold any non-negative 32-bit value: it is written
// divided by its scale ("2147483.647" for thousandths), which the game reads
// as a number like any other. The weights and the characters per minute
// are edited in digits-only boxes of four digits.
constexpr std::int32_t kAnyStored = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kFourDigits = 9999;

// What each place a text is written to cannot read: the bot entry file's
// tokenizer drops a key or value holding '\\', ';' or '"'; the quoted strings
// of the script files end at '"' and at a backslash the lexer does not know.
// A file name's backslashes are written as '/', and the chat writer escapes a
// chat line's backslash.
constexpr std::string_view kEntryFile = "\\;\"";  // also the characteristic file's quoted name
constexpr std::string_view kQuoted = "\\\"";
constexpr std::string_view kEntryFileName = ";\"";  // main_file, the bot entry file's aifile
constexpr std::string_view kFileName = "\"";
constexpr std::string_view kChatLine = "\"";

// Rows in record order. Every row: the field (its id and member), the name
// JSON and the set keys use, the label the dialogs show (without the colon),
// the game identifier (empty when the game's files do not name the field);
// texts add the key the bot entry file writes them under, when it does, and
// the characters the places they are written to cannot read.
// Integers add their scale, characteristics their largest stored value, and
// the default bot's values at skill 1, 4 and 5 (characteristics differ by
// level, weights do not).
#define ZELK_INTEGER(field, name, label, identifier, scale, maximum, group, member, skill1, skill4, skill5)           \
    RecordField {                                                                                                     \
        FieldId::field, name, label, identifier, "", FieldKind::Integer, FieldGroup::group, Scale::scale, maximum, 0, \
            0, "", {skill1, skill4, skill5}, [](SkillBlock& b) -> std::int32_t& { return b.member; },                 \
            [](const SkillBlock& b) -> const std::int32_t& { return b.member; }, nullptr, nullptr                     \
    }
#define ZELK_CHARACTERISTIC(field, name, label, identifier, scale, maximum, skill1, skill4, skill5) \
    ZELK_INTEGER(field, name, label, identifier, scale, maximum, Characteristic, field, skill1, skill4, skill5)
#define ZELK_ITEM_WEIGHT(field, name, label, identifier, scale, skill1, skill4, skill5) \
    ZELK_INTEGER(field, name, label, identifier, scale, kFourDigits, ItemWeight, items.field, skill1, skill4, skill5)
#define ZELK_WEAPON_WEIGHT(field, name, label, identifier, scale, skill1, skill4, skill5)                         \
    ZELK_INTEGER(field, name, label, identifier, scale, kFourDigits, WeaponWeight, weapons.field, skill1, skill4, \
                 skill5)

#define ZELK_TEXT(field, name, label, identifier, entryKey, refused, group, width, count, access)                      \
    RecordField {                                                                                                      \
        FieldId::field, name, label, identifier, entryKey, FieldKind::Text, FieldGroup::group, Scale::Plain, 0, width, \
            count, refused, {}, nullptr, nullptr,                                                                      \
            [](BotRecord& r, [[maybe_unused]] int block, [[maybe_unused]] int slot) -> char* { return r.access; },     \
            [](const BotRecord& r, [[maybe_unused]] int block, [[maybe_unused]] int slot) -> const char* {             \
                return r.access;                                                                                       \
            }                                                                                                          \
    }

#define ZELK_HEADER_TEXT(field, name, label, identifier, entryKey, refused) \
    ZELK_TEXT(field, name, label, identifier, entryKey, refused, Identity, sizeof(BotRecord::field), 1, field)
#define ZELK_BLOCK_TEXT(field, name, label, identifier, refused, group, member) \
    ZELK_TEXT(field, name, label, identifier, "", refused, group, sizeof(SkillBlock::member), 1, skills[block].member)
#define ZELK_CHAT_LINES(field, name, label, refused)                                                    \
    ZELK_TEXT(field, name, label, "", "", refused, Chat, kChatLineSize, kChatTypeCount* kChatResponses, \
              skills[block].chat.chat_lines[slot / kChatResponses][slot % kChatResponses])

// One row a line: the table reads as a table.
// clang-format off
constexpr RecordField kFields[] = {
    ZELK_HEADER_TEXT(name, "name", "Bot Name", "CHARACTERISTIC_NAME", "name", kEntryFile),
    ZELK_HEADER_TEXT(funname, "funname", "Fun Name", "", "funname", kEntryFile),
    ZELK_HEADER_TEXT(gender, "gender", "Bot Gender", "CHARACTERISTIC_GENDER", "", kQuoted),
    ZELK_HEADER_TEXT(model, "model", "Model", "", "model", kEntryFile),  // the skin follows the model there: "model/skin"
    ZELK_HEADER_TEXT(skin, "skin", "Skin", "", "", kEntryFile),
    ZELK_HEADER_TEXT(main_file, "main_file", "Main info file name", "", "aifile", kEntryFileName),
    ZELK_CHARACTERISTIC(attack_skill, "attack_skill", "Attack Skill", "CHARACTERISTIC_ATTACK_SKILL", Thousandths, kAnyStored, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(aim_skill, "aim_skill", "Aim Skill", "CHARACTERISTIC_AIM_SKILL", Thousandths, kAnyStored, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy, "aim_accuracy", "Aim Accuracy", "CHARACTERISTIC_AIM_ACCURACY", Thousandths, kAnyStored, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(view_factor, "view_factor", "View Factor", "CHARACTERISTIC_VIEW_FACTOR", Thousandths, kAnyStored, 250, 900, 1000),
    ZELK_CHARACTERISTIC(view_maxchange, "view_maxchange", "View Max Change", "CHARACTERISTIC_VIEW_MAXCHANGE", Plain, kAnyStored, 90, 240, 360),
    ZELK_CHARACTERISTIC(reactiontime, "reactiontime", "Reaction Time", "CHARACTERISTIC_REACTIONTIME", Hundredths, kAnyStored, 300, 175, 0),
    ZELK_CHARACTERISTIC(firethrottle, "firethrottle", "Firethrottle", "CHARACTERISTIC_FIRETHROTTLE", Thousandths, kAnyStored, 1000, 1000, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_machinegun, "aim_accuracy_machinegun", "Machinegun", "CHARACTERISTIC_AIM_ACCURACY_MACHINEGUN", Thousandths, kAnyStored, 300, 500, 700),
    ZELK_CHARACTERISTIC(aim_accuracy_shotgun, "aim_accuracy_shotgun", "Shotgun", "CHARACTERISTIC_AIM_ACCURACY_SHOTGUN", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_rocketlauncher, "aim_accuracy_rocketlauncher", "Rocket Launcher", "CHARACTERISTIC_AIM_ACCURACY_ROCKETLAUNCHER", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_grenadelauncher, "aim_accuracy_grenadelauncher", "Grenade Launcher", "CHARACTERISTIC_AIM_ACCURACY_GRENADELAUNCHER", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_lightning, "aim_accuracy_lightning", "Lightning Gun", "CHARACTERISTIC_AIM_ACCURACY_LIGHTNING", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_plasmagun, "aim_accuracy_plasmagun", "Plasma Gun", "CHARACTERISTIC_AIM_ACCURACY_PLASMAGUN", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_railgun, "aim_accuracy_railgun", "Railgun", "CHARACTERISTIC_AIM_ACCURACY_RAILGUN", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_bfg10k, "aim_accuracy_bfg10k", "BFG10K", "CHARACTERISTIC_AIM_ACCURACY_BFG10K", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_rocketlauncher, "aim_skill_rocketlauncher", "Rocket Launcher", "CHARACTERISTIC_AIM_SKILL_ROCKETLAUNCHER", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_grenadelauncher, "aim_skill_grenadelauncher", "Grenade Launcher", "CHARACTERISTIC_AIM_SKILL_GRENADELAUNCHER", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_plasmagun, "aim_skill_plasmagun", "Plasma Gun", "CHARACTERISTIC_AIM_SKILL_PLASMAGUN", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_bfg10k, "aim_skill_bfg10k", "BFG10K", "CHARACTERISTIC_AIM_SKILL_BFG10K", Thousandths, kAnyStored, 300, 750, 1000),
    ZELK_CHARACTERISTIC(croucher, "croucher", "Croucher", "CHARACTERISTIC_CROUCHER", Thousandths, kAnyStored, 0, 100, 0),
    ZELK_CHARACTERISTIC(jumper, "jumper", "Jumper", "CHARACTERISTIC_JUMPER", Thousandths, kAnyStored, 0, 1000, 1000),
    ZELK_CHARACTERISTIC(walker, "walker", "Walker", "CHARACTERISTIC_WALKER", Thousandths, kAnyStored, 0, 0, 0),
    ZELK_CHARACTERISTIC(weaponjumping, "weaponjumping", "Weapon Jumper", "CHARACTERISTIC_WEAPONJUMPING", Thousandths, kAnyStored, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(grapple_user, "grapple_user", "Grapple User", "CHARACTERISTIC_GRAPPLE_USER", Thousandths, kAnyStored, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(aggression, "aggression", "Aggression", "CHARACTERISTIC_AGGRESSION", Thousandths, kAnyStored, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(selfpreservation, "selfpreservation", "Self Preservation", "CHARACTERISTIC_SELFPRESERVATION", Thousandths, kAnyStored, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(vengefulness, "vengefulness", "Vengefulness", "CHARACTERISTIC_VENGEFULNESS", Thousandths, kAnyStored, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(camper, "camper", "Camper", "CHARACTERISTIC_CAMPER", Thousandths, kAnyStored, 250, 500, 0),
    ZELK_CHARACTERISTIC(easy_fragger, "easy_fragger", "Easy Fragger", "CHARACTERISTIC_EASY_FRAGGER", Thousandths, kAnyStored, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(alertness, "alertness", "Alertness", "CHARACTERISTIC_ALERTNESS", Thousandths, kAnyStored, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(chat_cpm, "chat_cpm", "Characters Per Minute", "CHARACTERISTIC_CHAT_CPM", Plain, kFourDigits, 400, 400, 400),
    ZELK_CHARACTERISTIC(chat_insult, "chat_insult", "Insults", "CHARACTERISTIC_CHAT_INSULT", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_misc, "chat_misc", "Misc.", "CHARACTERISTIC_CHAT_MISC", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_startendlevel, "chat_startendlevel", "Start/End Level", "CHARACTERISTIC_CHAT_STARTENDLEVEL", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_enterexitgame, "chat_enterexitgame", "Enter/Exit Game", "CHARACTERISTIC_CHAT_ENTEREXITGAME", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_kill, "chat_kill", "Kill", "CHARACTERISTIC_CHAT_KILL", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_death, "chat_death", "Death", "CHARACTERISTIC_CHAT_DEATH", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_enemysuicide, "chat_enemysuicide", "Enemy Suicide", "CHARACTERISTIC_CHAT_ENEMYSUICIDE", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_hittalking, "chat_hittalking", "Hit Talking", "CHARACTERISTIC_CHAT_HITTALKING", Thousandths, kAnyStored, 100, 100, 100),
    ZELK_CHARACTERISTIC(chat_hitnodeath, "chat_hitnodeath", "Hit No Death", "CHARACTERISTIC_CHAT_HITNODEATH", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_hitnokill, "chat_hitnokill", "Hit No Kill", "CHARACTERISTIC_CHAT_HITNOKILL", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_random, "chat_random", "Random", "CHARACTERISTIC_CHAT_RANDOM", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_reply, "chat_reply", "Reply", "CHARACTERISTIC_CHAT_REPLY", Thousandths, kAnyStored, 500, 100, 100),
    ZELK_BLOCK_TEXT(item_file, "item_file", "Item Weights File", "CHARACTERISTIC_ITEMWEIGHTS", kFileName, ItemWeight, items.item_file),
    ZELK_ITEM_WEIGHT(fs_health, "fs_health", "Health", "FS_HEALTH", Plain, 1, 1, 1),
    ZELK_ITEM_WEIGHT(fs_armor, "fs_armor", "Armor", "FS_ARMOR", Plain, 2, 2, 2),
    ZELK_ITEM_WEIGHT(flag_weight, "flag_weight", "Flag", "FLAG_WEIGHT", Plain, 50, 50, 50),
    ZELK_ITEM_WEIGHT(pw_teleporter, "pw_teleporter", "Teleporter", "W_TELEPORTER", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_medkit, "pw_medkit", "Medkit", "W_MEDKIT", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_quad, "pw_quad", "Quad Damge", "W_QUAD", Plain, 400, 400, 400),
    ZELK_ITEM_WEIGHT(pw_enviro, "pw_enviro", "Battle Suit", "W_ENVIRO", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_haste, "pw_haste", "Haste", "W_HASTE", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_invisibility, "pw_invisibility", "Invisibility", "W_INVISIBILITY", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_regen, "pw_regen", "Regeneration", "W_REGEN", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_flight, "pw_flight", "Flight", "W_FLIGHT", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(iw_shotgun, "iw_shotgun", "Shotgun", "W_SHOTGUN", Plain, 500, 500, 500),
    ZELK_ITEM_WEIGHT(iw_machinegun, "iw_machinegun", "Machinegun", "W_MACHINEGUN", Plain, 70, 70, 70),
    ZELK_ITEM_WEIGHT(iw_grenadelauncher, "iw_grenadelauncher", "Grenade Launcher", "W_GRENADELAUNCHER", Plain, 140, 140, 140),
    ZELK_ITEM_WEIGHT(iw_rocketlauncher, "iw_rocketlauncher", "Rocket Launcher", "W_ROCKETLAUNCHER", Plain, 320, 320, 320),
    ZELK_ITEM_WEIGHT(iw_railgun, "iw_railgun", "Railgun", "W_RAILGUN", Plain, 85, 85, 85),
    ZELK_ITEM_WEIGHT(iw_bfg10k, "iw_bfg10k", "BFG10K", "W_BFG10K", Plain, 30, 30, 30),
    ZELK_ITEM_WEIGHT(iw_lightning, "iw_lightning", "Lightning Gun", "W_LIGHTNING", Plain, 50, 50, 50),
    ZELK_ITEM_WEIGHT(iw_plasmagun, "iw_plasmagun", "Plasma Gun", "W_PLASMAGUN", Plain, 100, 100, 100),
    ZELK_ITEM_WEIGHT(gww_shotgun, "gww_shotgun", "Shotgun", "GWW_SHOTGUN", Plain, 350, 350, 350),
    ZELK_ITEM_WEIGHT(gww_machinegun, "gww_machinegun", "Machinegun", "GWW_MACHINEGUN", Plain, 50, 50, 50),
    ZELK_ITEM_WEIGHT(gww_grenadelauncher, "gww_grenadelauncher", "Grenade Launcher", "GWW_GRENADELAUNCHER", Plain, 130, 130, 130),
    ZELK_ITEM_WEIGHT(gww_rocketlauncher, "gww_rocketlauncher", "Rocket Launcher", "GWW_ROCKETLAUNCHER", Plain, 290, 290, 290),
    ZELK_ITEM_WEIGHT(gww_railgun, "gww_railgun", "Railgun", "GWW_RAILGUN", Plain, 25, 25, 25),
    ZELK_ITEM_WEIGHT(gww_bfg10k, "gww_bfg10k", "BFG10K", "GWW_BFG10K", Plain, 41, 41, 41),
    ZELK_ITEM_WEIGHT(gww_lightning, "gww_lightning", "Lightning Gun", "GWW_LIGHTNING", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(gww_plasmagun, "gww_plasmagun", "Plasma Gun", "GWW_PLASMAGUN", Plain, 100, 100, 100),
    ZELK_BLOCK_TEXT(weapon_file, "weapon_file", "Weapon Weights File", "CHARACTERISTIC_WEAPONWEIGHTS", kFileName, WeaponWeight, weapons.weapon_file),
    ZELK_WEAPON_WEIGHT(ww_gauntlet, "ww_gauntlet", "Gauntlet", "W_GAUNTLET", Plain, 10, 10, 10),
    ZELK_WEAPON_WEIGHT(ww_shotgun, "ww_shotgun", "Shotgun", "W_SHOTGUN", Plain, 750, 750, 750),
    ZELK_WEAPON_WEIGHT(ww_machinegun, "ww_machinegun", "Machinegun", "W_MACHINEGUN", Plain, 20, 20, 20),
    ZELK_WEAPON_WEIGHT(ww_grenadelauncher, "ww_grenadelauncher", "Grenade Launcher", "W_GRENADELAUNCHER", Plain, 140, 140, 140),
    ZELK_WEAPON_WEIGHT(ww_rocketlauncher, "ww_rocketlauncher", "Rocket Launcher", "W_ROCKETLAUNCHER", Plain, 400, 400, 400),
    ZELK_WEAPON_WEIGHT(ww_railgun, "ww_railgun", "Railgun", "W_RAILGUN", Plain, 70, 70, 70),
    ZELK_WEAPON_WEIGHT(ww_bfg10k, "ww_bfg10k", "BFG10K", "W_BFG10K", Plain, 95, 95, 95),
    ZELK_WEAPON_WEIGHT(ww_lightning, "ww_lightning", "Lightning Gun", "W_LIGHTNING", Plain, 80, 80, 80),
    ZELK_WEAPON_WEIGHT(ww_plasmagun, "ww_plasmagun", "Plasma Gun", "W_PLASMAGUN", Plain, 250, 250, 250),
    ZELK_WEAPON_WEIGHT(ww_grapple, "ww_grapple", "Grapple", "W_GRAPPLE", Plain, 15, 15, 15),
    ZELK_BLOCK_TEXT(chat_file, "chat_file", "Chat File", "CHARACTERISTIC_CHAT_FILE", kFileName, Chat, chat.chat_file),
    ZELK_BLOCK_TEXT(chat_name, "chat_name", "Chat name", "CHARACTERISTIC_CHAT_NAME", kQuoted, Chat, chat.chat_name),
    ZELK_CHAT_LINES(chat_lines, "chat", "Response", kChatLine),
};
// clang-format on

#undef ZELK_INTEGER
#undef ZELK_CHARACTERISTIC
#undef ZELK_ITEM_WEIGHT
#undef ZELK_WEAPON_WEIGHT
#undef ZELK_TEXT
#undef ZELK_HEADER_TEXT
#undef ZELK_BLOCK_TEXT
#undef ZELK_CHAT_LINES

// Compares each row's id with its index during compilation. This relies on FieldId counting up
// from 0 without gaps, so its enumerators must not be given values of their own that break the
// sequence.
constexpr bool RowsFollowTheirIds() {
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        // A dropped, doubled or swapped row shows at the first index that is out of step: without
        // the gender row, model would stand at index 2 while its id is 3, and
        // Field(FieldId::gender) would return the row of model.
        if (kFields[i].id != static_cast<FieldId>(i)) return false;
    }
    // Also reached when rows are missing at the end, since the loop runs over the rows and not
    // over the ids; the size check below covers that case.
    return true;
}
// Field() compares no ids at run time, so the order has to be settled here. A new field needs its
// enumerator and its row at the same position in both lists.
static_assert(RowsFollowTheirIds(), "a catalogue row stands out of record order");
// The last id plus one is the number of ids, so chat_lines has to remain the last enumerator.
// Leaving out its row would pass the order check and fail here.
static_assert(std::size(kFields) == static_cast<std::size_t>(FieldId::chat_lines) + 1);

}  // namespace

// The span refers to an array with static storage and copies nothing, so references to rows stay
// valid for the whole run. Its length comes from the array, which lets loops over the catalogue
// pick up a new row by themselves. The rows are const, yet ref and text still give write access to
// whatever record or block the caller passes in.
std::span<const RecordField> RecordFields() { return kFields; }

}  // namespace zelk
