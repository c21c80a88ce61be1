#include "core/skill_fields.h"

#include <array>

namespace zelk {
namespace {

#define ZELK_REF(path) [](SkillBlock& b) -> std::int32_t& { return b.path; }

// Defaults are those of the default bot: characteristics differ by level,
// weights are the same at every level.
constexpr SkillIntField kFields[] = {
    {"attack_skill", "CHARACTERISTIC_ATTACK_SKILL", Scale::Thousandths, FieldGroup::Characteristic, {250, 1000, 1000}, ZELK_REF(attack_skill)},
    {"aim_skill", "CHARACTERISTIC_AIM_SKILL", Scale::Thousandths, FieldGroup::Characteristic, {250, 1000, 1000}, ZELK_REF(aim_skill)},
    {"aim_accuracy", "CHARACTERISTIC_AIM_ACCURACY", Scale::Thousandths, FieldGroup::Characteristic, {250, 1000, 1000}, ZELK_REF(aim_accuracy)},
    {"view_factor", "CHARACTERISTIC_VIEW_FACTOR", Scale::Thousandths, FieldGroup::Characteristic, {250, 900, 1000}, ZELK_REF(view_factor)},
    {"view_maxchange", "CHARACTERISTIC_VIEW_MAXCHANGE", Scale::Plain, FieldGroup::Characteristic, {90, 240, 360}, ZELK_REF(view_maxchange)},
    {"reactiontime", "CHARACTERISTIC_REACTIONTIME", Scale::Hundredths, FieldGroup::Characteristic, {300, 175, 0}, ZELK_REF(reactiontime)},
    {"firethrottle", "CHARACTERISTIC_FIRETHROTTLE", Scale::Thousandths, FieldGroup::Characteristic, {1000, 1000, 1000}, ZELK_REF(firethrottle)},
    {"aim_accuracy_machinegun", "CHARACTERISTIC_AIM_ACCURACY_MACHINEGUN", Scale::Thousandths, FieldGroup::Characteristic, {300, 500, 700}, ZELK_REF(aim_accuracy_machinegun)},
    {"aim_accuracy_shotgun", "CHARACTERISTIC_AIM_ACCURACY_SHOTGUN", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_accuracy_shotgun)},
    {"aim_accuracy_rocketlauncher", "CHARACTERISTIC_AIM_ACCURACY_ROCKETLAUNCHER", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_accuracy_rocketlauncher)},
    {"aim_accuracy_grenadelauncher", "CHARACTERISTIC_AIM_ACCURACY_GRENADELAUNCHER", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_accuracy_grenadelauncher)},
    {"aim_accuracy_lightning", "CHARACTERISTIC_AIM_ACCURACY_LIGHTNING", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_accuracy_lightning)},
    {"aim_accuracy_plasmagun", "CHARACTERISTIC_AIM_ACCURACY_PLASMAGUN", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_accuracy_plasmagun)},
    {"aim_accuracy_railgun", "CHARACTERISTIC_AIM_ACCURACY_RAILGUN", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_accuracy_railgun)},
    {"aim_accuracy_bfg10k", "CHARACTERISTIC_AIM_ACCURACY_BFG10K", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_accuracy_bfg10k)},
    {"aim_skill_rocketlauncher", "CHARACTERISTIC_AIM_SKILL_ROCKETLAUNCHER", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_skill_rocketlauncher)},
    {"aim_skill_grenadelauncher", "CHARACTERISTIC_AIM_SKILL_GRENADELAUNCHER", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_skill_grenadelauncher)},
    {"aim_skill_plasmagun", "CHARACTERISTIC_AIM_SKILL_PLASMAGUN", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_skill_plasmagun)},
    {"aim_skill_bfg10k", "CHARACTERISTIC_AIM_SKILL_BFG10K", Scale::Thousandths, FieldGroup::Characteristic, {300, 750, 1000}, ZELK_REF(aim_skill_bfg10k)},
    {"croucher", "CHARACTERISTIC_CROUCHER", Scale::Thousandths, FieldGroup::Characteristic, {0, 100, 0}, ZELK_REF(croucher)},
    {"jumper", "CHARACTERISTIC_JUMPER", Scale::Thousandths, FieldGroup::Characteristic, {0, 1000, 1000}, ZELK_REF(jumper)},
    {"walker", "CHARACTERISTIC_WALKER", Scale::Thousandths, FieldGroup::Characteristic, {0, 0, 0}, ZELK_REF(walker)},
    {"weaponjumping", "CHARACTERISTIC_WEAPONJUMPING", Scale::Thousandths, FieldGroup::Characteristic, {500, 1000, 1000}, ZELK_REF(weaponjumping)},
    {"grapple_user", "CHARACTERISTIC_GRAPPLE_USER", Scale::Thousandths, FieldGroup::Characteristic, {500, 1000, 1000}, ZELK_REF(grapple_user)},
    {"aggression", "CHARACTERISTIC_AGGRESSION", Scale::Thousandths, FieldGroup::Characteristic, {250, 1000, 1000}, ZELK_REF(aggression)},
    {"selfpreservation", "CHARACTERISTIC_SELFPRESERVATION", Scale::Thousandths, FieldGroup::Characteristic, {500, 1000, 1000}, ZELK_REF(selfpreservation)},
    {"vengefulness", "CHARACTERISTIC_VENGEFULNESS", Scale::Thousandths, FieldGroup::Characteristic, {250, 1000, 1000}, ZELK_REF(vengefulness)},
    {"camper", "CHARACTERISTIC_CAMPER", Scale::Thousandths, FieldGroup::Characteristic, {250, 500, 0}, ZELK_REF(camper)},
    {"easy_fragger", "CHARACTERISTIC_EASY_FRAGGER", Scale::Thousandths, FieldGroup::Characteristic, {500, 1000, 1000}, ZELK_REF(easy_fragger)},
    {"alertness", "CHARACTERISTIC_ALERTNESS", Scale::Thousandths, FieldGroup::Characteristic, {500, 1000, 1000}, ZELK_REF(alertness)},
    {"chat_cpm", "CHARACTERISTIC_CHAT_CPM", Scale::Plain, FieldGroup::Characteristic, {400, 400, 400}, ZELK_REF(chat_cpm)},
    {"chat_insult", "CHARACTERISTIC_CHAT_INSULT", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_insult)},
    {"chat_misc", "CHARACTERISTIC_CHAT_MISC", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_misc)},
    {"chat_startendlevel", "CHARACTERISTIC_CHAT_STARTENDLEVEL", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_startendlevel)},
    {"chat_enterexitgame", "CHARACTERISTIC_CHAT_ENTEREXITGAME", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_enterexitgame)},
    {"chat_kill", "CHARACTERISTIC_CHAT_KILL", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_kill)},
    {"chat_death", "CHARACTERISTIC_CHAT_DEATH", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_death)},
    {"chat_enemysuicide", "CHARACTERISTIC_CHAT_ENEMYSUICIDE", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_enemysuicide)},
    {"chat_hittalking", "CHARACTERISTIC_CHAT_HITTALKING", Scale::Thousandths, FieldGroup::Characteristic, {100, 100, 100}, ZELK_REF(chat_hittalking)},
    {"chat_hitnodeath", "CHARACTERISTIC_CHAT_HITNODEATH", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_hitnodeath)},
    {"chat_hitnokill", "CHARACTERISTIC_CHAT_HITNOKILL", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_hitnokill)},
    {"chat_random", "CHARACTERISTIC_CHAT_RANDOM", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_random)},
    {"chat_reply", "CHARACTERISTIC_CHAT_REPLY", Scale::Thousandths, FieldGroup::Characteristic, {500, 100, 100}, ZELK_REF(chat_reply)},
    {"fs_health", "FS_HEALTH", Scale::Plain, FieldGroup::ItemWeight, {1, 1, 1}, ZELK_REF(items.fs_health)},
    {"fs_armor", "FS_ARMOR", Scale::Plain, FieldGroup::ItemWeight, {2, 2, 2}, ZELK_REF(items.fs_armor)},
    {"flag_weight", "FLAG_WEIGHT", Scale::Plain, FieldGroup::ItemWeight, {50, 50, 50}, ZELK_REF(items.flag_weight)},
    {"pw_teleporter", "W_TELEPORTER", Scale::Plain, FieldGroup::ItemWeight, {40, 40, 40}, ZELK_REF(items.pw_teleporter)},
    {"pw_medkit", "W_MEDKIT", Scale::Plain, FieldGroup::ItemWeight, {40, 40, 40}, ZELK_REF(items.pw_medkit)},
    {"pw_quad", "W_QUAD", Scale::Plain, FieldGroup::ItemWeight, {400, 400, 400}, ZELK_REF(items.pw_quad)},
    {"pw_enviro", "W_ENVIRO", Scale::Plain, FieldGroup::ItemWeight, {40, 40, 40}, ZELK_REF(items.pw_enviro)},
    {"pw_haste", "W_HASTE", Scale::Plain, FieldGroup::ItemWeight, {40, 40, 40}, ZELK_REF(items.pw_haste)},
    {"pw_invisibility", "W_INVISIBILITY", Scale::Plain, FieldGroup::ItemWeight, {40, 40, 40}, ZELK_REF(items.pw_invisibility)},
    {"pw_regen", "W_REGEN", Scale::Plain, FieldGroup::ItemWeight, {40, 40, 40}, ZELK_REF(items.pw_regen)},
    {"pw_flight", "W_FLIGHT", Scale::Plain, FieldGroup::ItemWeight, {40, 40, 40}, ZELK_REF(items.pw_flight)},
    {"iw_shotgun", "W_SHOTGUN", Scale::Plain, FieldGroup::ItemWeight, {500, 500, 500}, ZELK_REF(items.iw_shotgun)},
    {"iw_machinegun", "W_MACHINEGUN", Scale::Plain, FieldGroup::ItemWeight, {70, 70, 70}, ZELK_REF(items.iw_machinegun)},
    {"iw_grenadelauncher", "W_GRENADELAUNCHER", Scale::Plain, FieldGroup::ItemWeight, {140, 140, 140}, ZELK_REF(items.iw_grenadelauncher)},
    {"iw_rocketlauncher", "W_ROCKETLAUNCHER", Scale::Plain, FieldGroup::ItemWeight, {320, 320, 320}, ZELK_REF(items.iw_rocketlauncher)},
    {"iw_railgun", "W_RAILGUN", Scale::Plain, FieldGroup::ItemWeight, {85, 85, 85}, ZELK_REF(items.iw_railgun)},
    {"iw_bfg10k", "W_BFG10K", Scale::Plain, FieldGroup::ItemWeight, {30, 30, 30}, ZELK_REF(items.iw_bfg10k)},
    {"iw_lightning", "W_LIGHTNING", Scale::Plain, FieldGroup::ItemWeight, {50, 50, 50}, ZELK_REF(items.iw_lightning)},
    {"iw_plasmagun", "W_PLASMAGUN", Scale::Plain, FieldGroup::ItemWeight, {100, 100, 100}, ZELK_REF(items.iw_plasmagun)},
    {"gww_shotgun", "GWW_SHOTGUN", Scale::Plain, FieldGroup::ItemWeight, {350, 350, 350}, ZELK_REF(items.gww_shotgun)},
    {"gww_machinegun", "GWW_MACHINEGUN", Scale::Plain, FieldGroup::ItemWeight, {50, 50, 50}, ZELK_REF(items.gww_machinegun)},
    {"gww_grenadelauncher", "GWW_GRENADELAUNCHER", Scale::Plain, FieldGroup::ItemWeight, {130, 130, 130}, ZELK_REF(items.gww_grenadelauncher)},
    {"gww_rocketlauncher", "GWW_ROCKETLAUNCHER", Scale::Plain, FieldGroup::ItemWeight, {290, 290, 290}, ZELK_REF(items.gww_rocketlauncher)},
    {"gww_railgun", "GWW_RAILGUN", Scale::Plain, FieldGroup::ItemWeight, {25, 25, 25}, ZELK_REF(items.gww_railgun)},
    {"gww_bfg10k", "GWW_BFG10K", Scale::Plain, FieldGroup::ItemWeight, {41, 41, 41}, ZELK_REF(items.gww_bfg10k)},
    {"gww_lightning", "GWW_LIGHTNING", Scale::Plain, FieldGroup::ItemWeight, {40, 40, 40}, ZELK_REF(items.gww_lightning)},
    {"gww_plasmagun", "GWW_PLASMAGUN", Scale::Plain, FieldGroup::ItemWeight, {100, 100, 100}, ZELK_REF(items.gww_plasmagun)},
    {"ww_gauntlet", "W_GAUNTLET", Scale::Plain, FieldGroup::WeaponWeight, {10, 10, 10}, ZELK_REF(weapons.ww_gauntlet)},
    {"ww_shotgun", "W_SHOTGUN", Scale::Plain, FieldGroup::WeaponWeight, {750, 750, 750}, ZELK_REF(weapons.ww_shotgun)},
    {"ww_machinegun", "W_MACHINEGUN", Scale::Plain, FieldGroup::WeaponWeight, {20, 20, 20}, ZELK_REF(weapons.ww_machinegun)},
    {"ww_grenadelauncher", "W_GRENADELAUNCHER", Scale::Plain, FieldGroup::WeaponWeight, {140, 140, 140}, ZELK_REF(weapons.ww_grenadelauncher)},
    {"ww_rocketlauncher", "W_ROCKETLAUNCHER", Scale::Plain, FieldGroup::WeaponWeight, {400, 400, 400}, ZELK_REF(weapons.ww_rocketlauncher)},
    {"ww_railgun", "W_RAILGUN", Scale::Plain, FieldGroup::WeaponWeight, {70, 70, 70}, ZELK_REF(weapons.ww_railgun)},
    {"ww_bfg10k", "W_BFG10K", Scale::Plain, FieldGroup::WeaponWeight, {95, 95, 95}, ZELK_REF(weapons.ww_bfg10k)},
    {"ww_lightning", "W_LIGHTNING", Scale::Plain, FieldGroup::WeaponWeight, {80, 80, 80}, ZELK_REF(weapons.ww_lightning)},
    {"ww_plasmagun", "W_PLASMAGUN", Scale::Plain, FieldGroup::WeaponWeight, {250, 250, 250}, ZELK_REF(weapons.ww_plasmagun)},
    {"ww_grapple", "W_GRAPPLE", Scale::Plain, FieldGroup::WeaponWeight, {15, 15, 15}, ZELK_REF(weapons.ww_grapple)},
};

#undef ZELK_REF

static_assert(std::size(kFields) == 80);

}  // namespace

std::span<const SkillIntField> SkillIntFields() { return kFields; }

const SkillIntField* FindSkillIntField(std::string_view name) {
    for (const SkillIntField& field : kFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace zelk
