/*
 * Converts chat lines between fixed byte slots and QString, with both directions bounded by
 * kChatLineSize.
 */
#include "editors/chat_line_text.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace zelk {

QString ChatLineToText(const ChatLine& line) {
    // A slot without a terminator gives nullptr here and is read as its full 80 bytes.
    const auto* end = static_cast<const char*>(std::memchr(line, '\0', kChatLineSize));
    const qsizetype length = end != nullptr ? end - line : kChatLineSize;
    return QString::fromLatin1(line, length);
}

void StoreChatLine(ChatLine& line, const QString& text) {
    const QByteArray bytes = text.toLatin1();
    const qsizetype length = std::min<qsizetype>(bytes.size(), kChatLineSize - 1);
    std::memcpy(line, bytes.constData(), static_cast<std::size_t>(length));
    line[length] = '\0';
}

}  // namespace zelk
