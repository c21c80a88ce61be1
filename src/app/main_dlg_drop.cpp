// Files dropped on the main window: a project file is loaded, a bot entry
// file is read as File > Read Vorn Source reads it, each after the same
// question about unsaved changes as the menu command.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "app/main_dlg.h"
#include "qt/latin1.h"

namespace zelk {
namespace {

enum class DroppedKind { None, Project, BotEntry, Package };

DroppedKind KindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "zlk") return DroppedKind::Project;
    if (suffix == "bot") return DroppedKind::BotEntry;
    if (suffix == "pk3") return DroppedKind::Package;
    return DroppedKind::None;
}

// The one local file of a drop, or empty text.
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl& url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void CMainDlg::dragEnterEvent(QDragEnterEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (!path.isEmpty() && KindOf(path) != DroppedKind::None) event->acceptProposedAction();
}

void CMainDlg::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty() || KindOf(path) == DroppedKind::None) return;
    event->acceptProposedAction();
    OpenDroppedFile(path);
}

void CMainDlg::OpenDroppedFile(const QString& path) {
    const std::string file = ToLocalPath(path);
    switch (KindOf(path)) {
        case DroppedKind::Project: LoadProjectFile(file); break;
        case DroppedKind::BotEntry: ReadSource(file); break;
        case DroppedKind::Package: OpenGameBot(file); break;
        case DroppedKind::None: return;
    }
    AfterCommand({});
}

}  // namespace zelk
