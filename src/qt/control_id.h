// Every control keeps its numeric id as its objectName, so that code and
// tests find it with findChild<...>("1002").
#pragma once

#include <QObject>
#include <QString>

namespace zelk {

inline QString IdName(int id) { return QString::number(id); }

template <typename T>
T* WithId(T* object, int id) {
    object->setObjectName(IdName(id));
    return object;
}

template <typename T>
T* FindById(const QObject& parent, int id) {
    return parent.findChild<T*>(IdName(id));
}

}  // namespace zelk
