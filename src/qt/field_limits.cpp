/*
 * Keeps edit boxes from taking more than a fixed-size field can store. Record texts are limited by
 * character count, because each Latin-1 character is one byte, while paths are measured in encoded
 * bytes. Each validator is a child of its edit box and goes with it.
 */
#include "qt/field_limits.h"

#include "platform/paths.h"
#include "qt/latin1.h"

namespace zelk {

// Invalid makes the edit box refuse the change, so a pasted text with one foreign character is
// refused whole.
QValidator::State Latin1Validator::validate(QString& input, int&) const {
    for (QChar c : input) {
        if (c.unicode() > 0xFF) return Invalid;
    }
    return Acceptable;
}

void TakeLatin1Only(QLineEdit& edit) { edit.setValidator(new Latin1Validator(&edit)); }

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
