#include "app/name_blank_hint.h"

#include <QLineEdit>

#include "qt/control_id.h"

namespace zelk {

CNameBlankHint::CNameBlankHint(QLineEdit& nameBox, QWidget* parent) : QLabel(parent) {
    WithId(this, kIdNameBlankHint);
    setWordWrap(true);
    connect(&nameBox, &QLineEdit::textChanged, this, &CNameBlankHint::Follow);
    Follow(nameBox.text());
}

void CNameBlankHint::Follow(const QString& name) {
    // The record keeps the name without its outer blanks.
    const QString kept = name.trimmed();
    const bool blank = kept.contains(QLatin1Char(' ')) || kept.contains(QLatin1Char('\t'));
    if (blank) {
        setText(QStringLiteral("The game's menu cannot add a bot whose name holds a blank; the console can, "
                               "with quotes: addbot \"%1\"")
                    .arg(kept));
    }
    setVisible(blank);
}

}  // namespace zelk
