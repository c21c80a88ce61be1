// What the bot was when it was last saved, loaded or read, and the project
// file it belongs to: the window title tells from it whether the bot has
// changes, and the commands that would drop them ask first.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "core/bot_record.h"

namespace zelk {

class SavedBot {
public:
    SavedBot();

    // The bot as it now is, belonging to projectPath (empty: no project file).
    void Remember(const BotRecord& bot, const std::string& projectPath);
    // The bot as it now is, still belonging to the same project file.
    void Remember(const BotRecord& bot) { Remember(bot, m_projectPath); }

    bool Differs(const BotRecord& bot) const;
    const std::string& ProjectPath() const { return m_projectPath; }

    // The project file's name without its folder, readable ("zoë.zlk"), or
    // "untitled".
    QString DisplayName() const;

private:
    std::unique_ptr<BotRecord> m_bot;
    std::string m_projectPath;
};

// "tom.zlk - Zelk", "tom.zlk* - Zelk" with changes.
QString MainWindowTitle(const QString& displayName, bool changed);

// "Save changes to tom.zlk?"
std::string SaveChangesQuestion(const QString& displayName);

}  // namespace zelk
