#include "core/skill_fields.h"

#include <vector>

namespace zelk {

std::span<const RecordField> SkillIntFields() {
    static const std::vector<RecordField> integers = [] {
        std::vector<RecordField> found;
        for (const RecordField& field : RecordFields()) {
            if (field.kind == FieldKind::Integer) found.push_back(field);
        }
        return found;
    }();
    return integers;
}

const RecordField* FindSkillIntField(std::string_view name) {
    for (const RecordField& field : SkillIntFields()) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace zelk
