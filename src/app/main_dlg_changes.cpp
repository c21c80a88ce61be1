// The main window and unsaved changes: the title tells whether the bot
// differs from what was last saved, loaded or read, and the commands that
// would drop such changes ask first.
#include "app/main_dlg.h"
#include "core/bot_commands.h"

namespace zelk {

void CMainDlg::UpdateTitle() {
    setWindowTitle(MainWindowTitle(m_savedBot.DisplayName(), m_savedBot.Differs(m_bot)));
}

bool CMainDlg::MayDropChanges() {
    if (!m_savedBot.Differs(m_bot)) return true;
    switch (m_prompter.AskSaveChanges(SaveChangesQuestion(m_savedBot.DisplayName()), {})) {
        case SaveChangesAnswer::Save: {
            // A cancelled or failed save keeps the bot and the window.
            std::string path;
            if (!SaveBot(m_bot, m_settings, m_prompter, &path)) return false;
            m_savedBot.Remember(m_bot, path);
            UpdateTitle();
            return true;
        }
        case SaveChangesAnswer::Discard: return true;
        case SaveChangesAnswer::Cancel: break;
    }
    return false;
}

}  // namespace zelk
