// The rows that make a slider editor: each binds one slider and its edit box
// to one integer field of a skill block. A dialog is its table of rows, the
// group boxes that hold them, and whatever it adds.
#pragma once

#include <span>
#include <string_view>

#include "core/record_fields.h"

namespace zelk {

// How an edit box shows its field, and what it lets the user type.
enum class EditForm {
    Decimal,  // the field / scale, 4 characters wide, trailing zeros kept (".570"); any text
    Integer,  // the plain integer; any text
    Digits,   // the plain integer; the box takes digits only
};

struct SliderBinding {
    int sliderId;
    int editId;
    FieldId field;  // an integer field of a skill block; its label is the row's
    int minimum;
    int maximum;
    int tickIntervals;  // the range is split into this many tick intervals
    int lineSize;       // arrow-key step, and the step a released slider snaps to
    int pageSize;
    EditForm form;

    std::string_view Label() const { return Field(field).label; }  // without the colon
};

// A characteristic held in thousandths: 0 to 1.00 in steps of .010.
constexpr SliderBinding Thousandths(int sliderId, int editId, FieldId field) {
    return {sliderId, editId, field, 0, 1000, 10, 10, 50, EditForm::Decimal};
}

// An item or weapon weight: 0 to 500 in steps of 5, digits only.
constexpr SliderBinding Weight(int sliderId, int editId, FieldId field) {
    return {sliderId, editId, field, 0, 500, 10, 5, 50, EditForm::Digits};
}

// A group box of consecutive rows, in two columns: the first leftRows rows
// on the left, the rest on the right, top to bottom.
struct SliderGroup {
    const char* title;
    int groupId;  // 0: the group box has no id of its own
    int rowCount;
    int leftRows;
};

// Which program-wide level a dialog shows, and with it the rules for its
// level list and its Apply to All button.
enum class LevelKind {
    // CurrentSkill; the level list always works, Apply to All when ApplyAll.
    Characteristic,
    // CurrentWeightSkill; the level list works and Apply to All is offered
    // only when weights are per level (TabSkill).
    Weight,
};

struct SliderDialogLayout {
    const char* caption;
    std::span<const SliderBinding> rows;
    std::span<const SliderGroup> groups;  // together they hold every row, in order
    int applyAllId;
    LevelKind kind;
    int levelLabelId = 0;  // the "Current skill level:" label's id, when it has one
};

// The row of a field (tests and sub-dialogs look rows up by field); nullptr
// when the table has none.
const SliderBinding* FindRow(std::span<const SliderBinding> rows, std::string_view field);

// The scale of the row's field in the skill-field table: the field holds
// value x scale.
int ScaleOf(const SliderBinding& row);

}  // namespace zelk
