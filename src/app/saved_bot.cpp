#include "app/saved_bot.h"

#include <QFileInfo>
#include <cstring>

#include "qt/latin1.h"

namespace zelk {

SavedBot::SavedBot() : m_bot(std::make_unique<BotRecord>()) {}

void SavedBot::Remember(const BotRecord& bot, const std::string& projectPath) {
    *m_bot = bot;
    m_projectPath = projectPath;
}

bool SavedBot::Differs(const BotRecord& bot) const { return std::memcmp(m_bot.get(), &bot, sizeof bot) != 0; }

QString SavedBot::DisplayName() const {
    if (m_projectPath.empty()) return QStringLiteral("untitled");
    return QFileInfo(FromLocalPath(m_projectPath)).fileName();
}

QString MainWindowTitle(const QString& displayName, bool changed) {
    return displayName + (changed ? QStringLiteral("*") : QString()) + QStringLiteral(" - Zelk");
}

std::string SaveChangesQuestion(const QString& displayName) {
    // A name beyond Latin-1 cannot travel as record text: its characters
    // become '?' only in this question, never in a file.
    return ToLatin1(QStringLiteral("Save changes to ") + displayName + QStringLiteral("?"));
}

}  // namespace zelk
