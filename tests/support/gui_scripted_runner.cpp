/*
 * Runs queued scripts in place of a modal event loop, so a test drives each dialog synchronously.
 */
#include "support/gui_scripted_runner.h"

#include <QAbstractButton>

#include "qt/control_id.h"
#include "qt/dialog_parts.h"

namespace zelk::test {

int ScriptedModalRunner::Exec(QDialog& dialog) {
    ranClasses.emplace_back(dialog.metaObject()->className());
    // Clears any earlier result, so only the script can make it accepted.
    dialog.setResult(QDialog::Rejected);
    if (scripts.empty()) return QDialog::Rejected;
    Script script = std::move(scripts.front());
    // Removed before it runs, so a dialog opened inside the script takes the next one.
    scripts.pop_front();
    dialog.setVisible(false);
    script(dialog);
    return dialog.result();
}

namespace {

void Press(QDialog& dialog, int id, bool accept) {
    if (auto* button = FindById<QAbstractButton>(dialog, id)) {
        button->click();
    } else if (accept) {
        dialog.accept();
    } else {
        dialog.reject();
    }
}

}  // namespace

void PressOk(QDialog& dialog) { Press(dialog, kIdOk, true); }
void PressCancel(QDialog& dialog) { Press(dialog, kIdCancel, false); }

}  // namespace zelk::test
