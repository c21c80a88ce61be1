// Finding the chat editors' controls by id and giving them the focus events
// that a user's clicks would send.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QString>
#include <QWidget>
#include <ostream>

QT_BEGIN_NAMESPACE
// Failure messages show QStrings as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace zelk::test {

template <typename Control>
Control* FindControl(QWidget& dialog, int id) {
    auto* control = dialog.findChild<Control*>(QString::number(id));
    EXPECT_NE(control, nullptr) << "no control " << id;
    return control;
}

// The focus moves into the control, or away from it (a click elsewhere).
inline void SendFocusIn(QWidget* control) {
    QFocusEvent event(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(control, &event);
}

inline void SendFocusOut(QWidget* control) {
    QFocusEvent event(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(control, &event);
}

}  // namespace zelk::test
