// The integer fields of a skill block as one table: record name, the name the
// game's files write it under, how it is stored, and its default per level.
// Every user of "all the numbers of a block" (defaults, project-file tools,
// writers, reader, editors) walks this table instead of naming fields again.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/bot_record.h"

namespace zelk {

// How a stored integer relates to the value the game sees.
enum class Scale : int { Plain = 1, Hundredths = 100, Thousandths = 1000 };

enum class FieldGroup { Characteristic, ItemWeight, WeaponWeight };

struct SkillIntField {
    std::string_view name;        // record name, e.g. "attack_skill"
    std::string_view identifier;  // game name, e.g. "CHARACTERISTIC_ATTACK_SKILL", "W_SHOTGUN"
    Scale scale;
    FieldGroup group;
    std::int32_t defaults[kSkillLevels];  // block 0 / 1 / 2
    std::int32_t& (*ref)(SkillBlock&);
};

// All 80 integer fields in record order: 43 characteristics, 27 item
// weights, 10 weapon weights.
std::span<const SkillIntField> SkillIntFields();

// The field of a record name, or nullptr.
const SkillIntField* FindSkillIntField(std::string_view name);

inline std::int32_t FieldValue(const SkillBlock& block, const SkillIntField& field) {
    return field.ref(const_cast<SkillBlock&>(block));
}

}  // namespace zelk
