// Runs a dialog modally. The editor uses exec(); tests use a script that
// operates the opened dialog and answers OK or Cancel, so no test waits on a
// real event loop.
#pragma once

#include <QDialog>

namespace zelk {

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // QDialog::Accepted or QDialog::Rejected.
    virtual int Run(QDialog& dialog) = 0;
};

class ExecModalRunner : public ModalRunner {
public:
    int Run(QDialog& dialog) override { return dialog.exec(); }
};

}  // namespace zelk
