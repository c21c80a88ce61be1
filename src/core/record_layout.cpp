// Compile-time proof of the record's byte layout: every offset of the file
// format, checked where the compiler can see it.
#include <type_traits>

#include "core/bot_record.h"

namespace zelk {
namespace {

// Standard layout is what gives offsetof a defined meaning for the checks below, and trivial
// copyability is what lets the record's bytes be copied to and from a raw image. A virtual
// function or a std::string member would break both.
static_assert(std::is_standard_layout_v<BotRecord> && std::is_trivially_copyable_v<BotRecord>);
// The tables below advance four per number, so the width of the integer type is pinned first.
static_assert(sizeof(std::int32_t) == 4);

static_assert(offsetof(BotRecord, name) == 0);
static_assert(offsetof(BotRecord, funname) == 20);
static_assert(offsetof(BotRecord, gender) == 80);
static_assert(offsetof(BotRecord, model) == 90);
static_assert(offsetof(BotRecord, skin) == 100);
static_assert(offsetof(BotRecord, main_file) == 110);
// The 22 bytes from 110 to here hold main_file and any alignment padding before the first block,
// whose integers start on a multiple of four.
static_assert(offsetof(BotRecord, skills) == 132);
// Distance between consecutive blocks: 22932 - 132 = 22800, and 22932 + 22800 = 45732 for the next
// one.
static_assert(offsetof(BotRecord, skills) + 1 * sizeof(SkillBlock) == 22932);
static_assert(offsetof(BotRecord, skills) + 2 * sizeof(SkillBlock) == 45732);
static_assert(sizeof(SkillBlock) == kSkillBlockSize);
// Offsets fix only where members start. The total size also catches bytes added after the last
// one.
static_assert(sizeof(BotRecord) == kBotRecordSize);

// The field name doubles as the failure message, so a broken build names the member that moved. It
// also accepts nested members such as items.fs_health.
#define ZELK_AT(field, offset) static_assert(offsetof(SkillBlock, field) == (offset), #field)
// The 43 characteristics are packed from 0 without gaps: 43 * 4 = 172, where the item weights
// begin. Inserting or removing one shifts every later offset.
ZELK_AT(attack_skill, 0);
ZELK_AT(aim_skill, 4);
ZELK_AT(aim_accuracy, 8);
ZELK_AT(view_factor, 12);
ZELK_AT(view_maxchange, 16);
ZELK_AT(reactiontime, 20);
ZELK_AT(firethrottle, 24);
ZELK_AT(aim_accuracy_machinegun, 28);
ZELK_AT(aim_accuracy_shotgun, 32);
ZELK_AT(aim_accuracy_rocketlauncher, 36);
ZELK_AT(aim_accuracy_grenadelauncher, 40);
ZELK_AT(aim_accuracy_lightning, 44);
ZELK_AT(aim_accuracy_plasmagun, 48);
ZELK_AT(aim_accuracy_railgun, 52);
ZELK_AT(aim_accuracy_bfg10k, 56);
ZELK_AT(aim_skill_rocketlauncher, 60);
ZELK_AT(aim_skill_grenadelauncher, 64);
ZELK_AT(aim_skill_plasmagun, 68);
ZELK_AT(aim_skill_bfg10k, 72);
ZELK_AT(croucher, 76);
ZELK_AT(jumper, 80);
ZELK_AT(walker, 84);
ZELK_AT(weaponjumping, 88);
ZELK_AT(grapple_user, 92);
ZELK_AT(aggression, 96);
ZELK_AT(selfpreservation, 100);
ZELK_AT(vengefulness, 104);
ZELK_AT(camper, 108);
ZELK_AT(easy_fragger, 112);
ZELK_AT(alertness, 116);
ZELK_AT(chat_cpm, 120);
ZELK_AT(chat_insult, 124);
ZELK_AT(chat_misc, 128);
ZELK_AT(chat_startendlevel, 132);
ZELK_AT(chat_enterexitgame, 136);
ZELK_AT(chat_kill, 140);
ZELK_AT(chat_death, 144);
ZELK_AT(chat_enemysuicide, 148);
ZELK_AT(chat_hittalking, 152);
ZELK_AT(chat_hitnodeath, 156);
ZELK_AT(chat_hitnokill, 160);
ZELK_AT(chat_random, 164);
ZELK_AT(chat_reply, 168);
// A text leads this group and takes 20 bytes (172 to 192). The 27 weights after it take 108,
// ending at 300.
ZELK_AT(items.item_file, 172);
ZELK_AT(items.fs_health, 192);
ZELK_AT(items.fs_armor, 196);
ZELK_AT(items.flag_weight, 200);
ZELK_AT(items.pw_teleporter, 204);
ZELK_AT(items.pw_medkit, 208);
ZELK_AT(items.pw_quad, 212);
ZELK_AT(items.pw_enviro, 216);
ZELK_AT(items.pw_haste, 220);
ZELK_AT(items.pw_invisibility, 224);
ZELK_AT(items.pw_regen, 228);
ZELK_AT(items.pw_flight, 232);
ZELK_AT(items.iw_shotgun, 236);
ZELK_AT(items.iw_machinegun, 240);
ZELK_AT(items.iw_grenadelauncher, 244);
ZELK_AT(items.iw_rocketlauncher, 248);
ZELK_AT(items.iw_railgun, 252);
ZELK_AT(items.iw_bfg10k, 256);
ZELK_AT(items.iw_lightning, 260);
ZELK_AT(items.iw_plasmagun, 264);
ZELK_AT(items.gww_shotgun, 268);
ZELK_AT(items.gww_machinegun, 272);
ZELK_AT(items.gww_grenadelauncher, 276);
ZELK_AT(items.gww_rocketlauncher, 280);
ZELK_AT(items.gww_railgun, 284);
ZELK_AT(items.gww_bfg10k, 288);
ZELK_AT(items.gww_lightning, 292);
ZELK_AT(items.gww_plasmagun, 296);
// Same shape as the item group: 20 bytes of text, then ten weights, 320 + 40 = 360.
ZELK_AT(weapons.weapon_file, 300);
ZELK_AT(weapons.ww_gauntlet, 320);
ZELK_AT(weapons.ww_shotgun, 324);
ZELK_AT(weapons.ww_machinegun, 328);
ZELK_AT(weapons.ww_grenadelauncher, 332);
ZELK_AT(weapons.ww_rocketlauncher, 336);
ZELK_AT(weapons.ww_railgun, 340);
ZELK_AT(weapons.ww_bfg10k, 344);
ZELK_AT(weapons.ww_lightning, 348);
ZELK_AT(weapons.ww_plasmagun, 352);
ZELK_AT(weapons.ww_grapple, 356);
ZELK_AT(chat.chat_file, 360);
ZELK_AT(chat.chat_name, 380);
ZELK_AT(chat.chat_lines, 400);
#undef ZELK_AT

// No member follows chat_lines, so its extent shows only in this size: 22440 less the two 20-byte
// names leaves 22400, or 80 bytes for each of the 280 lines. With the start at 360 the block ends
// at 22800, the distance between blocks above.
static_assert(sizeof(ChatBlock) == 22440);
static_assert(sizeof(ItemWeights) == 128);
static_assert(sizeof(WeaponWeights) == 60);

}  // namespace
}  // namespace zelk
