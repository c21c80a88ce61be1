#include "support/gui_scripted_runner.h"

#include <QAbstractButton>

namespace zelk::test {

int ScriptedModalRunner::Exec(QDialog& dialog) {
    ranClasses.emplace_back(dialog.metaObject()->className());
    dialog.setResult(QDialog::Rejected);
    if (scripts.empty()) return QDialog::Rejected;
    Script script = std::move(scripts.front());
    scripts.pop_front();
    dialog.setVisible(false);
    script(dialog);
    return dialog.result();
}

namespace {

void Press(QDialog& dialog, const char* id, bool accept) {
    if (auto* button = dialog.findChild<QAbstractButton*>(id)) {
        button->click();
    } else if (accept) {
        dialog.accept();
    } else {
        dialog.reject();
    }
}

}  // namespace

void PressOk(QDialog& dialog) { Press(dialog, "1", true); }
void PressCancel(QDialog& dialog) { Press(dialog, "2", false); }

}  // namespace zelk::test
