#include "editors/slider_binding.h"

namespace zelk {

const SliderBinding* FindRow(std::span<const SliderBinding> rows, std::string_view field) {
    for (const SliderBinding& row : rows) {
        if (row.field == field) return &row;
    }
    return nullptr;
}

}  // namespace zelk
