/*
 * Filters the field catalogue down to its integer rows on first use and serves lookups by name
 * from that kept list.
 */
#include "core/skill_fields.h"

#include <vector>

namespace zelk {

std::span<const SkillIntField> SkillIntFields() {
    static const std::vector<SkillIntField> integers = [] {
        std::vector<SkillIntField> found;
        for (const RecordField& field : RecordFields()) {
            if (field.kind == FieldKind::Integer) found.push_back(field);
        }
        return found;
    }();
    return integers;
}

const SkillIntField* FindSkillIntField(std::string_view name) {
    for (const SkillIntField& field : SkillIntFields()) {
        // The address stays valid because the list is static and never changes afterwards.
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace zelk
