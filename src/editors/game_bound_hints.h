// What the game does with a value that the editor stores as typed: shown as
// hints, never applied to the value.
#pragma once

#include <QString>
#include <span>
#include <string_view>

#include "editors/slider_binding.h"

class QBoxLayout;
class QWidget;

namespace zelk {

// Adds a one-line hint (with the id) to the area of a slider dialog.
void AddBoundHint(QBoxLayout& area, QWidget& dialog, int id, const QString& text);

// Gives the slider and edit box of each row whose field is listed the tooltip.
void SetRowToolTips(QWidget& dialog, std::span<const SliderBinding> rows, std::span<const FieldId> fields,
                    const QString& text);

// The tooltip of weights that the game's standard item script never reads.
QString NoEffectToolTip();

}  // namespace zelk
