// The hint under the bot's name while it holds a blank: the game's menu adds
// a bot with `addbot NAME` without quotes, so such a bot can only be added
// from the console, with quotes.
#pragma once

#include <QLabel>

class QLineEdit;

namespace zelk {

class CNameBlankHint : public QLabel {
    Q_OBJECT

public:
    static constexpr int kIdNameBlankHint = 1019;

    // Follows the name box's text from now on.
    CNameBlankHint(QLineEdit& nameBox, QWidget* parent);

private:
    void Follow(const QString& name);
};

}  // namespace zelk
