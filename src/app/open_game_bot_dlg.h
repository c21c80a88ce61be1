// File > Open Game Bot...: the bots a game's folder offers, as the game
// sees its loose files and packages, in a list filtered by typing (name,
// fun name, model, where it comes from). The folder is the General
// Settings base folder's, or one the user picks.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "package/game_bots.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace zelk {

class ModalRunner;
class Prompter;

class COpenGameBotDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdFolder = 1121;
    static constexpr int kIdChooseFolder = 1122;
    static constexpr int kIdFilter = 1123;
    static constexpr int kIdBots = 1124;
    static constexpr int kIdStatus = 1125;

    explicit COpenGameBotDlg(Prompter& prompter, QWidget* parent = nullptr);
    ~COpenGameBotDlg() override;

    // Lists the bots of the folder (a game's base folder) or of one package;
    // false when it cannot be read, which the dialog then says.
    bool SetFolder(const std::string& folder);
    // The bot picked among those shown, or nothing.
    std::optional<std::string> Chosen() const;

    const GameFolderView* View() const { return m_view.get(); }
    const GameBots& Bots() const { return m_bots; }

private:
    void OnChooseFolder();
    void ApplyFilter();
    void UpdateOpenButton();

    Prompter& m_prompter;
    QLabel* m_folder;
    QLineEdit* m_filter;
    QTreeWidget* m_list;
    QLabel* m_status;
    QPushButton* m_open;
    std::unique_ptr<GameFolderView> m_view;
    GameBots m_bots;
};

// The command: asks through the dialog (listing source, a game's folder or
// one package, or else the General Settings base folder), then reads the bot picked as Read
// source does and shows the same report. onReplaced (the main window's
// identity refresh) runs before the report when the bot was replaced.
// Returns true when it was.
bool OpenGameBotCommand(BotRecord& bot, const AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                        QWidget* parent, const std::function<void()>& onReplaced, const std::string& source = {});

}  // namespace zelk
