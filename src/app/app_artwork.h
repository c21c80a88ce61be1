// The program's icon and logo, drawn in code: vector shapes only, so they
// look the same at every size and on every machine (no fonts involved).
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zelk {

// The icon at a square size in pixels: a crosshair ring around a "Z".
QImage AppIconImage(int size);
QIcon AppIcon();

// The main window's logo: the icon's mark followed by the name "ZELK",
// 120 by 30 device-independent pixels.
QPixmap LogoPixmap(qreal devicePixelRatio = 1.0);

}  // namespace zelk
