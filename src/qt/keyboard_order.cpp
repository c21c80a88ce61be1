#include "qt/keyboard_order.h"

#include <QLayout>
#include <QLineEdit>
#include <algorithm>

namespace zelk {
namespace {

bool TakesTabFocus(const QWidget& widget) { return (widget.focusPolicy() & Qt::TabFocus) != 0; }

void CollectFromLayout(const QLayout& layout, std::vector<QWidget*>& found);

// A widget, then what its own layout holds (a group box, a frame of buttons).
void CollectFromWidget(QWidget& widget, std::vector<QWidget*>& found) {
    // A window of its own has its own Tab order, so neither it nor its contents are collected.
    if (widget.isWindow()) return;
    if (TakesTabFocus(widget)) found.push_back(&widget);
    if (const QLayout* inner = widget.layout()) CollectFromLayout(*inner, found);
}

// Items that are neither a widget nor a layout, such as spacers, are passed over.
void CollectFromLayout(const QLayout& layout, std::vector<QWidget*>& found) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (QWidget* widget = item->widget()) {
            CollectFromWidget(*widget, found);
        } else if (const QLayout* inner = item->layout()) {
            CollectFromLayout(*inner, found);
        }
    }
}

}  // namespace

std::vector<QWidget*> ControlsInLayoutOrder(const QWidget& window) {
    std::vector<QWidget*> found;
    if (const QLayout* layout = window.layout()) CollectFromLayout(*layout, found);
    return found;
}

void ChainTabOrder(const std::vector<QWidget*>& controls) {
    // Each call puts the second control after the first, so the pairs must run front to back: a,
    // b, c is linked as (a, b), then (b, c). Lists of none or one need no call.
    for (std::size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
}

std::vector<QWidget*> TabChain(const QWidget& window) {
    std::vector<QWidget*> chain;
    const QWidget* start = &window;
    // The focus chain is a ring, so the walk normally ends on returning to the window.
    for (QWidget* widget = start->nextInFocusChain(); widget != start; widget = widget->nextInFocusChain()) {
        if (widget->window() != &window || !TakesTabFocus(*widget)) continue;
        // isVisibleTo also accepts controls of a window not yet shown, which matters when the
        // focus is set before opening; isVisible would reject them all.
        if (!widget->isVisibleTo(&window) || !widget->isEnabled()) continue;
        // Meeting a collected control again means the ring closed without passing the window;
        // stopping here prevents an endless loop.
        if (std::find(chain.begin(), chain.end(), widget) != chain.end()) break;
        chain.push_back(widget);
    }
    return chain;
}

void FocusFirstControl(QWidget& window) {
    const std::vector<QWidget*> chain = TabChain(window);
    if (chain.empty()) return;
    chain.front()->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(chain.front())) edit->selectAll();
}

}  // namespace zelk
