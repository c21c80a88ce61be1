#include "editors/chat/chat_line_box.h"

#include <QLineEdit>

#include "core/bot_record.h"
#include "generate/chat_conversion.h"
#include "qt/latin1.h"

namespace zelk {

int ChatLineRoomLeft(const QString& line) { return ChatLineRoom(ToLatin1(line)); }

QValidator::State ChatLineValidator::validate(QString& input, int& pos) const {
    Latin1Validator::validate(input, pos);
    // What was typed or pasted is cut from its end (the characters before
    // the caret) until the line fits; a line that was already too long may
    // lose characters but never grow.
    const qsizetype added = input.size() - m_accepted.size();
    for (qsizetype cut = 0; cut < added && pos > 0 && ChatLineRoomLeft(input) < 0; ++cut) input.remove(--pos, 1);
    const int room = ChatLineRoomLeft(input);
    if (room < 0 && room < ChatLineRoomLeft(m_accepted)) return Invalid;
    m_accepted = input;
    return Acceptable;
}

ChatLineValidator* LimitToChatLine(QLineEdit& box) {
    box.setMaxLength(kChatLineSize - 1);  // what the line's field holds
    auto* validator = new ChatLineValidator(&box);
    box.setValidator(validator);
    return validator;
}

void SetChatLineText(QLineEdit& box, const QString& text) {
    auto* validator = qobject_cast<ChatLineValidator*>(const_cast<QValidator*>(box.validator()));
    box.setValidator(nullptr);
    box.setText(text);
    if (validator != nullptr) {
        validator->Accepted(box.text());
        box.setValidator(validator);
    }
}

}  // namespace zelk
