#include "app/app_artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>

namespace zelk {

namespace {

const QColor kBackgroundTop(0x24, 0x5a, 0x6e);
const QColor kBackgroundBottom(0x12, 0x33, 0x40);
const QColor kRing(0xe8, 0xf1, 0xf2);
const QColor kMark(0xf2, 0x8c, 0x28);
const QColor kLetters(0x1d, 0x4b, 0x5c);

QPolygonF Polygon(std::initializer_list<QPointF> points) { return QPolygonF(QList<QPointF>(points)); }

// The "Z" in a 100 by 100 box.
QPolygonF ZShape() {
    return Polygon(
        {{28, 26}, {74, 26}, {74, 37}, {45, 63}, {74, 63}, {74, 74}, {26, 74}, {26, 63}, {55, 37}, {28, 37}});
}

// The crosshair ring with its four ticks, in a 100 by 100 box.
void PaintRing(QPainter& painter, qreal width) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRing, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(QPointF(50, 50), 40, 40);
    for (auto [from, to] : {std::pair{QPointF(50, 2), QPointF(50, 16)},
                            {QPointF(50, 84), QPointF(50, 98)},
                            {QPointF(2, 50), QPointF(16, 50)},
                            {QPointF(84, 50), QPointF(98, 50)}}) {
        painter.drawLine(from, to);
    }
}

// The mark: ring and Z on a rounded square, in a 100 by 100 box.
void PaintMark(QPainter& painter) {
    QLinearGradient background(0, 0, 0, 100);
    background.setColorAt(0, kBackgroundTop);
    background.setColorAt(1, kBackgroundBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(0, 0, 100, 100), 18, 18);
    PaintRing(painter, 5);
    // PaintRing leaves its pen set; without this reset the Z would get an outline 5 units wide.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMark);
    painter.drawPolygon(ZShape());
}

// Block letters Z, E, L, K, each in a 14 by 20 box with strokes of 4.
QPainterPath Letters() {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    auto add = [&](qreal x, const QPolygonF& shape) {
        path.addPolygon(shape.translated(x, 0));
        path.closeSubpath();
    };
    auto bar = [&](qreal x, qreal left, qreal top, qreal w, qreal h) {
        add(x, Polygon({{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}}));
    };
    // Z
    add(0, Polygon({{0, 0}, {14, 0}, {14, 4}, {5, 16}, {14, 16}, {14, 20}, {0, 20}, {0, 16}, {9, 4}, {0, 4}}));
    // E
    bar(18, 0, 0, 4, 20);
    bar(18, 0, 0, 13, 4);
    bar(18, 0, 8, 11, 4);
    bar(18, 0, 16, 13, 4);
    // L
    bar(35, 0, 0, 4, 20);
    bar(35, 0, 16, 12, 4);
    // K
    bar(51, 0, 0, 4, 20);
    add(51, Polygon({{4, 8}, {10, 0}, {15, 0}, {7, 10}, {4, 12}}));
    add(51, Polygon({{4, 9}, {7, 9}, {15, 20}, {10, 20}, {4, 12}}));
    return path;
}

}  // namespace

QImage AppIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 100.0, size / 100.0);
    PaintMark(painter);
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    return icon;
}

QPixmap LogoPixmap(qreal devicePixelRatio) {
    const QSizeF logical(120, 30);
    // The pixel size is rounded to whole pixels: a ratio of 1.5 gives 180 by 45.
    QPixmap pixmap((logical * devicePixelRatio).toSize());
    // Set before the painter is created, so that the coordinates below are device-independent at
    // every ratio.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The mark's offset and scale must be undone before the letters are placed, or they would
    // shrink to 0.28 of their size.
    painter.save();
    painter.translate(1, 1);
    // Makes the mark 28 units square, leaving a margin of 1 above and below in the height of 30.
    painter.scale(0.28, 0.28);
    PaintMark(painter);
    painter.restore();
    painter.translate(38, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLetters);
    painter.drawPath(Letters());
    return pixmap;
}

}  // namespace zelk
