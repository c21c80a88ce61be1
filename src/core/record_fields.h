// The field catalogue: every field of the bot record once, in record order,
// with the name JSON and `zelk-cli set` use for it, the label the user knows
// it by, the identifier the game's files write it under, its kind (an
// integer with its scale and largest value, or a text with its width and
// the characters it cannot be written with) and how to reach it. The writers keep only their own order and
// padding, and the reader, JSON, the set keys and the editors take every
// other fact about a field from here: changing an identifier, a scale or a
// name is a change of one row.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/bot_record.h"
#include "core/field_text.h"

namespace zelk {

// Every field in record order: the header texts, then one skill block's
// fields. The catalogue row of an id is RecordFields()[id].
enum class FieldId : int {
    name,
    funname,
    gender,
    model,
    skin,
    main_file,
    attack_skill,
    aim_skill,
    aim_accuracy,
    view_factor,
    view_maxchange,
    reactiontime,
    firethrottle,
    aim_accuracy_machinegun,
    aim_accuracy_shotgun,
    aim_accuracy_rocketlauncher,
    aim_accuracy_grenadelauncher,
    aim_accuracy_lightning,
    aim_accuracy_plasmagun,
    aim_accuracy_railgun,
    aim_accuracy_bfg10k,
    aim_skill_rocketlauncher,
    aim_skill_grenadelauncher,
    aim_skill_plasmagun,
    aim_skill_bfg10k,
    croucher,
    jumper,
    walker,
    weaponjumping,
    grapple_user,
    aggression,
    selfpreservation,
    vengefulness,
    camper,
    easy_fragger,
    alertness,
    chat_cpm,
    chat_insult,
    chat_misc,
    chat_startendlevel,
    chat_enterexitgame,
    chat_kill,
    chat_death,
    chat_enemysuicide,
    chat_hittalking,
    chat_hitnodeath,
    chat_hitnokill,
    chat_random,
    chat_reply,
    item_file,
    fs_health,
    fs_armor,
    flag_weight,
    pw_teleporter,
    pw_medkit,
    pw_quad,
    pw_enviro,
    pw_haste,
    pw_invisibility,
    pw_regen,
    pw_flight,
    iw_shotgun,
    iw_machinegun,
    iw_grenadelauncher,
    iw_rocketlauncher,
    iw_railgun,
    iw_bfg10k,
    iw_lightning,
    iw_plasmagun,
    gww_shotgun,
    gww_machinegun,
    gww_grenadelauncher,
    gww_rocketlauncher,
    gww_railgun,
    gww_bfg10k,
    gww_lightning,
    gww_plasmagun,
    weapon_file,
    ww_gauntlet,
    ww_shotgun,
    ww_machinegun,
    ww_grenadelauncher,
    ww_rocketlauncher,
    ww_railgun,
    ww_bfg10k,
    ww_lightning,
    ww_plasmagun,
    ww_grapple,
    chat_file,
    chat_name,
    chat_lines,
};

// How a stored integer relates to the value the game sees.
enum class Scale : int { Plain = 1, Hundredths = 100, Thousandths = 1000 };

enum class FieldKind { Integer, Text };

// Identity fields are the record's header, the same for every skill level;
// every other group lives once in each skill block.
enum class FieldGroup { Identity, Characteristic, ItemWeight, WeaponWeight, Chat };

struct RecordField {
    FieldId id;
    std::string_view name;        // JSON and set key, e.g. "attack_skill"
    std::string_view label;       // what the dialogs and messages call it, e.g. "Attack Skill"
    std::string_view identifier;  // game name, e.g. "CHARACTERISTIC_ATTACK_SKILL"; empty when none
    std::string_view entryKey;    // key in the bot entry file (.bot), e.g. "aifile"; empty when none
    FieldKind kind;
    FieldGroup group;
    Scale scale;                          // integers
    std::int32_t maximum;                 // integers: the largest stored value a box accepts (the least is 0)
    int width;                            // texts: bytes of one text, terminator included
    int count;                            // texts: how many of them (the chat lines: 280)
    std::string_view refused;             // texts: the characters the places it is written to cannot read
    std::int32_t defaults[kSkillLevels];  // integers: block 0 / 1 / 2

    // Integers (of a skill block).
    std::int32_t& (*ref)(SkillBlock&);
    const std::int32_t& (*get)(const SkillBlock&);
    // Texts: the block is ignored for identity fields, the slot for all but
    // the chat lines (slot = situation * 10 + response).
    char* (*text)(BotRecord&, int block, int slot);
    const char* (*constText)(const BotRecord&, int block, int slot);
};

std::span<const RecordField> RecordFields();

inline const RecordField& Field(FieldId id) { return RecordFields()[static_cast<std::size_t>(id)]; }

inline bool InSkillBlock(const RecordField& field) { return field.group != FieldGroup::Identity; }

// The slot of a chat line: situation 0..27, response 0..9.
constexpr int ChatSlot(int chatType, int response) { return chatType * kChatResponses + response; }

// Calls visit(field, block, slot) once for every text of the record: each
// identity text once (block 0), each text of a skill block once per block.
template <typename Visit>
void ForEachRecordText(Visit visit) {
    for (const RecordField& field : RecordFields()) {
        if (field.kind != FieldKind::Text) continue;
        const int blocks = InSkillBlock(field) ? kSkillLevels : 1;
        for (int block = 0; block < blocks; ++block) {
            for (int slot = 0; slot < field.count; ++slot) visit(field, block, slot);
        }
    }
}

// A text field's bytes up to its terminator, never past its width.
inline std::string_view TextOf(const BotRecord& bot, const RecordField& field, int block = 0, int slot = 0) {
    return FieldText(field.constText(bot, block, slot), static_cast<std::size_t>(field.width));
}

}  // namespace zelk
