// Help > Zelk Help: the manual shipped with the program, in a window of its
// own beside the editor. F1 opens it: in the main window at its start, in a
// dialog at that dialog's section.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>

class QTextBrowser;

namespace zelk {

// The manual, a page of the program's resources.
inline constexpr char kManualResource[] = ":/zelk/help/manual.html";

// The manual's text, with the table of placeholders per situation made from
// the program's own table.
QString ManualHtml();

class CHelpDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdBrowser = 1292;

    explicit CHelpDlg(QWidget* parent = nullptr);

    // Shows the manual at the section of this name (empty: its start).
    void ShowSection(const QString& section);
    QString CurrentSection() const;
    QSize sizeHint() const override { return {640, 560}; }

private:
    QTextBrowser* m_browser;
    QString m_section;
};

// The manual's section of a dialog of the program ("skill_settings"), or
// empty text for a window the manual has no section for.
QString HelpSectionOf(const QWidget& window);

// F1 in a dialog of the program: runs showHelp with the dialog and its
// section. The main window reaches help through its menu's shortcut.
class HelpKey : public QObject {
    Q_OBJECT
public:
    using ShowHelp = std::function<void(QWidget& dialog, const QString& section)>;
    HelpKey(ShowHelp showHelp, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShowHelp m_showHelp;
};

}  // namespace zelk
