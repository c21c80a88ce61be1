// A ModalRunner for tests: each Run takes the next script, which works the
// opened dialog through its widgets (findChild by id) and presses OK or
// Cancel; Run returns the dialog's result. A dialog the script leaves open
// counts as cancelled.
#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "qt/modal_runner.h"

namespace zelk::test {

class ScriptedModalRunner : public ModalRunner {
public:
    using Script = std::function<void(QDialog&)>;

    std::deque<Script> scripts;           // taken in order; none left: Cancel
    std::vector<std::string> ranClasses;  // class names of the dialogs run, in order

protected:
    int Exec(QDialog& dialog) override;
};

// Presses the dialog's OK or Cancel button as a user would.
void PressOk(QDialog& dialog);
void PressCancel(QDialog& dialog);

}  // namespace zelk::test
