#include "core/record_fields.h"

#include <iterator>

namespace zelk {
namespace {

// Rows in record order. Integers: record name, game identifier, scale, group,
// the default bot's values per level (characteristics differ by level,
// weights do not), member. Texts: record name, game identifier (empty when
// the characteristic file does not name the field), member.
#define ZELK_LEVELS(skill1, skill4, skill5) {skill1, skill4, skill5}
#define ZELK_INTEGER(field, identifier, scale, group, defaults, member)                                   \
    RecordField {                                                                                          \
        FieldId::field, #field, identifier, FieldKind::Integer, FieldGroup::group, Scale::scale, 0, 0,     \
            defaults, [](SkillBlock& b) -> std::int32_t& { return b.member; },                             \
            [](const SkillBlock& b) -> const std::int32_t& { return b.member; }, nullptr, nullptr          \
    }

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
    ZELK_INTEGER(attack_skill, "CHARACTERISTIC_ATTACK_SKILL", Thousandths, Characteristic, ZELK_LEVELS(250, 1000, 1000), attack_skill),
    ZELK_INTEGER(aim_skill, "CHARACTERISTIC_AIM_SKILL", Thousandths, Characteristic, ZELK_LEVELS(250, 1000, 1000), aim_skill),
    ZELK_INTEGER(aim_accuracy, "CHARACTERISTIC_AIM_ACCURACY", Thousandths, Characteristic, ZELK_LEVELS(250, 1000, 1000), aim_accuracy),
    ZELK_INTEGER(view_factor, "CHARACTERISTIC_VIEW_FACTOR", Thousandths, Characteristic, ZELK_LEVELS(250, 900, 1000), view_factor),
    ZELK_INTEGER(view_maxchange, "CHARACTERISTIC_VIEW_MAXCHANGE", Plain, Characteristic, ZELK_LEVELS(90, 240, 360), view_maxchange),
    ZELK_INTEGER(reactiontime, "CHARACTERISTIC_REACTIONTIME", Hundredths, Characteristic, ZELK_LEVELS(300, 175, 0), reactiontime),
    ZELK_INTEGER(firethrottle, "CHARACTERISTIC_FIRETHROTTLE", Thousandths, Characteristic, ZELK_LEVELS(1000, 1000, 1000), firethrottle),
    ZELK_INTEGER(aim_accuracy_machinegun, "CHARACTERISTIC_AIM_ACCURACY_MACHINEGUN", Thousandths, Characteristic, ZELK_LEVELS(300, 500, 700), aim_accuracy_machinegun),
    ZELK_INTEGER(aim_accuracy_shotgun, "CHARACTERISTIC_AIM_ACCURACY_SHOTGUN", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_accuracy_shotgun),
    ZELK_INTEGER(aim_accuracy_rocketlauncher, "CHARACTERISTIC_AIM_ACCURACY_ROCKETLAUNCHER", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_accuracy_rocketlauncher),
    ZELK_INTEGER(aim_accuracy_grenadelauncher, "CHARACTERISTIC_AIM_ACCURACY_GRENADELAUNCHER", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_accuracy_grenadelauncher),
    ZELK_INTEGER(aim_accuracy_lightning, "CHARACTERISTIC_AIM_ACCURACY_LIGHTNING", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_accuracy_lightning),
    ZELK_INTEGER(aim_accuracy_plasmagun, "CHARACTERISTIC_AIM_ACCURACY_PLASMAGUN", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_accuracy_plasmagun),
    ZELK_INTEGER(aim_accuracy_railgun, "CHARACTERISTIC_AIM_ACCURACY_RAILGUN", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_accuracy_railgun),
    ZELK_INTEGER(aim_accuracy_bfg10k, "CHARACTERISTIC_AIM_ACCURACY_BFG10K", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_accuracy_bfg10k),
    ZELK_INTEGER(aim_skill_rocketlauncher, "CHARACTERISTIC_AIM_SKILL_ROCKETLAUNCHER", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_skill_rocketlauncher),
    ZELK_INTEGER(aim_skill_grenadelauncher, "CHARACTERISTIC_AIM_SKILL_GRENADELAUNCHER", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_skill_grenadelauncher),
    ZELK_INTEGER(aim_skill_plasmagun, "CHARACTERISTIC_AIM_SKILL_PLASMAGUN", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_skill_plasmagun),
    ZELK_INTEGER(aim_skill_bfg10k, "CHARACTERISTIC_AIM_SKILL_BFG10K", Thousandths, Characteristic, ZELK_LEVELS(300, 750, 1000), aim_skill_bfg10k),
    ZELK_INTEGER(croucher, "CHARACTERISTIC_CROUCHER", Thousandths, Characteristic, ZELK_LEVELS(0, 100, 0), croucher),
    ZELK_INTEGER(jumper, "CHARACTERISTIC_JUMPER", Thousandths, Characteristic, ZELK_LEVELS(0, 1000, 1000), jumper),
    ZELK_INTEGER(walker, "CHARACTERISTIC_WALKER", Thousandths, Characteristic, ZELK_LEVELS(0, 0, 0), walker),
    ZELK_INTEGER(weaponjumping, "CHARACTERISTIC_WEAPONJUMPING", Thousandths, Characteristic, ZELK_LEVELS(500, 1000, 1000), weaponjumping),
    ZELK_INTEGER(grapple_user, "CHARACTERISTIC_GRAPPLE_USER", Thousandths, Characteristic, ZELK_LEVELS(500, 1000, 1000), grapple_user),
    ZELK_INTEGER(aggression, "CHARACTERISTIC_AGGRESSION", Thousandths, Characteristic, ZELK_LEVELS(250, 1000, 1000), aggression),
    ZELK_INTEGER(selfpreservation, "CHARACTERISTIC_SELFPRESERVATION", Thousandths, Characteristic, ZELK_LEVELS(500, 1000, 1000), selfpreservation),
    ZELK_INTEGER(vengefulness, "CHARACTERISTIC_VENGEFULNESS", Thousandths, Characteristic, ZELK_LEVELS(250, 1000, 1000), vengefulness),
    ZELK_INTEGER(camper, "CHARACTERISTIC_CAMPER", Thousandths, Characteristic, ZELK_LEVELS(250, 500, 0), camper),
    ZELK_INTEGER(easy_fragger, "CHARACTERISTIC_EASY_FRAGGER", Thousandths, Characteristic, ZELK_LEVELS(500, 1000, 1000), easy_fragger),
    ZELK_INTEGER(alertness, "CHARACTERISTIC_ALERTNESS", Thousandths, Characteristic, ZELK_LEVELS(500, 1000, 1000), alertness),
    ZELK_INTEGER(chat_cpm, "CHARACTERISTIC_CHAT_CPM", Plain, Characteristic, ZELK_LEVELS(400, 400, 400), chat_cpm),
    ZELK_INTEGER(chat_insult, "CHARACTERISTIC_CHAT_INSULT", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_insult),
    ZELK_INTEGER(chat_misc, "CHARACTERISTIC_CHAT_MISC", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_misc),
    ZELK_INTEGER(chat_startendlevel, "CHARACTERISTIC_CHAT_STARTENDLEVEL", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_startendlevel),
    ZELK_INTEGER(chat_enterexitgame, "CHARACTERISTIC_CHAT_ENTEREXITGAME", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_enterexitgame),
    ZELK_INTEGER(chat_kill, "CHARACTERISTIC_CHAT_KILL", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_kill),
    ZELK_INTEGER(chat_death, "CHARACTERISTIC_CHAT_DEATH", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_death),
    ZELK_INTEGER(chat_enemysuicide, "CHARACTERISTIC_CHAT_ENEMYSUICIDE", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_enemysuicide),
    ZELK_INTEGER(chat_hittalking, "CHARACTERISTIC_CHAT_HITTALKING", Thousandths, Characteristic, ZELK_LEVELS(100, 100, 100), chat_hittalking),
    ZELK_INTEGER(chat_hitnodeath, "CHARACTERISTIC_CHAT_HITNODEATH", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_hitnodeath),
    ZELK_INTEGER(chat_hitnokill, "CHARACTERISTIC_CHAT_HITNOKILL", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_hitnokill),
    ZELK_INTEGER(chat_random, "CHARACTERISTIC_CHAT_RANDOM", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_random),
    ZELK_INTEGER(chat_reply, "CHARACTERISTIC_CHAT_REPLY", Thousandths, Characteristic, ZELK_LEVELS(500, 100, 100), chat_reply),
    ZELK_BLOCK_TEXT(item_file, "CHARACTERISTIC_ITEMWEIGHTS", ItemWeight, items.item_file),
    ZELK_INTEGER(fs_health, "FS_HEALTH", Plain, ItemWeight, ZELK_LEVELS(1, 1, 1), items.fs_health),
    ZELK_INTEGER(fs_armor, "FS_ARMOR", Plain, ItemWeight, ZELK_LEVELS(2, 2, 2), items.fs_armor),
    ZELK_INTEGER(flag_weight, "FLAG_WEIGHT", Plain, ItemWeight, ZELK_LEVELS(50, 50, 50), items.flag_weight),
    ZELK_INTEGER(pw_teleporter, "W_TELEPORTER", Plain, ItemWeight, ZELK_LEVELS(40, 40, 40), items.pw_teleporter),
    ZELK_INTEGER(pw_medkit, "W_MEDKIT", Plain, ItemWeight, ZELK_LEVELS(40, 40, 40), items.pw_medkit),
    ZELK_INTEGER(pw_quad, "W_QUAD", Plain, ItemWeight, ZELK_LEVELS(400, 400, 400), items.pw_quad),
    ZELK_INTEGER(pw_enviro, "W_ENVIRO", Plain, ItemWeight, ZELK_LEVELS(40, 40, 40), items.pw_enviro),
    ZELK_INTEGER(pw_haste, "W_HASTE", Plain, ItemWeight, ZELK_LEVELS(40, 40, 40), items.pw_haste),
    ZELK_INTEGER(pw_invisibility, "W_INVISIBILITY", Plain, ItemWeight, ZELK_LEVELS(40, 40, 40), items.pw_invisibility),
    ZELK_INTEGER(pw_regen, "W_REGEN", Plain, ItemWeight, ZELK_LEVELS(40, 40, 40), items.pw_regen),
    ZELK_INTEGER(pw_flight, "W_FLIGHT", Plain, ItemWeight, ZELK_LEVELS(40, 40, 40), items.pw_flight),
    ZELK_INTEGER(iw_shotgun, "W_SHOTGUN", Plain, ItemWeight, ZELK_LEVELS(500, 500, 500), items.iw_shotgun),
    ZELK_INTEGER(iw_machinegun, "W_MACHINEGUN", Plain, ItemWeight, ZELK_LEVELS(70, 70, 70), items.iw_machinegun),
    ZELK_INTEGER(iw_grenadelauncher, "W_GRENADELAUNCHER", Plain, ItemWeight, ZELK_LEVELS(140, 140, 140), items.iw_grenadelauncher),
    ZELK_INTEGER(iw_rocketlauncher, "W_ROCKETLAUNCHER", Plain, ItemWeight, ZELK_LEVELS(320, 320, 320), items.iw_rocketlauncher),
    ZELK_INTEGER(iw_railgun, "W_RAILGUN", Plain, ItemWeight, ZELK_LEVELS(85, 85, 85), items.iw_railgun),
    ZELK_INTEGER(iw_bfg10k, "W_BFG10K", Plain, ItemWeight, ZELK_LEVELS(30, 30, 30), items.iw_bfg10k),
    ZELK_INTEGER(iw_lightning, "W_LIGHTNING", Plain, ItemWeight, ZELK_LEVELS(50, 50, 50), items.iw_lightning),
    ZELK_INTEGER(iw_plasmagun, "W_PLASMAGUN", Plain, ItemWeight, ZELK_LEVELS(100, 100, 100), items.iw_plasmagun),
    ZELK_INTEGER(gww_shotgun, "GWW_SHOTGUN", Plain, ItemWeight, ZELK_LEVELS(350, 350, 350), items.gww_shotgun),
    ZELK_INTEGER(gww_machinegun, "GWW_MACHINEGUN", Plain, ItemWeight, ZELK_LEVELS(50, 50, 50), items.gww_machinegun),
    ZELK_INTEGER(gww_grenadelauncher, "GWW_GRENADELAUNCHER", Plain, ItemWeight, ZELK_LEVELS(130, 130, 130), items.gww_grenadelauncher),
    ZELK_INTEGER(gww_rocketlauncher, "GWW_ROCKETLAUNCHER", Plain, ItemWeight, ZELK_LEVELS(290, 290, 290), items.gww_rocketlauncher),
    ZELK_INTEGER(gww_railgun, "GWW_RAILGUN", Plain, ItemWeight, ZELK_LEVELS(25, 25, 25), items.gww_railgun),
    ZELK_INTEGER(gww_bfg10k, "GWW_BFG10K", Plain, ItemWeight, ZELK_LEVELS(41, 41, 41), items.gww_bfg10k),
    ZELK_INTEGER(gww_lightning, "GWW_LIGHTNING", Plain, ItemWeight, ZELK_LEVELS(40, 40, 40), items.gww_lightning),
    ZELK_INTEGER(gww_plasmagun, "GWW_PLASMAGUN", Plain, ItemWeight, ZELK_LEVELS(100, 100, 100), items.gww_plasmagun),
    ZELK_BLOCK_TEXT(weapon_file, "CHARACTERISTIC_WEAPONWEIGHTS", WeaponWeight, weapons.weapon_file),
    ZELK_INTEGER(ww_gauntlet, "W_GAUNTLET", Plain, WeaponWeight, ZELK_LEVELS(10, 10, 10), weapons.ww_gauntlet),
    ZELK_INTEGER(ww_shotgun, "W_SHOTGUN", Plain, WeaponWeight, ZELK_LEVELS(750, 750, 750), weapons.ww_shotgun),
    ZELK_INTEGER(ww_machinegun, "W_MACHINEGUN", Plain, WeaponWeight, ZELK_LEVELS(20, 20, 20), weapons.ww_machinegun),
    ZELK_INTEGER(ww_grenadelauncher, "W_GRENADELAUNCHER", Plain, WeaponWeight, ZELK_LEVELS(140, 140, 140), weapons.ww_grenadelauncher),
    ZELK_INTEGER(ww_rocketlauncher, "W_ROCKETLAUNCHER", Plain, WeaponWeight, ZELK_LEVELS(400, 400, 400), weapons.ww_rocketlauncher),
    ZELK_INTEGER(ww_railgun, "W_RAILGUN", Plain, WeaponWeight, ZELK_LEVELS(70, 70, 70), weapons.ww_railgun),
    ZELK_INTEGER(ww_bfg10k, "W_BFG10K", Plain, WeaponWeight, ZELK_LEVELS(95, 95, 95), weapons.ww_bfg10k),
    ZELK_INTEGER(ww_lightning, "W_LIGHTNING", Plain, WeaponWeight, ZELK_LEVELS(80, 80, 80), weapons.ww_lightning),
    ZELK_INTEGER(ww_plasmagun, "W_PLASMAGUN", Plain, WeaponWeight, ZELK_LEVELS(250, 250, 250), weapons.ww_plasmagun),
    ZELK_INTEGER(ww_grapple, "W_GRAPPLE", Plain, WeaponWeight, ZELK_LEVELS(15, 15, 15), weapons.ww_grapple),
    ZELK_BLOCK_TEXT(chat_file, "CHARACTERISTIC_CHAT_FILE", Chat, chat.chat_file),
    ZELK_BLOCK_TEXT(chat_name, "CHARACTERISTIC_CHAT_NAME", Chat, chat.chat_name),
    ZELK_CHAT_LINES(chat_lines, "chat"),
};

#undef ZELK_LEVELS
#undef ZELK_INTEGER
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
