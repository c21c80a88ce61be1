/*
 * Adds a signal to QSlider's mouse release, sent last so that listeners read the final slider
 * position.
 */
#include "editors/slider_control.h"

namespace zelk {

SliderControl::SliderControl(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setTickPosition(QSlider::TicksBothSides);
}

void SliderControl::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    emit released();
}

}  // namespace zelk
