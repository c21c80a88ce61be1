#include "app/help_dlg.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/editor_registry.h"
#include "app/window_state.h"
#include "core/chat_placeholders.h"
#include "core/chat_types.h"
#include "qt/control_id.h"

// The manual is linked from a static library: its resource is registered
// by hand.
static void RegisterManual() { Q_INIT_RESOURCE(manual); }

namespace zelk {
namespace {

// The windows outside the editor registry and their sections; an editor's
// section is named as its screenshot is.
struct WindowSection {
    const char* className;
    const char* section;
};

constexpr WindowSection kWindowSections[] = {
    {"CMainDlg", "main_window"},
    {"CModelDirDlg", "model_directory"},
    {"CProjectDirDlg", "zlk_directory"},
    {"CFileLocationsDlg", "file_locations"},
    {"CMainFileDlg", "main_file_location"},
    {"CModelNameDlg", "model_name"},
    {"CGeneralSettingsDlg", "general_settings"},
    {"CBotChoiceDlg", "read_source"},
    {"COpenGameBotDlg", "open_game_bot"},
    {"CTestInGameDlg", "test_in_game"},
    {"CAboutDlg", "about"},
};

QString Escaped(std::string_view text) { return QString::fromLatin1(text.data(), int(text.size())).toHtmlEscaped(); }

// One row per situation: the placeholders the game fills there.
QString PlaceholderTable() {
    QString table =
        "<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">"
        "<tr><th>Situation</th><th>Placeholders</th></tr>";
    for (const ChatType& type : ChatTypes()) {
        QStringList given;
        for (const ChatPlaceholder* placeholder : PlaceholdersGiven(type)) {
            given << "<tt>" + Escaped(placeholder->name) + "</tt> (" + Escaped(placeholder->meaning) + ")";
        }
        table += "<tr><td>" + Escaped(type.displayName) + "</td><td>" +
                 (given.isEmpty() ? QStringLiteral("none") : given.join(", ")) + "</td></tr>";
    }
    return table + "</table>";
}

}  // namespace

QString ManualHtml() {
    RegisterManual();
    QFile file(QString::fromLatin1(kManualResource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).replace("<!-- placeholders -->", PlaceholderTable());
}

CHelpDlg::CHelpDlg(QWidget* parent) : QDialog(parent), m_browser(WithId(new QTextBrowser(this), kIdBrowser)) {
    setWindowTitle("Zelk Help");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    m_browser->setOpenExternalLinks(false);
    m_browser->setAccessibleName("Zelk Help");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    m_browser->setHtml(ManualHtml());
}

void CHelpDlg::ShowSection(const QString& section) {
    m_section = section;
    if (section.isEmpty()) {
        m_browser->moveCursor(QTextCursor::Start);
        m_browser->ensureCursorVisible();
    } else {
        m_browser->scrollToAnchor(section);
    }
}

QString CHelpDlg::CurrentSection() const { return m_section; }

QString HelpSectionOf(const QWidget& window) {
    const QString key = WindowKey(window);
    if (key.isEmpty()) return {};
    for (const EditorDialog& editor : EditorDialogs()) {
        if (key == QLatin1String(editor.className)) return QString::fromLatin1(editor.screenshot);
    }
    for (const WindowSection& row : kWindowSections) {
        if (key == QLatin1String(row.className)) return QString::fromLatin1(row.section);
    }
    return {};
}

HelpKey::HelpKey(ShowHelp showHelp, QObject* parent) : QObject(parent), m_showHelp(std::move(showHelp)) {
    qApp->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const QString section = HelpSectionOf(*window);
    if (section.isEmpty() || WindowKey(*window) == QLatin1String("CMainDlg")) return false;
    m_showHelp(*window, section);
    return true;
}

}  // namespace zelk
