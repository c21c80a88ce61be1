// What a chat response box takes: Latin-1 characters only, and no more than
// Create source writes of the line, so that what the box shows is what the
// chat file says. A paste that does not fit keeps its front part.
#pragma once

#include <QString>

#include "qt/field_limits.h"

class QLineEdit;

namespace zelk {

class ChatLineValidator : public Latin1Validator {
    Q_OBJECT

public:
    using Latin1Validator::Latin1Validator;
    State validate(QString& input, int& pos) const override;

    // The text the box holds without the validator (a line as stored, which
    // may be longer than what is written): later edits may not make it longer.
    void Accepted(const QString& text) { m_accepted = text; }

private:
    mutable QString m_accepted;  // the box's text after the last accepted change
};

// Characters the line can still take (negative: how many Create source
// would cut).
int ChatLineRoomLeft(const QString& line);

// Limits a response box to a chat line; returns its validator.
ChatLineValidator* LimitToChatLine(QLineEdit& box);

// Sets a box's text as it is, past the limit if it is stored that way.
void SetChatLineText(QLineEdit& box, const QString& text);

}  // namespace zelk
