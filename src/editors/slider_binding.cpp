#include "editors/slider_binding.h"

#include <cassert>

#include "core/skill_fields.h"

namespace zelk {

const SliderBinding* FindRow(std::span<const SliderBinding> rows, std::string_view field) {
    for (const SliderBinding& row : rows) {
        if (row.field == field) return &row;
    }
    return nullptr;
}

int ScaleOf(const SliderBinding& row) {
    const SkillIntField* field = FindSkillIntField(row.field);
    assert(field != nullptr && "every row names a field of the skill-field table");
    return static_cast<int>(field->scale);
}

}  // namespace zelk
