// What the slider-editor tests share: the default bot and settings, the
// scripted runner and prompter, and the user's moves on a dialog's widgets.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <string_view>

#include "core/app_settings.h"
#include "core/bot_defaults.h"
#include "core/bot_record.h"
#include "editors/slider_dlg.h"
#include "qt/dialog_parts.h"
#include "support/find_control.h"
#include "support/gui_scripted_runner.h"
#include "support/scripted_prompter.h"

namespace zelk::test {

class EditorTest : public testing::Test {
protected:
    void SetUp() override {
        SetBotDefaults(bot);
        SetSettingsDefaults(settings);
    }

    BotRecord bot{};
    AppSettings settings{};
    ScriptedModalRunner runner;
    ScriptedPrompter prompter;
};

inline const SliderBinding& Row(const CSliderDlg& dialog, std::string_view field) {
    const SliderBinding* row = FindRow(dialog.Rows(), field);
    if (row == nullptr) {
        ADD_FAILURE() << "no row for " << field;
        std::abort();
    }
    return *row;
}

inline QLineEdit& Edit(const CSliderDlg& dialog, std::string_view field) {
    return Control<QLineEdit>(dialog, Row(dialog, field).editId);
}

inline QSlider& Slider(const CSliderDlg& dialog, std::string_view field) {
    return Control<QSlider>(dialog, Row(dialog, field).sliderId);
}

// The user types over the box's text.
inline void Type(const CSliderDlg& dialog, std::string_view field, const char* text) {
    Edit(dialog, field).setText(QString::fromLatin1(text));
}

inline QString Text(const CSliderDlg& dialog, std::string_view field) { return Edit(dialog, field).text(); }

// The mouse lets go of a slider after it stood at `position` (a drag).
inline void ReleaseAt(const CSliderDlg& dialog, std::string_view field, int position) {
    QSlider& slider = Slider(dialog, field);
    slider.setValue(position);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&slider, &release);
}

// The user accepts a level in the level list (0, 1, 2).
inline void PickLevel(QDialog& dialog, int index) {
    auto& list = Control<QComboBox>(dialog, kIdLevelList);
    list.setCurrentIndex(index);
    emit list.activated(index);
}

inline void Click(QDialog& dialog, int id) { Control<QPushButton>(dialog, id).click(); }

}  // namespace zelk::test
