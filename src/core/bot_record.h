// The bot record: the whole design of one bot. Its raw byte image is the
// project file (.zlk) and the default-bot file (defbot.ini), so the layout
// below is a file format: offsets, widths and byte order are fixed.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace zelk {

static_assert(std::endian::native == std::endian::little, "the project file is the record's little-endian image");

inline constexpr int kSkillLevels = 3;     // blocks 0, 1, 2 = game skills 1, 4, 5
inline constexpr int kChatTypeCount = 28;  // chat situations
inline constexpr int kChatResponses = 10;  // lines per situation
inline constexpr int kChatLineSize = 80;   // bytes per line, terminator included

inline constexpr int kNameSize = 20;
inline constexpr int kFunNameSize = 60;
inline constexpr int kGenderSize = 10;
inline constexpr int kModelSize = 10;
inline constexpr int kSkinSize = 10;
inline constexpr int kMainFileSize = 22;
inline constexpr int kFileFieldSize = 20;  // item_file, weapon_file, chat_file, chat_name

// Item weights: the item-weight file's name and its 27 weights (block
// offsets 172 to 299).
struct ItemWeights {
    char item_file[kFileFieldSize];
    std::int32_t fs_health;
    std::int32_t fs_armor;
    std::int32_t flag_weight;
    std::int32_t pw_teleporter;
    std::int32_t pw_medkit;
    std::int32_t pw_quad;
    std::int32_t pw_enviro;
    std::int32_t pw_haste;
    std::int32_t pw_invisibility;
    std::int32_t pw_regen;
    std::int32_t pw_flight;
    std::int32_t iw_shotgun;
    std::int32_t iw_machinegun;
    std::int32_t iw_grenadelauncher;
    std::int32_t iw_rocketlauncher;
    std::int32_t iw_railgun;
    std::int32_t iw_bfg10k;
    std::int32_t iw_lightning;
    std::int32_t iw_plasmagun;
    std::int32_t gww_shotgun;
    std::int32_t gww_machinegun;
    std::int32_t gww_grenadelauncher;
    std::int32_t gww_rocketlauncher;
    std::int32_t gww_railgun;
    std::int32_t gww_bfg10k;
    std::int32_t gww_lightning;
    std::int32_t gww_plasmagun;
};

// Weapon weights: the weapon-weight file's name and its 10 weights (block
// offsets 300 to 359).
struct WeaponWeights {
    char weapon_file[kFileFieldSize];
    std::int32_t ww_gauntlet;
    std::int32_t ww_shotgun;
    std::int32_t ww_machinegun;
    std::int32_t ww_grenadelauncher;
    std::int32_t ww_rocketlauncher;
    std::int32_t ww_railgun;
    std::int32_t ww_bfg10k;
    std::int32_t ww_lightning;
    std::int32_t ww_plasmagun;
    std::int32_t ww_grapple;
};

// The chat part of a skill block (block offset 360 to the end): the chat
// file's name, the chat set's name and 28 situations of 10 lines.
struct ChatBlock {
    char chat_file[kFileFieldSize];
    char chat_name[kFileFieldSize];
    char chat_lines[kChatTypeCount][kChatResponses][kChatLineSize];
};

// One skill level of the bot.
struct SkillBlock {
    // Characteristics; thousandths unless noted.
    std::int32_t attack_skill;
    std::int32_t aim_skill;
    std::int32_t aim_accuracy;
    std::int32_t view_factor;
    std::int32_t view_maxchange;  // plain
    std::int32_t reactiontime;    // hundredths
    std::int32_t firethrottle;
    std::int32_t aim_accuracy_machinegun;
    std::int32_t aim_accuracy_shotgun;
    std::int32_t aim_accuracy_rocketlauncher;
    std::int32_t aim_accuracy_grenadelauncher;
    std::int32_t aim_accuracy_lightning;
    std::int32_t aim_accuracy_plasmagun;
    std::int32_t aim_accuracy_railgun;
    std::int32_t aim_accuracy_bfg10k;
    std::int32_t aim_skill_rocketlauncher;
    std::int32_t aim_skill_grenadelauncher;
    std::int32_t aim_skill_plasmagun;
    std::int32_t aim_skill_bfg10k;
    std::int32_t croucher;
    std::int32_t jumper;
    std::int32_t walker;
    std::int32_t weaponjumping;
    std::int32_t grapple_user;
    std::int32_t aggression;
    std::int32_t selfpreservation;
    std::int32_t vengefulness;
    std::int32_t camper;
    std::int32_t easy_fragger;
    std::int32_t alertness;
    std::int32_t chat_cpm;  // plain
    std::int32_t chat_insult;
    std::int32_t chat_misc;
    std::int32_t chat_startendlevel;
    std::int32_t chat_enterexitgame;
    std::int32_t chat_kill;
    std::int32_t chat_death;
    std::int32_t chat_enemysuicide;
    std::int32_t chat_hittalking;
    std::int32_t chat_hitnodeath;
    std::int32_t chat_hitnokill;
    std::int32_t chat_random;
    std::int32_t chat_reply;

    ItemWeights items;
    WeaponWeights weapons;
    ChatBlock chat;
};

// The whole bot.
struct BotRecord {
    char name[kNameSize];
    char funname[kFunNameSize];
    char gender[kGenderSize];
    char model[kModelSize];
    char skin[kSkinSize];
    char main_file[kMainFileSize];
    SkillBlock skills[kSkillLevels];
};

inline constexpr std::size_t kBotRecordSize = 68532;
inline constexpr std::size_t kSkillBlockSize = 22800;

// The game's skill number of a block (1, 4, 5), and back (-1 when unknown).
constexpr int SkillNumberOfBlock(int block) { return block == 0 ? 1 : block == 1 ? 4 : 5; }
constexpr int BlockOfSkillNumber(int skill) { return skill == 1 ? 0 : skill == 4 ? 1 : skill == 5 ? 2 : -1; }
// The block an editor shows for a skill setting: skill 1's block for any value
// that is not a skill number, so a stray value never indexes outside the record.
constexpr int EditedBlockOfSkill(int skill) {
    const int block = BlockOfSkillNumber(skill);
    return block < 0 ? 0 : block;
}

}  // namespace zelk
