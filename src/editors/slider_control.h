// The slider of the slider editors: horizontal, ticks on both sides, and a
// `released` signal on every mouse release, whether the user dragged the
// handle or clicked in the groove (QSlider's own sliderReleased covers only
// the handle). Keyboard moves send nothing.
#pragma once

#include <QSlider>

namespace zelk {

class SliderControl : public QSlider {
    Q_OBJECT

public:
    explicit SliderControl(QWidget* parent = nullptr);

signals:
    void released();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zelk
