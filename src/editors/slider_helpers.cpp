#include "editors/slider_helpers.h"

#include <QSlider>
#include <algorithm>
#include <cstdint>

#include "core/numbers.h"

namespace zelk {

void SetupSlider(QSlider& slider, int minimum, int maximum, int intervals, int position, int lineSize, int pageSize) {
    slider.setRange(minimum, maximum);
    slider.setValue(position);
    slider.setTickInterval(intervals > 0 ? (maximum - minimum) / intervals : 0);
    slider.setSingleStep(lineSize);
    slider.setPageStep(pageSize);
}

void SliderToText(QSlider& slider, QString& text, int divisor, EditForm form, bool snap, bool fineTune) {
    if (snap && !fineTune) SnapSlider(slider);
    int position = slider.value();
    // Room for a minus sign, ten digits, the point and the terminator.
    char buffer[32];
    if (form == EditForm::Decimal && divisor != 0) {
        DoubleToText(static_cast<double>(position) / divisor, buffer, 4, true);
    } else {
        IntToText(position, buffer);
    }
    text = QString::fromLatin1(buffer);
}

void SnapSlider(QSlider& slider) {
    int step = slider.singleStep();
    if (step <= 0) return;
    // In 64 bits so that a position near the integer limits cannot overflow;
    // the slider clamps the result into its range.
    std::int64_t position = slider.value();
    std::int64_t lower = position - position % step;
    std::int64_t upper = lower + step;
    std::int64_t snapped = position - lower < upper - position ? lower : upper;
    slider.setValue(static_cast<int>(std::clamp<std::int64_t>(snapped, slider.minimum(), slider.maximum())));
}

}  // namespace zelk
