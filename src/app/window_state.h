// The editor's state between runs beside zelk.ini (whose format stays as
// it is): the main window's size and position, each dialog's last size and
// the recent bots, in zelk-state.ini in the start folder.
#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

class QWidget;

namespace zelk {

inline constexpr char kStateFileName[] = "zelk-state.ini";

class WindowState : public QObject {
    Q_OBJECT
public:
    // Watches every window of the program while it lives: a window takes
    // its remembered size (the main window also its place) when it is
    // shown, and is remembered when it is hidden.
    WindowState(const QString& path, QObject* parent = nullptr);

    QSettings& Store() { return m_store; }

    void Restore(QWidget& window);
    void Remember(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSettings m_store;
};

// The key a window is remembered under ("CSkillDlg"), or empty text for a
// window that is not the program's own (message boxes, file dialogs).
QString WindowKey(const QWidget& window);

}  // namespace zelk
