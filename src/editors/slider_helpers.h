// The four helpers every slider editor shares (TextToScaled, free of Qt,
// lives in core/scaled_text.h with the other number routines).
#pragma once

#include <QString>

#include "editors/slider_binding.h"
#include "core/scaled_text.h"

class QSlider;

namespace zelk {

// Range, position (clamped into the range), a tick every
// (maximum - minimum) / intervals positions, line size and page size.
void SetupSlider(QSlider& slider, int minimum, int maximum, int intervals, int position, int lineSize, int pageSize);

// Snaps the slider first when snap is asked for and fineTune is off, then
// writes its position into text: Decimal as position / divisor, 4 characters
// wide with trailing zeros (575 / 1000 is ".575", 190 / 100 is "1.90");
// Integer and Digits as the plain integer.
void SliderToText(QSlider& slider, QString& text, int divisor, EditForm form, bool snap, bool fineTune);

// Moves the slider to the nearest multiple of its line size; halfway goes up.
void SnapSlider(QSlider& slider);

}  // namespace zelk
