#include "app/open_game_bot_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/field_text.h"
#include "platform/prompter.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/latin1.h"
#include "qt/modal_runner.h"
#include "read/read_source_command.h"

namespace zelk {
namespace {

enum Column { kName, kFunName, kModel, kFrom, kColumns };

}  // namespace

COpenGameBotDlg::COpenGameBotDlg(Prompter& prompter, QWidget* parent)
    : QDialog(parent),
      m_prompter(prompter),
      m_folder(new QLabel(this)),
      m_filter(new QLineEdit(this)),
      m_list(new QTreeWidget(this)),
      m_status(new QLabel(this)) {
    SetUpDialogWindow(*this, "Open Game Bot");
    WithId(m_folder, kIdFolder);
    WithId(m_filter, kIdFilter);
    WithId(m_list, kIdBots);
    WithId(m_status, kIdStatus);
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setWordWrap(true);
    m_filter->setPlaceholderText("Type to filter");
    m_filter->setClearButtonEnabled(true);
    m_list->setColumnCount(kColumns);
    m_list->setHeaderLabels({"Name", "Fun Name", "Model", "From"});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setAccessibleName("Bots");
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    QPushButton* choose = MakeButton(kIdChooseFolder, "&Folder...", this);
    connect(choose, &QPushButton::clicked, this, &COpenGameBotDlg::OnChooseFolder);
    m_open = MakeOkButton(*this, "&Open");
    connect(m_open, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = MakeCancelButton(*this, "&Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_filter, &QLineEdit::textChanged, this, &COpenGameBotDlg::ApplyFilter);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &COpenGameBotDlg::UpdateOpenButton);
    connect(m_list, &QTreeWidget::itemActivated, this, [this] {
        if (Chosen()) accept();
    });

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel("Game folder:", this));
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(choose);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(MakeBuddyLabel("&Bot:", m_filter, this));
    filterRow->addWidget(m_filter, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addLayout(filterRow);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_status);
    layout->addLayout(CentredRow({m_open, cancel}));
    resize(560, 420);
    UpdateOpenButton();
}

COpenGameBotDlg::~COpenGameBotDlg() = default;

bool COpenGameBotDlg::SetFolder(const std::string& folder) {
    m_list->clear();
    m_bots = {};
    m_folder->setText(FromLocalPath(folder));
    m_status->setToolTip({});
    std::string problem;
    m_view = folder.empty() ? nullptr : GameFolderView::Of(folder, problem);
    if (!m_view) {
        m_status->setText(folder.empty() ? QString("Choose the game's folder.")
                                         : FromLatin1(problem) + ". Choose the game's folder.");
        UpdateOpenButton();
        return false;
    }
    m_bots = ListGameBots(*m_view);
    for (const GameBot& bot : m_bots.bots) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(kName, FromLatin1(bot.name));
        item->setText(kFunName, FromLatin1(bot.funname));
        item->setText(kModel, FromLatin1(bot.model));
        item->setText(kFrom, FromLatin1(bot.origin));
    }
    QString status =
        m_bots.bots.empty() ? QString("The folder offers no bots.") : QString("%1 bots.").arg(m_bots.bots.size());
    if (!m_bots.leftOut.empty()) {
        status += QString(" %1 files or entries were left out.").arg(m_bots.leftOut.size());
        QString lines;
        for (const std::string& line : m_bots.leftOut) lines += FromLatin1(line) + "\n";
        m_status->setToolTip(lines.trimmed());
    }
    m_status->setText(status);
    ApplyFilter();
    return true;
}

std::optional<std::string> COpenGameBotDlg::Chosen() const {
    QTreeWidgetItem* item = m_list->currentItem();
    if (item == nullptr || item->isHidden()) return std::nullopt;
    const int row = m_list->indexOfTopLevelItem(item);
    if (row < 0 || row >= static_cast<int>(m_bots.bots.size())) return std::nullopt;
    return m_bots.bots[static_cast<std::size_t>(row)].name;
}

void COpenGameBotDlg::OnChooseFolder() {
    const std::string folder = m_prompter.BrowseForFolder("Choose the game's folder");
    if (!folder.empty()) SetFolder(folder);
}

void COpenGameBotDlg::ApplyFilter() {
    const QString filter = m_filter->text().trimmed();
    QTreeWidgetItem* firstShown = nullptr;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        bool shown = filter.isEmpty();
        for (int column = 0; column < kColumns && !shown; ++column) {
            shown = item->text(column).contains(filter, Qt::CaseInsensitive);
        }
        item->setHidden(!shown);
        if (shown && firstShown == nullptr) firstShown = item;
    }
    QTreeWidgetItem* current = m_list->currentItem();
    if (current == nullptr || current->isHidden()) m_list->setCurrentItem(firstShown);
    UpdateOpenButton();
}

void COpenGameBotDlg::UpdateOpenButton() { m_open->setEnabled(Chosen().has_value()); }

bool OpenGameBotCommand(BotRecord& bot, const AppSettings& settings, ModalRunner& runner, Prompter& prompter,
                        QWidget* parent, const std::function<void()>& onReplaced, const std::string& source) {
    COpenGameBotDlg dialog(prompter, parent);
    dialog.SetFolder(source.empty() ? std::string(FieldText(settings.BaseDir)) : source);
    if (runner.Run(dialog) != QDialog::Accepted) return false;
    const std::optional<std::string> name = dialog.Chosen();
    if (!name || dialog.View() == nullptr) return false;
    const SourceRead outcome = ReadGameBot(bot, *dialog.View(), dialog.Bots(), *name);
    if (outcome.code == SourceReadResult::Read && onReplaced) onReplaced();
    prompter.Message(ReadSourceMessage(outcome, prompter, ReadFrom::GameFolder));
    return outcome.code == SourceReadResult::Read;
}

}  // namespace zelk
