#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "all_dialogs.h"
#include "editor_fixture.h"
#include "editors/slider_control.h"
#include "editors/slider_helpers.h"

namespace zelk::test {
namespace {

TEST(SetupSlider, SetsRangeTicksStepsAndClampsThePosition) {
    QSlider slider;
    // The fourth argument counts tick intervals rather than giving their size: 360 over 12 gives
    // 30. Position 400 lies beyond the range and ends at 360. The second call shows that a slider
    // can be set up again, with 1000 over 10 giving 100.
    SetupSlider(slider, 0, 360, 12, 400, 10, 30);
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 360);
    EXPECT_EQ(slider.tickInterval(), 30);
    EXPECT_EQ(slider.singleStep(), 10);
    EXPECT_EQ(slider.pageStep(), 30);
    EXPECT_EQ(slider.value(), 360);
    SetupSlider(slider, 0, 1000, 10, -5, 10, 50);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(slider.tickInterval(), 100);
}

TEST(SnapSlider, GoesToTheNearestMultipleOfTheLineSizeHalfwayUp) {
    struct Case {
        int lineSize, maximum, position, expected;
    } cases[] = {{10, 1000, 574, 570}, {10, 1000, 575, 580}, {10, 1000, 996, 1000},  {10, 1000, 5, 10},
                 {10, 1000, 4, 0},     {5, 500, 247, 245},   {5, 500, 248, 250},     {5, 500, 2, 0},
                 {5, 500, 3, 5},       {50, 4000, 425, 450}, {50, 4000, 3990, 4000}, {10, 995, 996, 995}};
    for (const Case& c : cases) {
        QSlider slider;
        SetupSlider(slider, 0, c.maximum, 10, c.position, c.lineSize, 50);
        SnapSlider(slider);
        EXPECT_EQ(slider.value(), c.expected) << c.position << " by " << c.lineSize;
    }
}

TEST(SliderToText, WritesDecimalsFourWideAndIntegersPlain) {
    struct Case {
        int position, divisor;
        EditForm form;
        const char* text;
    } cases[] = {{0, 1000, EditForm::Decimal, "0.00"},    {5, 1000, EditForm::Decimal, ".005"},
                 {570, 1000, EditForm::Decimal, ".570"},  {575, 1000, EditForm::Decimal, ".575"},
                 {1000, 1000, EditForm::Decimal, "1.00"}, {175, 100, EditForm::Decimal, "1.75"},
                 {190, 100, EditForm::Decimal, "1.90"},   {500, 100, EditForm::Decimal, "5.00"},
                 {29, 100, EditForm::Decimal, ".290"},    {360, 1, EditForm::Integer, "360"},
                 {4000, 1, EditForm::Digits, "4000"}};
    for (const Case& c : cases) {
        QSlider slider;
        SetupSlider(slider, 0, 5000, 10, c.position, 7, 50);
        QString text;
        SliderToText(slider, text, c.divisor, c.form, false, false);
        EXPECT_EQ(text.toStdString(), c.text) << c.position << " / " << c.divisor;
        EXPECT_EQ(slider.value(), c.position) << "no snapping unless asked";
    }
}

// Only one of the four combinations, snap on and FineTune off, may move 574 to 570. The text is
// written after the snap, so it must agree with the slider.
TEST(SliderToText, SnapsOnlyWhenAskedAndFineTuneIsOff) {
    for (bool fineTune : {false, true}) {
        for (bool snap : {false, true}) {
            QSlider slider;
            SetupSlider(slider, 0, 1000, 10, 574, 10, 50);
            QString text;
            SliderToText(slider, text, 1000, EditForm::Decimal, snap, fineTune);
            bool snapped = snap && !fineTune;
            EXPECT_EQ(slider.value(), snapped ? 570 : 574);
            EXPECT_EQ(text, snapped ? ".570" : ".574");
        }
    }
}

// Whatever position a slider of any dialog stands at, its text stores that
// same position again, so that OK after OK never changes a value.
TEST_F(EditorTest, EveryPositionOfEverySliderReadsBackToItself) {
    for (const DialogMaker& maker : AllSliderDialogs()) {
        auto dialog = maker.make(bot, settings, runner, prompter);
        for (const SliderBinding& row : dialog->Rows()) {
            QSlider slider;
            for (int position = row.minimum; position <= row.maximum; ++position) {
                SetupSlider(slider, row.minimum, row.maximum, row.tickIntervals, position, row.lineSize, row.pageSize);
                QString text;
                SliderToText(slider, text, ScaleOf(row), row.form, false, false);
                ASSERT_EQ(TextToScaled(text.toLatin1().constData(), ScaleOf(row)), position)
                    << maker.name << ' ' << Field(row.field).name << " shows " << text.toStdString();
            }
        }
    }
}

TEST(SliderControl, ReportsEveryMouseReleaseButNoKeyboardMove) {
    SliderControl slider;
    slider.resize(300, 30);
    SetupSlider(slider, 0, 1000, 10, 0, 10, 50);
    QSignalSpy released(&slider, &SliderControl::released);

    // A click in the groove beside the handle: the slider pages, then reports.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(290, 15));
    // How far a press in the groove moves the handle depends on the widget style, so the test asks
    // only that it moved and keeps the value for the later comparison.
    int afterPress = slider.value();
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(290, 15));
    EXPECT_GT(afterPress, 0);
    EXPECT_EQ(released.count(), 1);

    // Both keys raise the value, yet the count must stay at 1.
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    EXPECT_GT(slider.value(), afterPress);
    EXPECT_EQ(released.count(), 1);
}

}  // namespace
}  // namespace zelk::test
