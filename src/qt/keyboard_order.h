// Keyboard order of a window: Tab visits its controls in the order of its
// layouts (rows top to bottom, each row left to right, a group box's
// controls where the group box stands), and a window opens with the focus on
// the first of them.
#pragma once

#include <QWidget>
#include <initializer_list>
#include <vector>

namespace zelk {

// The controls that Tab may visit, in the order of the window's layouts.
std::vector<QWidget*> ControlsInLayoutOrder(const QWidget& window);

// Tab visits the controls in this order.
void ChainTabOrder(const std::vector<QWidget*>& controls);

// The controls Tab visits now, from the first one on: shown (or to be shown
// with the window), enabled and taking the focus by Tab.
std::vector<QWidget*> TabChain(const QWidget& window);

// The focus on the first control of the tab chain; an edit box gets its whole
// text selected, so that typing replaces it.
void FocusFirstControl(QWidget& window);

}  // namespace zelk
