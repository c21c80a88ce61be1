// Edit boxes bound to fixed-size fields take no more than the field holds.
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <cstddef>

namespace zelk {

// Record texts are Latin-1: a box for one takes no character beyond it, so
// what it shows is what is stored.
class Latin1Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
void TakeLatin1Only(QLineEdit& edit);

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
