// A slider and its box agree whatever moved them, and OK stores what they
// agree on.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "all_dialogs.h"
#include "editor_fixture.h"
#include "editors/slider_helpers.h"

namespace zelk::test {
namespace {

// The user's ways of moving a slider; each leaves it at `position`.
struct MoveCase {
    const char* how;
    std::function<void(QSlider&)> move;
    int position;  // from Attack Skill's default of 250 (line 10, page 50)
};

void Keys(QSlider& slider, std::initializer_list<Qt::Key> keys) {
    for (Qt::Key key : keys) QTest::keyClick(&slider, key);
}

void WheelUp(QSlider& slider) {
    const QPointF at(slider.width() / 2.0, slider.height() / 2.0);
    QWheelEvent wheel(at, slider.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&slider, &wheel);
}

void ScreenReaderSets(QSlider& slider, int value) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&slider);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    accessible->valueInterface()->setCurrentValue(value);
}

const MoveCase kMoves[] = {
    {"arrow keys and Page Up",
     [](QSlider& s) {
         Keys(s, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_PageUp});
     },
     350},
    {"End key", [](QSlider& s) { Keys(s, {Qt::Key_End}); }, 1000},
    {"wheel", [](QSlider& s) { WheelUp(s); }, 280},  // three lines a notch
    {"screen reader", [](QSlider& s) { ScreenReaderSets(s, 730); }, 730},
};

TEST_F(EditorTest, WhateverMovesTheSliderTheBoxFollowsAndOkStoresIt) {
    for (const MoveCase& c : kMoves) {
        SetUp();
        auto dialog = MakeDialog("CSkillDlg", bot, settings, runner, prompter);
        runner.scripts.push_back([&](QDialog& d) {
            QSlider& slider = Slider(*dialog, "attack_skill");
            ASSERT_EQ(slider.value(), 250);
            c.move(slider);
            EXPECT_EQ(slider.value(), c.position) << c.how;
            QString expected;
            SliderToText(slider, expected, 1000, EditForm::Decimal, false, true);
            EXPECT_EQ(Text(*dialog, "attack_skill"), expected) << c.how;
            PressOk(d);
        });
        ASSERT_EQ(runner.Run(*dialog), QDialog::Accepted);
        EXPECT_EQ(bot.skills[0].attack_skill, c.position) << c.how;
    }
}

// The user types over the box's text, key by key.
void TypeKeys(QLineEdit& edit, const char* text) {
    edit.selectAll();
    QTest::keyClicks(&edit, QString::fromLatin1(text));
}

TEST_F(EditorTest, TypingMovesTheSliderToTheValueOrTheNearerEndOfItsRange) {
    struct TypedCase {
        const char* dialog;
        const char* field;
        const char* text;
        int slider;  // where the slider stands after the typing
    };
    const TypedCase cases[] = {
        {"CSkillDlg", "attack_skill", "0.6", 600},       {"CSkillDlg", "attack_skill", ".575", 575},
        {"CSkillDlg", "attack_skill", "2.5", 1000},  // beyond the range: the end; the box keeps 2.5
        {"CSkillDlg", "reactiontime", "1.9", 190},       {"CSkillDlg", "view_maxchange", "45", 45},
        {"CWeaponWeightsDlg", "ww_shotgun", "750", 500}, {"CItemWeightsDlg", "flag_weight", "35", 35},
        {"CSkillDlg", "attack_skill", "abc", 250},  // no value yet: the slider waits
    };
    for (const TypedCase& c : cases) {
        SetUp();
        auto dialog = MakeDialog(c.dialog, bot, settings, runner, prompter);
        runner.scripts.push_back([&](QDialog&) {
            TypeKeys(Edit(*dialog, c.field), c.text);
            EXPECT_EQ(Slider(*dialog, c.field).value(), c.slider) << c.field << " " << c.text;
            EXPECT_EQ(Text(*dialog, c.field), QString::fromLatin1(c.text)) << "the box keeps what was typed";
        });
        runner.Run(*dialog);
    }
}

}  // namespace
}  // namespace zelk::test
