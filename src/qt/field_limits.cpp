#include "qt/field_limits.h"

#include <QToolTip>

#include "platform/paths.h"
#include "qt/latin1.h"

namespace zelk {

QString Latin1Validator::DropNonLatin1(QString& input, int& pos) {
    QString removed;
    QString kept;
    kept.reserve(input.size());
    int keptBeforePos = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c.unicode() > 0xFF) {
            removed += c;  // a surrogate pair's halves stay together here
        } else {
            kept += c;
            if (i < pos) ++keptBeforePos;
        }
    }
    if (!removed.isEmpty()) {
        input = kept;
        pos = keptBeforePos;
    }
    return removed;
}

QValidator::State Latin1Validator::validate(QString& input, int& pos) const {
    const QString removed = DropNonLatin1(input, pos);
    if (!removed.isEmpty()) emit const_cast<Latin1Validator*>(this)->dropped(removed);
    return Acceptable;
}

QString DroppedCharactersNote(const QString& characters) {
    return QStringLiteral("Left out: %1 (a bot's texts hold only Latin-1 characters)").arg(characters);
}

Latin1Validator* TakeLatin1Only(QLineEdit& edit) {
    auto* validator = new Latin1Validator(&edit);
    edit.setValidator(validator);
    QObject::connect(validator, &Latin1Validator::dropped, &edit, [&edit](const QString& characters) {
        const QString note = DroppedCharactersNote(characters);
        edit.setToolTip(note);
        if (edit.isVisible()) QToolTip::showText(edit.mapToGlobal(QPoint(0, edit.height())), note, &edit);
    });
    return validator;
}

void LimitToField(QLineEdit& edit, std::size_t size) {
    edit.setMaxLength(static_cast<int>(size > 0 ? size - 1 : 0));
    TakeLatin1Only(edit);
}

PathFieldValidator::PathFieldValidator(std::size_t size, bool reserveSeparator, QObject* parent)
    : QValidator(parent), size_(size), reserveSeparator_(reserveSeparator) {}

std::size_t PathFieldValidator::MaxBytesWithoutSeparator() const {
    std::size_t room = size_ > 0 ? size_ - 1 : 0;
    // With a size of 260 and the separator reserved, 258 bytes remain; a text already ending in
    // the separator may take 259.
    if (reserveSeparator_ && room > 0) --room;
    return room;
}

bool PathFieldValidator::Fits(const QString& text) const {
    std::size_t bytes = ToLocalPath(text).size();
    if (!text.isEmpty() && text.endsWith(QChar(kPathSep))) return size_ > 0 && bytes <= size_ - 1;
    return bytes <= MaxBytesWithoutSeparator();
}

QValidator::State PathFieldValidator::validate(QString& input, int&) const {
    return Fits(input) ? Acceptable : Invalid;
}

PathFieldValidator* LimitToPathField(QLineEdit& edit, std::size_t size, bool reserveSeparator) {
    auto* validator = new PathFieldValidator(size, reserveSeparator, &edit);
    edit.setValidator(validator);
    return validator;
}

}  // namespace zelk
