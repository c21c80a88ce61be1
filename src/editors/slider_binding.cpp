#include "editors/slider_binding.h"

namespace zelk {

const SliderBinding* FindRow(std::span<const SliderBinding> rows, std::string_view field) {
    for (const SliderBinding& row : rows) {
        if (Field(row.field).name == field) return &row;
    }
    return nullptr;
}

int ScaleOf(const SliderBinding& row) { return static_cast<int>(Field(row.field).scale); }

}  // namespace zelk
