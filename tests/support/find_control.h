// Finding a control of a dialog or window by its id, as the tests' user
// would: only controls of that window itself, not of the dialogs it owns.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "qt/control_id.h"

namespace zelk::test {

// The control, or nullptr after the test has been failed.
template <typename T>
T* FindControl(const QObject& window, int id) {
    T* control = FindById<T>(window, id);
    if (control == nullptr) ADD_FAILURE() << "no control " << id;
    return control;
}

// The control; a missing one fails the test and ends the run, as nothing
// after it could be checked.
template <typename T>
T& Control(const QObject& window, int id) {
    T* control = FindControl<T>(window, id);
    if (control == nullptr) std::abort();
    return *control;
}

}  // namespace zelk::test
