/*
 * Builds the constant table that describes the fields of a bot record and hands it out as a
 * read-only span. Macros expand each row into a RecordField whose captureless lambdas become plain
 * function pointers, so code that walks the table reaches a member through its row instead of
 * naming it. Integer rows fill ref and get and leave both text accessors null, text rows do the
 * opposite, so a caller has to look at kind before calling one. Field() indexes the table directly
 * by FieldId, which works only while the rows stand in the enum's order; two static_asserts stop
 * the build when they do not.
 */
#include "core/record_fields.h"

#include <iterator>

namespace zelk {
namespace {

// Rows in record order. Every row: the field (its id and member), the name
// JSON and the set keys use, the game identifier (empty when the game's files
// do not name the field); texts add the key the bot entry file writes them
// under, when it does. Integers add their scale and the default bot's
// values at skill 1, 4 and 5 (characteristics differ by level, weights do
// not).
#define ZELK_INTEGER(field, name, identifier, scale, group, member, skill1, skill4, skill5)              \
    RecordField {                                                                                          \
        FieldId::field, name, identifier, "", FieldKind::Integer, FieldGroup::group, Scale::scale, 0, 0,     \
            {skill1, skill4, skill5}, [](SkillBlock& b) -> std::int32_t& { return b.member; },             \
            [](const SkillBlock& b) -> const std::int32_t& { return b.member; }, nullptr, nullptr          \
    }
// The first argument is used twice, as the FieldId enumerator and as the member of SkillBlock, so
// both must be spelled alike. The croucher row, for instance, yields FieldId::croucher and
// b.croucher, with defaults {0, 100, 0} for blocks 0, 1 and 2; at Thousandths the stored 100
// stands for 0.1.
#define ZELK_CHARACTERISTIC(field, name, identifier, scale, skill1, skill4, skill5) \
    ZELK_INTEGER(field, name, identifier, scale, Characteristic, field, skill1, skill4, skill5)
// The member path gets the prefix items., so fs_health is reached as b.items.fs_health.
// Identifiers are not unique across the table: W_SHOTGUN stands in the iw_shotgun row here and
// again in the ww_shotgun row among the weapon weights. A search by identifier therefore has to
// take the group into account as well, while the names differ by their prefix.
#define ZELK_ITEM_WEIGHT(field, name, identifier, scale, skill1, skill4, skill5) \
    ZELK_INTEGER(field, name, identifier, scale, ItemWeight, items.field, skill1, skill4, skill5)
// Same scheme with the prefix weapons., so ww_gauntlet is reached as b.weapons.ww_gauntlet. The
// group argument is what tells these rows from the item weights that share an identifier with
// them.
#define ZELK_WEAPON_WEIGHT(field, name, identifier, scale, skill1, skill4, skill5) \
    ZELK_INTEGER(field, name, identifier, scale, WeaponWeight, weapons.field, skill1, skill4, skill5)

// The access argument is pasted behind "r." in both lambdas, so reading and writing reach the same
// bytes. It may use the lambda parameters block and slot by name, which is why renaming them here
// would break the rows that index with them; rows that use neither are the reason for
// maybe_unused. The lambdas check no range: block must be below kSkillLevels and slot below the
// row's count. Scale::Plain and the empty defaults only fill the integer columns and mean nothing
// for a text.
#define ZELK_TEXT(field, name, identifier, entryKey, group, width, count, access)                                 \
    RecordField {                                                                                          \
        FieldId::field, name, identifier, entryKey, FieldKind::Text, FieldGroup::group, Scale::Plain, width, count,  \
            {}, nullptr, nullptr, [](BotRecord& r, [[maybe_unused]] int block, [[maybe_unused]] int slot)  \
                                      -> char* { return r.access; },                                      \
            [](const BotRecord& r, [[maybe_unused]] int block, [[maybe_unused]] int slot) -> const char* { \
                return r.access;                                                                           \
            }                                                                                              \
    }

// The width is taken from the member's own array with sizeof, terminator included, so resizing the
// array in BotRecord needs no change here. The fixed Identity group makes InSkillBlock false, and
// ForEachRecordText then visits the text once, with block 0, instead of once per skill level.
#define ZELK_HEADER_TEXT(field, name, identifier, entryKey) \
    ZELK_TEXT(field, name, identifier, entryKey, Identity, sizeof(BotRecord::field), 1, field)
// The member is a path inside SkillBlock, such as items.item_file, used once under sizeof for the
// width and once behind skills[block] for the access. The group comes from the row: item_file
// belongs to ItemWeight although it is a text, so code that wants the integers of a group must
// test kind too.
#define ZELK_BLOCK_TEXT(field, name, identifier, group, member) \
    ZELK_TEXT(field, name, identifier, "", group, sizeof(SkillBlock::member), 1, skills[block].member)
// One row covers the whole two-dimensional array of chat lines, with the slot as a flat index. The
// division and remainder undo ChatSlot: with 10 responses per situation, slot 137 gives
// chat_lines[13][7], and ChatSlot(13, 7) is 137 again. Both sides must keep using kChatResponses,
// or lines would land under another situation. The name "chat" differs from the enumerator
// chat_lines, so the key cannot be derived from the id.
#define ZELK_CHAT_LINES(field, name)                                                          \
    ZELK_TEXT(field, name, "", "", Chat, kChatLineSize, kChatTypeCount * kChatResponses,         \
              skills[block].chat.chat_lines[slot / kChatResponses][slot % kChatResponses])

// One row a line: the table reads as a table.
// clang-format off
constexpr RecordField kFields[] = {
    ZELK_HEADER_TEXT(name, "name", "CHARACTERISTIC_NAME", "name"),
    ZELK_HEADER_TEXT(funname, "funname", "", "funname"),
    ZELK_HEADER_TEXT(gender, "gender", "CHARACTERISTIC_GENDER", ""),
    ZELK_HEADER_TEXT(model, "model", "", "model"),  // the skin follows the model there: "model/skin"
    ZELK_HEADER_TEXT(skin, "skin", "", ""),
    ZELK_HEADER_TEXT(main_file, "main_file", "", "aifile"),
    ZELK_CHARACTERISTIC(attack_skill, "attack_skill", "CHARACTERISTIC_ATTACK_SKILL", Thousandths, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(aim_skill, "aim_skill", "CHARACTERISTIC_AIM_SKILL", Thousandths, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy, "aim_accuracy", "CHARACTERISTIC_AIM_ACCURACY", Thousandths, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(view_factor, "view_factor", "CHARACTERISTIC_VIEW_FACTOR", Thousandths, 250, 900, 1000),
    ZELK_CHARACTERISTIC(view_maxchange, "view_maxchange", "CHARACTERISTIC_VIEW_MAXCHANGE", Plain, 90, 240, 360),
    ZELK_CHARACTERISTIC(reactiontime, "reactiontime", "CHARACTERISTIC_REACTIONTIME", Hundredths, 300, 175, 0),
    ZELK_CHARACTERISTIC(firethrottle, "firethrottle", "CHARACTERISTIC_FIRETHROTTLE", Thousandths, 1000, 1000, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_machinegun, "aim_accuracy_machinegun", "CHARACTERISTIC_AIM_ACCURACY_MACHINEGUN", Thousandths, 300, 500, 700),
    ZELK_CHARACTERISTIC(aim_accuracy_shotgun, "aim_accuracy_shotgun", "CHARACTERISTIC_AIM_ACCURACY_SHOTGUN", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_rocketlauncher, "aim_accuracy_rocketlauncher", "CHARACTERISTIC_AIM_ACCURACY_ROCKETLAUNCHER", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_grenadelauncher, "aim_accuracy_grenadelauncher", "CHARACTERISTIC_AIM_ACCURACY_GRENADELAUNCHER", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_lightning, "aim_accuracy_lightning", "CHARACTERISTIC_AIM_ACCURACY_LIGHTNING", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_plasmagun, "aim_accuracy_plasmagun", "CHARACTERISTIC_AIM_ACCURACY_PLASMAGUN", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_railgun, "aim_accuracy_railgun", "CHARACTERISTIC_AIM_ACCURACY_RAILGUN", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_bfg10k, "aim_accuracy_bfg10k", "CHARACTERISTIC_AIM_ACCURACY_BFG10K", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_rocketlauncher, "aim_skill_rocketlauncher", "CHARACTERISTIC_AIM_SKILL_ROCKETLAUNCHER", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_grenadelauncher, "aim_skill_grenadelauncher", "CHARACTERISTIC_AIM_SKILL_GRENADELAUNCHER", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_plasmagun, "aim_skill_plasmagun", "CHARACTERISTIC_AIM_SKILL_PLASMAGUN", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_bfg10k, "aim_skill_bfg10k", "CHARACTERISTIC_AIM_SKILL_BFG10K", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(croucher, "croucher", "CHARACTERISTIC_CROUCHER", Thousandths, 0, 100, 0),
    ZELK_CHARACTERISTIC(jumper, "jumper", "CHARACTERISTIC_JUMPER", Thousandths, 0, 1000, 1000),
    ZELK_CHARACTERISTIC(walker, "walker", "CHARACTERISTIC_WALKER", Thousandths, 0, 0, 0),
    ZELK_CHARACTERISTIC(weaponjumping, "weaponjumping", "CHARACTERISTIC_WEAPONJUMPING", Thousandths, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(grapple_user, "grapple_user", "CHARACTERISTIC_GRAPPLE_USER", Thousandths, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(aggression, "aggression", "CHARACTERISTIC_AGGRESSION", Thousandths, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(selfpreservation, "selfpreservation", "CHARACTERISTIC_SELFPRESERVATION", Thousandths, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(vengefulness, "vengefulness", "CHARACTERISTIC_VENGEFULNESS", Thousandths, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(camper, "camper", "CHARACTERISTIC_CAMPER", Thousandths, 250, 500, 0),
    ZELK_CHARACTERISTIC(easy_fragger, "easy_fragger", "CHARACTERISTIC_EASY_FRAGGER", Thousandths, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(alertness, "alertness", "CHARACTERISTIC_ALERTNESS", Thousandths, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(chat_cpm, "chat_cpm", "CHARACTERISTIC_CHAT_CPM", Plain, 400, 400, 400),
    ZELK_CHARACTERISTIC(chat_insult, "chat_insult", "CHARACTERISTIC_CHAT_INSULT", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_misc, "chat_misc", "CHARACTERISTIC_CHAT_MISC", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_startendlevel, "chat_startendlevel", "CHARACTERISTIC_CHAT_STARTENDLEVEL", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_enterexitgame, "chat_enterexitgame", "CHARACTERISTIC_CHAT_ENTEREXITGAME", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_kill, "chat_kill", "CHARACTERISTIC_CHAT_KILL", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_death, "chat_death", "CHARACTERISTIC_CHAT_DEATH", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_enemysuicide, "chat_enemysuicide", "CHARACTERISTIC_CHAT_ENEMYSUICIDE", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_hittalking, "chat_hittalking", "CHARACTERISTIC_CHAT_HITTALKING", Thousandths, 100, 100, 100),
    ZELK_CHARACTERISTIC(chat_hitnodeath, "chat_hitnodeath", "CHARACTERISTIC_CHAT_HITNODEATH", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_hitnokill, "chat_hitnokill", "CHARACTERISTIC_CHAT_HITNOKILL", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_random, "chat_random", "CHARACTERISTIC_CHAT_RANDOM", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_reply, "chat_reply", "CHARACTERISTIC_CHAT_REPLY", Thousandths, 500, 100, 100),
    ZELK_BLOCK_TEXT(item_file, "item_file", "CHARACTERISTIC_ITEMWEIGHTS", ItemWeight, items.item_file),
    ZELK_ITEM_WEIGHT(fs_health, "fs_health", "FS_HEALTH", Plain, 1, 1, 1),
    ZELK_ITEM_WEIGHT(fs_armor, "fs_armor", "FS_ARMOR", Plain, 2, 2, 2),
    ZELK_ITEM_WEIGHT(flag_weight, "flag_weight", "FLAG_WEIGHT", Plain, 50, 50, 50),
    ZELK_ITEM_WEIGHT(pw_teleporter, "pw_teleporter", "W_TELEPORTER", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_medkit, "pw_medkit", "W_MEDKIT", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_quad, "pw_quad", "W_QUAD", Plain, 400, 400, 400),
    ZELK_ITEM_WEIGHT(pw_enviro, "pw_enviro", "W_ENVIRO", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_haste, "pw_haste", "W_HASTE", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_invisibility, "pw_invisibility", "W_INVISIBILITY", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_regen, "pw_regen", "W_REGEN", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_flight, "pw_flight", "W_FLIGHT", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(iw_shotgun, "iw_shotgun", "W_SHOTGUN", Plain, 500, 500, 500),
    ZELK_ITEM_WEIGHT(iw_machinegun, "iw_machinegun", "W_MACHINEGUN", Plain, 70, 70, 70),
    ZELK_ITEM_WEIGHT(iw_grenadelauncher, "iw_grenadelauncher", "W_GRENADELAUNCHER", Plain, 140, 140, 140),
    ZELK_ITEM_WEIGHT(iw_rocketlauncher, "iw_rocketlauncher", "W_ROCKETLAUNCHER", Plain, 320, 320, 320),
    ZELK_ITEM_WEIGHT(iw_railgun, "iw_railgun", "W_RAILGUN", Plain, 85, 85, 85),
    ZELK_ITEM_WEIGHT(iw_bfg10k, "iw_bfg10k", "W_BFG10K", Plain, 30, 30, 30),
    ZELK_ITEM_WEIGHT(iw_lightning, "iw_lightning", "W_LIGHTNING", Plain, 50, 50, 50),
    ZELK_ITEM_WEIGHT(iw_plasmagun, "iw_plasmagun", "W_PLASMAGUN", Plain, 100, 100, 100),
    ZELK_ITEM_WEIGHT(gww_shotgun, "gww_shotgun", "GWW_SHOTGUN", Plain, 350, 350, 350),
    ZELK_ITEM_WEIGHT(gww_machinegun, "gww_machinegun", "GWW_MACHINEGUN", Plain, 50, 50, 50),
    ZELK_ITEM_WEIGHT(gww_grenadelauncher, "gww_grenadelauncher", "GWW_GRENADELAUNCHER", Plain, 130, 130, 130),
    ZELK_ITEM_WEIGHT(gww_rocketlauncher, "gww_rocketlauncher", "GWW_ROCKETLAUNCHER", Plain, 290, 290, 290),
    ZELK_ITEM_WEIGHT(gww_railgun, "gww_railgun", "GWW_RAILGUN", Plain, 25, 25, 25),
    ZELK_ITEM_WEIGHT(gww_bfg10k, "gww_bfg10k", "GWW_BFG10K", Plain, 41, 41, 41),
    ZELK_ITEM_WEIGHT(gww_lightning, "gww_lightning", "GWW_LIGHTNING", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(gww_plasmagun, "gww_plasmagun", "GWW_PLASMAGUN", Plain, 100, 100, 100),
    ZELK_BLOCK_TEXT(weapon_file, "weapon_file", "CHARACTERISTIC_WEAPONWEIGHTS", WeaponWeight, weapons.weapon_file),
    ZELK_WEAPON_WEIGHT(ww_gauntlet, "ww_gauntlet", "W_GAUNTLET", Plain, 10, 10, 10),
    ZELK_WEAPON_WEIGHT(ww_shotgun, "ww_shotgun", "W_SHOTGUN", Plain, 750, 750, 750),
    ZELK_WEAPON_WEIGHT(ww_machinegun, "ww_machinegun", "W_MACHINEGUN", Plain, 20, 20, 20),
    ZELK_WEAPON_WEIGHT(ww_grenadelauncher, "ww_grenadelauncher", "W_GRENADELAUNCHER", Plain, 140, 140, 140),
    ZELK_WEAPON_WEIGHT(ww_rocketlauncher, "ww_rocketlauncher", "W_ROCKETLAUNCHER", Plain, 400, 400, 400),
    ZELK_WEAPON_WEIGHT(ww_railgun, "ww_railgun", "W_RAILGUN", Plain, 70, 70, 70),
    ZELK_WEAPON_WEIGHT(ww_bfg10k, "ww_bfg10k", "W_BFG10K", Plain, 95, 95, 95),
    ZELK_WEAPON_WEIGHT(ww_lightning, "ww_lightning", "W_LIGHTNING", Plain, 80, 80, 80),
    ZELK_WEAPON_WEIGHT(ww_plasmagun, "ww_plasmagun", "W_PLASMAGUN", Plain, 250, 250, 250),
    ZELK_WEAPON_WEIGHT(ww_grapple, "ww_grapple", "W_GRAPPLE", Plain, 15, 15, 15),
    ZELK_BLOCK_TEXT(chat_file, "chat_file", "CHARACTERISTIC_CHAT_FILE", Chat, chat.chat_file),
    ZELK_BLOCK_TEXT(chat_name, "chat_name", "CHARACTERISTIC_CHAT_NAME", Chat, chat.chat_name),
    ZELK_CHAT_LINES(chat_lines, "chat"),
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
