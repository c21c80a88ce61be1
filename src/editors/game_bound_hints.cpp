/*
 * Helpers that tell the user, by a label in the dialog or by tooltips on slider rows, how the game
 * treats a setting.
 */
#include "editors/game_bound_hints.h"

#include <QBoxLayout>
#include <QLabel>
#include <algorithm>

#include "qt/control_id.h"

namespace zelk {

// The dialog is the label's parent and so deletes it.
void AddBoundHint(QBoxLayout& area, QWidget& dialog, int id, const QString& text) {
    area.addWidget(WithId(new QLabel(text, &dialog), id));
}

void SetRowToolTips(QWidget& dialog, std::span<const SliderBinding> rows, std::span<const FieldId> fields,
                    const QString& text) {
    for (const SliderBinding& row : rows) {
        if (std::find(fields.begin(), fields.end(), row.field) == fields.end()) continue;
        for (const int id : {row.sliderId, row.editId}) {
            // The slider and the edit box of a row get the same text; an id with no widget in the
            // dialog is passed over.
            if (QWidget* control = FindById<QWidget>(dialog, id)) control->setToolTip(text);
        }
    }
}

QString NoEffectToolTip() {
    return QStringLiteral("The game's standard item script does not use this weight: it has no effect.");
}

}  // namespace zelk
