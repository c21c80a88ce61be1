#include "core/record_fields.h"

#include <iterator>

namespace zelk {
namespace {

// Rows in record order. Integers: record name, game identifier, scale, and
// the default bot's values at skill 1, 4 and 5 (characteristics differ by
// level, weights do not). Texts: record name and game identifier (empty when
// the characteristic file does not name the field).
#define ZELK_INTEGER(field, identifier, scale, group, member, skill1, skill4, skill5)                    \
    RecordField {                                                                                          \
        FieldId::field, #field, identifier, FieldKind::Integer, FieldGroup::group, Scale::scale, 0, 0,     \
            {skill1, skill4, skill5}, [](SkillBlock& b) -> std::int32_t& { return b.member; },             \
            [](const SkillBlock& b) -> const std::int32_t& { return b.member; }, nullptr, nullptr          \
    }
#define ZELK_CHARACTERISTIC(field, identifier, scale, skill1, skill4, skill5) \
    ZELK_INTEGER(field, identifier, scale, Characteristic, field, skill1, skill4, skill5)
#define ZELK_ITEM_WEIGHT(field, identifier, scale, skill1, skill4, skill5) \
    ZELK_INTEGER(field, identifier, scale, ItemWeight, items.field, skill1, skill4, skill5)
#define ZELK_WEAPON_WEIGHT(field, identifier, scale, skill1, skill4, skill5) \
    ZELK_INTEGER(field, identifier, scale, WeaponWeight, weapons.field, skill1, skill4, skill5)

#define ZELK_TEXT(field, name, identifier, group, width, count, access)                                   \
    RecordField {                                                                                          \
        FieldId::field, name, identifier, FieldKind::Text, FieldGroup::group, Scale::Plain, width, count,  \
            {}, nullptr, nullptr, [](BotRecord& r, [[maybe_unused]] int block, [[maybe_unused]] int slot)  \
                                      -> char* { return r.access; },                                      \
            [](const BotRecord& r, [[maybe_unused]] int block, [[maybe_unused]] int slot) -> const char* { \
                return r.access;                                                                           \
            }                                                                                              \
    }

#define ZELK_HEADER_TEXT(field, identifier) \
    ZELK_TEXT(field, #field, identifier, Identity, sizeof(BotRecord::field), 1, field)
#define ZELK_BLOCK_TEXT(field, identifier, group, member) \
    ZELK_TEXT(field, #field, identifier, group, sizeof(SkillBlock::member), 1, skills[block].member)
#define ZELK_CHAT_LINES(field, name)                                                          \
    ZELK_TEXT(field, name, "", Chat, kChatLineSize, kChatTypeCount * kChatResponses,         \
              skills[block].chat.chat_lines[slot / kChatResponses][slot % kChatResponses])

constexpr RecordField kFields[] = {
    ZELK_HEADER_TEXT(name, "CHARACTERISTIC_NAME"),
    ZELK_HEADER_TEXT(funname, ""),
    ZELK_HEADER_TEXT(gender, "CHARACTERISTIC_GENDER"),
    ZELK_HEADER_TEXT(model, ""),
    ZELK_HEADER_TEXT(skin, ""),
    ZELK_HEADER_TEXT(main_file, ""),
    ZELK_CHARACTERISTIC(attack_skill, "CHARACTERISTIC_ATTACK_SKILL", Thousandths, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(aim_skill, "CHARACTERISTIC_AIM_SKILL", Thousandths, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy, "CHARACTERISTIC_AIM_ACCURACY", Thousandths, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(view_factor, "CHARACTERISTIC_VIEW_FACTOR", Thousandths, 250, 900, 1000),
    ZELK_CHARACTERISTIC(view_maxchange, "CHARACTERISTIC_VIEW_MAXCHANGE", Plain, 90, 240, 360),
    ZELK_CHARACTERISTIC(reactiontime, "CHARACTERISTIC_REACTIONTIME", Hundredths, 300, 175, 0),
    ZELK_CHARACTERISTIC(firethrottle, "CHARACTERISTIC_FIRETHROTTLE", Thousandths, 1000, 1000, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_machinegun, "CHARACTERISTIC_AIM_ACCURACY_MACHINEGUN", Thousandths, 300, 500, 700),
    ZELK_CHARACTERISTIC(aim_accuracy_shotgun, "CHARACTERISTIC_AIM_ACCURACY_SHOTGUN", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_rocketlauncher, "CHARACTERISTIC_AIM_ACCURACY_ROCKETLAUNCHER", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_grenadelauncher, "CHARACTERISTIC_AIM_ACCURACY_GRENADELAUNCHER", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_lightning, "CHARACTERISTIC_AIM_ACCURACY_LIGHTNING", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_plasmagun, "CHARACTERISTIC_AIM_ACCURACY_PLASMAGUN", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_railgun, "CHARACTERISTIC_AIM_ACCURACY_RAILGUN", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_accuracy_bfg10k, "CHARACTERISTIC_AIM_ACCURACY_BFG10K", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_rocketlauncher, "CHARACTERISTIC_AIM_SKILL_ROCKETLAUNCHER", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_grenadelauncher, "CHARACTERISTIC_AIM_SKILL_GRENADELAUNCHER", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_plasmagun, "CHARACTERISTIC_AIM_SKILL_PLASMAGUN", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(aim_skill_bfg10k, "CHARACTERISTIC_AIM_SKILL_BFG10K", Thousandths, 300, 750, 1000),
    ZELK_CHARACTERISTIC(croucher, "CHARACTERISTIC_CROUCHER", Thousandths, 0, 100, 0),
    ZELK_CHARACTERISTIC(jumper, "CHARACTERISTIC_JUMPER", Thousandths, 0, 1000, 1000),
    ZELK_CHARACTERISTIC(walker, "CHARACTERISTIC_WALKER", Thousandths, 0, 0, 0),
    ZELK_CHARACTERISTIC(weaponjumping, "CHARACTERISTIC_WEAPONJUMPING", Thousandths, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(grapple_user, "CHARACTERISTIC_GRAPPLE_USER", Thousandths, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(aggression, "CHARACTERISTIC_AGGRESSION", Thousandths, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(selfpreservation, "CHARACTERISTIC_SELFPRESERVATION", Thousandths, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(vengefulness, "CHARACTERISTIC_VENGEFULNESS", Thousandths, 250, 1000, 1000),
    ZELK_CHARACTERISTIC(camper, "CHARACTERISTIC_CAMPER", Thousandths, 250, 500, 0),
    ZELK_CHARACTERISTIC(easy_fragger, "CHARACTERISTIC_EASY_FRAGGER", Thousandths, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(alertness, "CHARACTERISTIC_ALERTNESS", Thousandths, 500, 1000, 1000),
    ZELK_CHARACTERISTIC(chat_cpm, "CHARACTERISTIC_CHAT_CPM", Plain, 400, 400, 400),
    ZELK_CHARACTERISTIC(chat_insult, "CHARACTERISTIC_CHAT_INSULT", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_misc, "CHARACTERISTIC_CHAT_MISC", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_startendlevel, "CHARACTERISTIC_CHAT_STARTENDLEVEL", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_enterexitgame, "CHARACTERISTIC_CHAT_ENTEREXITGAME", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_kill, "CHARACTERISTIC_CHAT_KILL", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_death, "CHARACTERISTIC_CHAT_DEATH", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_enemysuicide, "CHARACTERISTIC_CHAT_ENEMYSUICIDE", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_hittalking, "CHARACTERISTIC_CHAT_HITTALKING", Thousandths, 100, 100, 100),
    ZELK_CHARACTERISTIC(chat_hitnodeath, "CHARACTERISTIC_CHAT_HITNODEATH", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_hitnokill, "CHARACTERISTIC_CHAT_HITNOKILL", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_random, "CHARACTERISTIC_CHAT_RANDOM", Thousandths, 500, 100, 100),
    ZELK_CHARACTERISTIC(chat_reply, "CHARACTERISTIC_CHAT_REPLY", Thousandths, 500, 100, 100),
    ZELK_BLOCK_TEXT(item_file, "CHARACTERISTIC_ITEMWEIGHTS", ItemWeight, items.item_file),
    ZELK_ITEM_WEIGHT(fs_health, "FS_HEALTH", Plain, 1, 1, 1),
    ZELK_ITEM_WEIGHT(fs_armor, "FS_ARMOR", Plain, 2, 2, 2),
    ZELK_ITEM_WEIGHT(flag_weight, "FLAG_WEIGHT", Plain, 50, 50, 50),
    ZELK_ITEM_WEIGHT(pw_teleporter, "W_TELEPORTER", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_medkit, "W_MEDKIT", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_quad, "W_QUAD", Plain, 400, 400, 400),
    ZELK_ITEM_WEIGHT(pw_enviro, "W_ENVIRO", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_haste, "W_HASTE", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_invisibility, "W_INVISIBILITY", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_regen, "W_REGEN", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(pw_flight, "W_FLIGHT", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(iw_shotgun, "W_SHOTGUN", Plain, 500, 500, 500),
    ZELK_ITEM_WEIGHT(iw_machinegun, "W_MACHINEGUN", Plain, 70, 70, 70),
    ZELK_ITEM_WEIGHT(iw_grenadelauncher, "W_GRENADELAUNCHER", Plain, 140, 140, 140),
    ZELK_ITEM_WEIGHT(iw_rocketlauncher, "W_ROCKETLAUNCHER", Plain, 320, 320, 320),
    ZELK_ITEM_WEIGHT(iw_railgun, "W_RAILGUN", Plain, 85, 85, 85),
    ZELK_ITEM_WEIGHT(iw_bfg10k, "W_BFG10K", Plain, 30, 30, 30),
    ZELK_ITEM_WEIGHT(iw_lightning, "W_LIGHTNING", Plain, 50, 50, 50),
    ZELK_ITEM_WEIGHT(iw_plasmagun, "W_PLASMAGUN", Plain, 100, 100, 100),
    ZELK_ITEM_WEIGHT(gww_shotgun, "GWW_SHOTGUN", Plain, 350, 350, 350),
    ZELK_ITEM_WEIGHT(gww_machinegun, "GWW_MACHINEGUN", Plain, 50, 50, 50),
    ZELK_ITEM_WEIGHT(gww_grenadelauncher, "GWW_GRENADELAUNCHER", Plain, 130, 130, 130),
    ZELK_ITEM_WEIGHT(gww_rocketlauncher, "GWW_ROCKETLAUNCHER", Plain, 290, 290, 290),
    ZELK_ITEM_WEIGHT(gww_railgun, "GWW_RAILGUN", Plain, 25, 25, 25),
    ZELK_ITEM_WEIGHT(gww_bfg10k, "GWW_BFG10K", Plain, 41, 41, 41),
    ZELK_ITEM_WEIGHT(gww_lightning, "GWW_LIGHTNING", Plain, 40, 40, 40),
    ZELK_ITEM_WEIGHT(gww_plasmagun, "GWW_PLASMAGUN", Plain, 100, 100, 100),
    ZELK_BLOCK_TEXT(weapon_file, "CHARACTERISTIC_WEAPONWEIGHTS", WeaponWeight, weapons.weapon_file),
    ZELK_WEAPON_WEIGHT(ww_gauntlet, "W_GAUNTLET", Plain, 10, 10, 10),
    ZELK_WEAPON_WEIGHT(ww_shotgun, "W_SHOTGUN", Plain, 750, 750, 750),
    ZELK_WEAPON_WEIGHT(ww_machinegun, "W_MACHINEGUN", Plain, 20, 20, 20),
    ZELK_WEAPON_WEIGHT(ww_grenadelauncher, "W_GRENADELAUNCHER", Plain, 140, 140, 140),
    ZELK_WEAPON_WEIGHT(ww_rocketlauncher, "W_ROCKETLAUNCHER", Plain, 400, 400, 400),
    ZELK_WEAPON_WEIGHT(ww_railgun, "W_RAILGUN", Plain, 70, 70, 70),
    ZELK_WEAPON_WEIGHT(ww_bfg10k, "W_BFG10K", Plain, 95, 95, 95),
    ZELK_WEAPON_WEIGHT(ww_lightning, "W_LIGHTNING", Plain, 80, 80, 80),
    ZELK_WEAPON_WEIGHT(ww_plasmagun, "W_PLASMAGUN", Plain, 250, 250, 250),
    ZELK_WEAPON_WEIGHT(ww_grapple, "W_GRAPPLE", Plain, 15, 15, 15),
    ZELK_BLOCK_TEXT(chat_file, "CHARACTERISTIC_CHAT_FILE", Chat, chat.chat_file),
    ZELK_BLOCK_TEXT(chat_name, "CHARACTERISTIC_CHAT_NAME", Chat, chat.chat_name),
    ZELK_CHAT_LINES(chat_lines, "chat"),
};

#undef ZELK_INTEGER
#undef ZELK_CHARACTERISTIC
#undef ZELK_ITEM_WEIGHT
#undef ZELK_WEAPON_WEIGHT
#undef ZELK_TEXT
#undef ZELK_HEADER_TEXT
#undef ZELK_BLOCK_TEXT
#undef ZELK_CHAT_LINES

constexpr bool RowsFollowTheirIds() {
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        if (kFields[i].id != static_cast<FieldId>(i)) return false;
    }
    return true;
}
static_assert(RowsFollowTheirIds(), "a catalogue row stands out of record order");
static_assert(std::size(kFields) == static_cast<std::size_t>(FieldId::chat_lines) + 1);

}  // namespace

std::span<const RecordField> RecordFields() { return kFields; }

}  // namespace zelk
