// Edit boxes bound to fixed-size fields take no more than the field holds.
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <cstddef>

namespace zelk {

// Record texts are Latin-1: a box for one keeps only the Latin-1 characters
// of what is typed or pasted, so what it shows is what is stored, and it
// tells which characters it left out (`dropped`).
class Latin1Validator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;

    // Removes the characters beyond Latin-1 from input, moving pos with the
    // text before it; returns what was removed.
    static QString DropNonLatin1(QString& input, int& pos);

signals:
    void dropped(const QString& characters);
};

// The note that tells what a box left out: "Left out: ..." and why.
QString DroppedCharactersNote(const QString& characters);

// Latin-1 only; what is left out is shown as the box's tooltip.
Latin1Validator* TakeLatin1Only(QLineEdit& edit);

// A record text field of `size` bytes: at most size - 1 characters, Latin-1 only.
void LimitToField(QLineEdit& edit, std::size_t size);
template <std::size_t N>
void LimitToField(QLineEdit& edit, const char (&)[N]) {
    LimitToField(edit, N);
}

// A folder field of `size` bytes holding a path in the local encoding. With
// reserveSeparator, a text that does not end in the separator keeps one byte
// free for the separator that is appended to it later.
class PathFieldValidator : public QValidator {
public:
    PathFieldValidator(std::size_t size, bool reserveSeparator, QObject* parent);
    State validate(QString& input, int& pos) const override;

    // The same test, for texts that do not come from typing (a picked folder).
    bool Fits(const QString& text) const;
    // The most bytes a text may take when it does not end in the separator.
    std::size_t MaxBytesWithoutSeparator() const;

private:
    std::size_t size_;
    bool reserveSeparator_;
};

PathFieldValidator* LimitToPathField(QLineEdit& edit, std::size_t size, bool reserveSeparator);

}  // namespace zelk
