// The main window's controls and menu.
#include <QAction>
#include <QKeySequence>
#include <QUndoStack>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "app/about_dlg.h"
#include "app/app_artwork.h"
#include "app/editor_registry.h"
#include "app/main_dlg.h"
#include "app/name_blank_hint.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/field_limits.h"
#include "qt/keyboard_order.h"

namespace zelk {

namespace {

// Both rows hold the same tabs: what a screen reader says of a tab (and of the
// row, which it calls by its current tab) tells which editors the row serves.
QTabBar* MakeSkillTabs(int id, const QString& editors, QWidget* parent) {
    auto* tabs = WithId(new QTabBar(parent), id);
    tabs->setAccessibleDescription(QStringLiteral("Skill level of the %1").arg(editors));
    tabs->setExpanding(false);
    // Hidden tabs keep their place, so both button frames stay level.
    QSizePolicy policy = tabs->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    tabs->setSizePolicy(policy);
    for (const char* text : {"Skill 1", "Skill 4", "Skill 5"}) {
        int tab = tabs->addTab(text);
        tabs->setAccessibleTabName(tab, QStringLiteral("%1, %2").arg(QLatin1String(text), editors));
    }
    return tabs;
}

// A row of tabs over a framed column of buttons, like a tab control that
// frames its buttons; the tabs may be hidden while the buttons stay.
QWidget* TabbedButtons(QTabBar* tabs, const std::vector<QPushButton*>& buttons, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* frame = new QFrame(box);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(8);
    for (QPushButton* button : buttons) column->addWidget(button);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs, 0, Qt::AlignLeft);
    layout->addWidget(frame);
    return box;
}

}  // namespace

void CMainDlg::BuildControls() {
    m_tabSkill = MakeSkillTabs(kIdSkillTabs, "characteristic editors", this);
    m_tabWeightSkill = MakeSkillTabs(kIdWeightSkillTabs, "weight and chat editors", this);
    auto* logo = new QLabel(this);
    logo->setPixmap(LogoPixmap(devicePixelRatioF()));
    logo->setAccessibleName("Zelk");

    auto* mainInfo = MakeButton(kIdMainInfoFile, "&Main info file name (name_c.c)", this);
    // Room for the whole text: some styles' size hint leaves the last letter out.
    mainInfo->setMinimumWidth(mainInfo->fontMetrics().horizontalAdvance("Main info file name (name_c.c)") + 24);
    connect(mainInfo, &QPushButton::clicked, this, &CMainDlg::OnMainInfoFile);

    auto* identity = new QFormLayout;
    identity->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto addRow = [&](int labelId, const QString& text, QWidget* field) {
        auto* label = WithId(new QLabel(text, this), labelId);
        label->setBuddy(field);
        identity->addRow(label, field);
    };
    addRow(kIdNameLabel, "Bot &Name:", m_editName);
    identity->addRow(QString(), new CNameBlankHint(*m_editName, this));
    addRow(kIdFunNameLabel, "&Fun Name:", m_editFunName);
    addRow(kIdGenderLabel, "Bot &Gender:", m_listGender);
    LimitToField(*m_editName, m_bot.name);
    LimitToField(*m_editFunName, m_bot.funname);
    m_listGender->addItems({"Male", "Female", "It"});
    for (QWidget* field : {static_cast<QWidget*>(m_editName), static_cast<QWidget*>(m_editFunName),
                           static_cast<QWidget*>(m_listGender)}) {
        field->setMinimumWidth(150);
    }

    std::vector<QPushButton*> weightButtons, skillButtons;
    for (const EditorDialog& editor : EditorDialogs()) {
        if (editor.button == nullptr) continue;
        const EditorButton& row = *editor.button;
        auto* button = MakeButton(row.buttonId, row.text, this);
        button->setMinimumWidth(170);
        connect(button, &QPushButton::clicked, this, [this, id = row.buttonId] { OnEditorButton(id); });
        m_editorButtons[row.buttonId] = button;
        (editor.FollowsWeightSkill() ? weightButtons : skillButtons).push_back(button);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(logo, 0, Qt::AlignLeft);
    left->addStretch(1);
    left->addWidget(mainInfo);

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(24);
    top->addLayout(identity);

    auto* editors = new QHBoxLayout;
    editors->setSpacing(18);
    editors->addWidget(TabbedButtons(m_tabWeightSkill, weightButtons, this));
    editors->addWidget(TabbedButtons(m_tabSkill, skillButtons, this));

    // Enter in a box, the gender list or the tabs does nothing: this hidden
    // default button catches it and has no action.
    auto* enterCatcher = WithId(new QPushButton(this), kIdEnterCatcher);
    enterCatcher->setDefault(true);
    enterCatcher->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(m_menuBar);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(editors);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(kCreditLine, this), 0, Qt::AlignLeft);
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setAccessibleName("Status");
    layout->addWidget(m_statusBar);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes as the window's controls are listed, not as the columns stand:
    // the bot's identity, the main file button, then each row of tabs with the
    // buttons it frames, the characteristic editors' first.
    std::vector<QWidget*> order{m_editName, m_editFunName, m_listGender, mainInfo, m_tabSkill};
    order.insert(order.end(), skillButtons.begin(), skillButtons.end());
    order.push_back(m_tabWeightSkill);
    order.insert(order.end(), weightButtons.begin(), weightButtons.end());
    ChainTabOrder(order);
}

// The order of Tab is fixed when the window is built.
void CMainDlg::PrepareKeyboard() { FocusFirstControl(*this); }

// The history goes first and quietly: its stack tells that it was cleared.
CMainDlg::~CMainDlg() {
    disconnect(&m_history->Stack(), nullptr, this, nullptr);
    delete m_history;
}

QAction* CMainDlg::AddCommand(QMenu& menu, int id, const QString& text, void (CMainDlg::*command)(),
                              const QKeySequence& shortcut) {
    QAction* action = WithId(menu.addAction(text), id);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void CMainDlg::BuildMenu() {
    QMenu* file = m_menuBar->addMenu("&File");
    AddCommand(*file, kCmdSaveBot, "&Save Bot", &CMainDlg::OnSaveBot, QKeySequence::Save);
    AddCommand(*file, kCmdSaveBotAs, "Save Bot &As...", &CMainDlg::OnSaveBotAs, QKeySequence("Ctrl+Shift+S"));
    AddCommand(*file, kCmdLoadBot, "&Load Bot", &CMainDlg::OnLoadBot, QKeySequence::Open);
    AddCommand(*file, kCmdNewBot, "&New Bot", &CMainDlg::OnNewBot, QKeySequence::New);
    m_recentMenu = WithId(file->addMenu("Recent &Bots"), kMenuRecentBots);
    m_recentMenu->setEnabled(false);
    file->addSeparator();
    AddCommand(*file, kCmdCreateSource, "&Create Vorn source", &CMainDlg::OnCreateSource, QKeySequence("Ctrl+G"));
    AddCommand(*file, kCmdReadSource, "&Read Vorn Source", &CMainDlg::OnReadSource);
    AddCommand(*file, kCmdOpenGameBot, "Open &Game Bot...", &CMainDlg::OnOpenGameBot);
    AddCommand(*file, kCmdExportPackage, "&Export Package...", &CMainDlg::OnExportPackage, QKeySequence("Ctrl+E"));
    file->addSeparator();
    AddCommand(*file, kCmdExit, "E&xit", &CMainDlg::OnExitCommand, QKeySequence("Ctrl+Q"));

    BuildEditMenu();

    QMenu* settings = m_menuBar->addMenu("&Settings");
    AddCommand(*settings, kCmdModelDir, "Base &Model Dir", &CMainDlg::OnModelDir);
    AddCommand(*settings, kCmdZelkDir, ".zlk &Dir", &CMainDlg::OnZelkDir);
    AddCommand(*settings, kCmdGeneralSettings, "&General Settings", &CMainDlg::OnGeneralSettings);
    AddCommand(*settings, kCmdFileLocations, "&File Locations", &CMainDlg::OnFileLocations);
    AddCommand(*settings, kCmdModelName, "Model &Name", &CMainDlg::OnModelName);
    AddCommand(*settings, kCmdMakeDefaultBot, "Make Default &Bot", &CMainDlg::OnMakeDefaultBot);

    QMenu* tools = m_menuBar->addMenu("&Tools");
    AddCommand(*tools, kCmdTestInGame, "Test in &Game...", &CMainDlg::OnTestInGame);

    QMenu* help = m_menuBar->addMenu("&Help");
    AddCommand(*help, kCmdHelp, "Zelk &Help", &CMainDlg::OnHelp, QKeySequence(Qt::Key_F1));
    AddCommand(*help, kCmdAbout, "&About", &CMainDlg::OnAbout);
}

// Undo and Redo name the step they take back or make again ("Undo Skill
// Variables").
void CMainDlg::BuildEditMenu() {
    QMenu* edit = WithId(m_menuBar->addMenu("&Edit"), kMenuEdit);
    QUndoStack& stack = m_history->Stack();
    QAction* undo = WithId(stack.createUndoAction(this, "&Undo"), kCmdUndo);
    undo->setShortcut(QKeySequence("Ctrl+Z"));
    QAction* redo = WithId(stack.createRedoAction(this, "&Redo"), kCmdRedo);
    redo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    connect(undo, &QAction::triggered, this,
            [this] { m_statusBar->showMessage("Undone: " + m_history->Stack().redoText()); });
    connect(redo, &QAction::triggered, this,
            [this] { m_statusBar->showMessage("Redone: " + m_history->Stack().undoText()); });
    edit->addAction(undo);
    edit->addAction(redo);
}

}  // namespace zelk
