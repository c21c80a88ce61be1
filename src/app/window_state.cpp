#include "app/window_state.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace zelk {
namespace {

constexpr char kNamespace[] = "zelk::";
constexpr char kMainWindow[] = "CMainDlg";

QString SizeKey(const QString& window) { return "Windows/" + window + "/size"; }
QString GeometryKey(const QString& window) { return "Windows/" + window + "/geometry"; }

}  // namespace

QString WindowKey(const QWidget& window) {
    if (!window.isWindow() || qobject_cast<const QDialog*>(&window) == nullptr) return {};
    const QString className = QString::fromLatin1(window.metaObject()->className());
    if (!className.startsWith(QLatin1String(kNamespace))) return {};
    return className.mid(int(sizeof kNamespace) - 1);
}

WindowState::WindowState(const QString& path, QObject* parent) : QObject(parent), m_store(path, QSettings::IniFormat) {
    qApp->installEventFilter(this);
}

void WindowState::Restore(QWidget& window) {
    const QString key = WindowKey(window);
    if (key.isEmpty()) return;
    // The main window keeps its place too; a dialog opens centred over it.
    if (key == QLatin1String(kMainWindow)) {
        const QByteArray geometry = m_store.value(GeometryKey(key)).toByteArray();
        if (!geometry.isEmpty()) window.restoreGeometry(geometry);
        return;
    }
    const QSize size = m_store.value(SizeKey(key)).toSize();
    if (size.isValid()) window.resize(size);
}

void WindowState::Remember(QWidget& window) {
    const QString key = WindowKey(window);
    if (key.isEmpty()) return;
    if (key == QLatin1String(kMainWindow)) {
        m_store.setValue(GeometryKey(key), window.saveGeometry());
    } else {
        m_store.setValue(SizeKey(key), window.size());
    }
    m_store.sync();
}

bool WindowState::eventFilter(QObject* watched, QEvent* event) {
    if (watched->isWidgetType() && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && !event->spontaneous()) {
            if (event->type() == QEvent::Show) {
                Restore(*window);
            } else {
                Remember(*window);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zelk
