#include "app/title_texts.h"

#include "qt/latin1.h"

namespace zelk {

QString MainWindowTitle(const QString& displayName, bool changed) {
    return displayName + (changed ? QStringLiteral("*") : QString()) + QStringLiteral(" - Zelk");
}

std::string SaveChangesQuestion(const QString& displayName) {
    // A name beyond Latin-1 cannot travel as record text: its characters
    // become '?' only in this question, never in a file.
    return ToLatin1(QStringLiteral("Save changes to ") + displayName + QStringLiteral("?"));
}

}  // namespace zelk
