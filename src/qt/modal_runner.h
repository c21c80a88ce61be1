// Runs a dialog modally. The editor uses exec(); tests use a script that
// operates the opened dialog through its widgets and presses OK or Cancel, so
// no test waits on a real event loop.
#pragma once

#include <QDialog>

namespace zelk {

// A dialog that does work each time it is opened (fills its controls from the
// record, takes a working copy ...). The runner calls OnOpen() before the
// dialog is shown, in production and in tests alike, and then
// PrepareKeyboard().
class OpeningDialog : public QDialog {
public:
    using QDialog::QDialog;
    virtual void OnOpen() = 0;
    // Tab follows the layouts (controls a dialog added after it was built
    // included) and the focus starts on the first control, its text selected.
    virtual void PrepareKeyboard();
};

class ModalRunner {
public:
    virtual ~ModalRunner() = default;

    // QDialog::Accepted or QDialog::Rejected.
    int Run(QDialog& dialog) {
        if (auto* opening = dynamic_cast<OpeningDialog*>(&dialog)) {
            opening->OnOpen();
            opening->PrepareKeyboard();
        }
        return Exec(dialog);
    }

protected:
    virtual int Exec(QDialog& dialog) = 0;
};

class ExecModalRunner : public ModalRunner {
protected:
    int Exec(QDialog& dialog) override { return dialog.exec(); }
};

}  // namespace zelk
