/*
 * Turns a window's live widgets into text that tests can compare: TabChain's order as object
 * names, and each control's name from Qt's accessibility interface. The naming check walks the
 * window's widgets and takes their names from AccessibleName, where an empty string means no name
 * was found.
 */
#include "support/gui_keyboard.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <map>
#include <utility>

#include "qt/keyboard_order.h"

namespace zelk::test {

QStringList TabChainIds(const QWidget& window) {
    QStringList ids;
    for (const QWidget* control : TabChain(window)) ids << control->objectName();
    return ids;
}

QString AccessibleName(QWidget& control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    if (accessible == nullptr) return {};
    if (accessible->role() == QAccessible::ComboBox) {
        // Named by its current item: what it is comes from the label that
        // labels it, as a screen reader reads it.
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
            if (qobject_cast<QLabel*>(label->object()) != nullptr) return label->text(QAccessible::Name);
        }
        // No fallback to the current item, so that ExpectEveryControlNamed fails for an unlabelled
        // list.
        return {};
    }
    return accessible->text(QAccessible::Name);
}

void ExpectEveryControlNamed(const QWidget& window) {
    std::map<std::pair<int, QString>, QString> seen;  // (role, name) -> the control's id
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || control->focusPolicy() == Qt::NoFocus) continue;
        // Asks about visibility relative to the window, so it also works while the window itself
        // is not shown.
        if (!control->isVisibleTo(&window)) continue;
        const QString id = control->objectName() + " (" + control->metaObject()->className() + ")";
        const QString name = AccessibleName(*control);
        EXPECT_FALSE(name.trimmed().isEmpty()) << "control " << id.toStdString() << " has no name";
        // An empty name also stands for a missing interface, so this keeps the role query below
        // from a null pointer.
        if (name.isEmpty()) continue;
        const int role = QAccessible::queryAccessibleInterface(control)->role();
        // A taken key keeps its first holder, so a third namesake is reported against the first.
        auto [where, added] = seen.emplace(std::make_pair(role, name), id);
        EXPECT_TRUE(added) << "controls " << where->second.toStdString() << " and " << id.toStdString()
                           << " are both called \"" << name.toStdString() << "\"";
    }
}

}  // namespace zelk::test
