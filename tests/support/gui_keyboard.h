// What the keyboard and screen-reader tests look at: the tab chain of a
// window as control ids, and the names that assistive tools read.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace zelk::test {

// The ids (object names) of the controls Tab visits, from the first on.
QStringList TabChainIds(const QWidget& window);

// The name a screen reader says for the control; for a drop-down list, which
// Qt names by its current item, the text of the label that labels it.
QString AccessibleName(QWidget& control);

// Every control the user can reach (shown, taking the focus by Tab or click)
// has a name, and no two controls of the same kind share one; failures name
// the controls.
void ExpectEveryControlNamed(const QWidget& window);

}  // namespace zelk::test
