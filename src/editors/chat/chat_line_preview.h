// Under a chat response: the line as the players will see it, with sample
// names, updated as the user types. A line the game changes on its way (a
// placeholder it does not fill as meant, the command path's changes) is
// marked, with the reasons in the tooltip.
#pragma once

#include <QLabel>
#include <QString>

class QLineEdit;

namespace zelk {

class CChatLinePreview : public QLabel {
    Q_OBJECT

public:
    // The previews of Response 1 to Response 10 have the ids 1300 to 1309.
    static constexpr int kIdFirstPreview = 1300;

    // Follows the response box, and the situation named (by its display
    // name) in the title box, from now on.
    CChatLinePreview(QLineEdit& responseBox, QLineEdit& titleBox, int id, QWidget* parent);

    // True while the players would see the line differently from how it is typed.
    bool IsChanged() const { return m_bChanged; }

private:
    void Refresh();

    const QLineEdit& m_responseBox;
    const QLineEdit& m_titleBox;
    bool m_bChanged = false;
};

}  // namespace zelk
