#include "editors/chat/line_count_badge.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace zelk {

int WrittenLines(const char (&lines)[kChatResponses][kChatLineSize]) {
    int written = 0;
    for (const auto& line : lines) {
        if (line[0] != '\0') ++written;
    }
    return written;
}

QIcon LineCountBadge(int written) {
    if (written <= 0) return {};
    constexpr int kSide = 18;
    QPixmap badge(kSide, kSide);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette palette = QApplication::palette();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::Highlight));
    painter.drawEllipse(QRectF(0.5, 0.5, kSide - 1, kSide - 1));
    QFont font = painter.font();
    font.setPixelSize(written < 10 ? 12 : 10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::HighlightedText));
    painter.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, QString::number(written));
    return QIcon(badge);
}

QString LineCountText(int written) { return QStringLiteral("%1 of %2 lines written").arg(written).arg(kChatResponses); }

}  // namespace zelk
