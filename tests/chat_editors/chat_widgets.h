// Giving the chat editors' controls the focus events that a user's clicks
// would send, and the controls found by id.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QString>
#include <QWidget>
#include <ostream>

#include "support/find_control.h"

QT_BEGIN_NAMESPACE
// Failure messages show QStrings as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace zelk::test {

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
