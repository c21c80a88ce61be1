// Picking one bot of a bot entry file that lists several (the game's
// scripts/bots.txt, or a .bot file of a bot pack): a list of their names.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace zelk {

class ModalRunner;

class CBotChoiceDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdNames = 1101;

    explicit CBotChoiceDlg(const std::vector<std::string>& names, QWidget* parent = nullptr);

    // The name picked, or nothing when none is selected.
    std::optional<std::string> Chosen() const;

private:
    QListWidget* m_names;
    std::vector<std::string> m_entries;
};

// Runs the dialog; the name picked, or nothing when cancelled.
std::optional<std::string> ChooseBotEntry(ModalRunner& runner, const std::vector<std::string>& names,
                                          QWidget* parent = nullptr);

}  // namespace zelk
