// Every control keeps its numeric id as its objectName, so that code and
// tests find it with findChild<...>("1002").
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <type_traits>

namespace zelk {

inline QString IdName(int id) { return QString::number(id); }

template <typename T>
T* WithId(T* object, int id) {
    object->setObjectName(IdName(id));
    return object;
}

// The control with this id in the window of `parent`: controls of the
// dialogs a window owns (windows of their own) are not looked at, so two
// dialogs may use the same id. Actions are looked for anywhere below.
template <typename T>
T* FindById(const QObject& parent, int id) {
    if constexpr (std::is_base_of_v<QWidget, T>) {
        const QWidget* window = qobject_cast<const QWidget*>(&parent);
        for (T* child : parent.findChildren<T*>(IdName(id))) {
            if (!window || child->window() == window->window()) return child;
        }
        return nullptr;
    } else {
        return parent.findChild<T*>(IdName(id));
    }
}

}  // namespace zelk
