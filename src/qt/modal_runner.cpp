/*
 * Sets the tab order before the focus, because the first control is looked up in that order.
 */
#include "qt/modal_runner.h"

#include "qt/keyboard_order.h"

namespace zelk {

void OpeningDialog::PrepareKeyboard() {
    ChainTabOrder(ControlsInLayoutOrder(*this));
    FocusFirstControl(*this);
}

}  // namespace zelk
