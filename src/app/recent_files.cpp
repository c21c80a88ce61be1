#include "app/recent_files.h"

namespace zelk {
namespace {

constexpr char kKey[] = "RecentBots/files";

}  // namespace

QStringList RecentFiles::List() const {
    QStringList paths = m_store.value(kKey).toStringList();
    paths.removeAll(QString());
    return paths.mid(0, kRecentFiles);
}

void RecentFiles::Add(const QString& path) {
    QStringList paths = List();
    paths.removeAll(path);
    paths.prepend(path);
    Keep(paths.mid(0, kRecentFiles));
}

void RecentFiles::Remove(const QString& path) {
    QStringList paths = List();
    paths.removeAll(path);
    Keep(paths);
}

void RecentFiles::Keep(const QStringList& paths) {
    m_store.setValue(kKey, paths);
    m_store.sync();
}

}  // namespace zelk
