// File > Recent Bots: the last project files opened or saved, the newest
// first, kept in the editor's state file.
#pragma once

#include <QSettings>
#include <QStringList>

namespace zelk {

inline constexpr int kRecentFiles = 8;

class RecentFiles {
public:
    explicit RecentFiles(QSettings& store) : m_store(store) {}

    QStringList List() const;
    // Puts path first (once), keeping at most kRecentFiles.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Keep(const QStringList& paths);
    QSettings& m_store;
};

}  // namespace zelk
