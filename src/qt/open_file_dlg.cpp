#include "qt/open_file_dlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/paths.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/exact_path.h"
#include "qt/latin1.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

constexpr int kParentRow = -1;  // the item data of ".."

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The patterns of the first pair of a "Description|*.a;*.b||" filter.
QStringList PatternsOf(const std::string& filter) {
    const QStringList parts = FromLatin1(filter).split(QChar('|'));
    QStringList patterns = parts.size() >= 2 ? parts[1].split(QChar(';'), Qt::SkipEmptyParts) : QStringList();
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    return patterns;
}

bool Matches(const QString& name, const QStringList& patterns) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString& pattern) {
        return QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive).match(name).hasMatch();
    });
}

}  // namespace

std::vector<FolderEntry> ListFolder(const std::string& folder, const QStringList& patterns) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        FolderEntry entry{it->path().filename().native(), it->is_directory(error)};
        if (entry.folder || Matches(DisplayFileName(entry.name), patterns)) entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        if (a.folder != b.folder) return a.folder;
        return DisplayFileName(a.name).compare(DisplayFileName(b.name), Qt::CaseInsensitive) < 0;
    });
    return entries;
}

COpenFileDlg::COpenFileDlg(const FileDialogOptions& options, QWidget* parent)
    : QDialog(parent), m_patterns(PatternsOf(options.filter)) {
    SetUpDialogWindow(*this, FromLatin1(options.title));
    m_folderBox = WithId(new QLineEdit(this), kIdFolderBox);
    m_list = WithId(new QListWidget(this), kIdEntryList);
    m_list->setAccessibleName(QStringLiteral("Folders and files"));
    m_fileNameBox = WithId(new QLineEdit(this), kIdFileNameBox);
    m_fileNameBox->setText(DisplayFileName(options.suggestedName));

    auto* grid = new QGridLayout;
    grid->addWidget(MakeBuddyLabel(QStringLiteral("Look &in:"), m_folderBox, this), 0, 0);
    grid->addWidget(m_folderBox, 0, 1);
    grid->addWidget(m_list, 1, 0, 1, 2);
    grid->addWidget(MakeBuddyLabel(QStringLiteral("File &name:"), m_fileNameBox, this), 2, 0);
    grid->addWidget(m_fileNameBox, 2, 1);
    QPushButton* open = MakeOkButton(*this, QStringLiteral("&Open"));
    QPushButton* cancel = MakeCancelButton(*this, QStringLiteral("Cancel"));
    connect(open, &QPushButton::clicked, this, &COpenFileDlg::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(CentredRow({open, cancel}));

    connect(m_list, &QListWidget::itemActivated, this, &COpenFileDlg::OnActivated);
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr && item->data(Qt::UserRole).toInt() != kParentRow &&
            !m_entries[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())].folder) {
            m_fileNameBox->setText(item->text());
        }
    });
    connect(m_folderBox, &QLineEdit::returnPressed, this, &COpenFileDlg::OnFolderTyped);

    std::error_code error;
    const std::string start =
        IsFolder(options.initialFolder.c_str()) ? options.initialFolder : fs::current_path(error).native();
    EnterFolder(start.empty() ? std::string("/") : start);
    m_fileNameBox->setFocus();  // type a name and press Enter, as in other file dialogs
}

std::string COpenFileDlg::PathOf(const FolderEntry& entry) const {
    return m_folder == "/" ? "/" + entry.name : m_folder + "/" + entry.name;
}

void COpenFileDlg::EnterFolder(const std::string& folder) {
    m_folder = folder.size() > 1 && folder.back() == '/' ? folder.substr(0, folder.size() - 1) : folder;
    m_entries = ListFolder(m_folder, m_patterns);
    m_folderBox->setText(DisplayFileName(m_folder));
    m_list->clear();
    if (m_folder != "/") {
        auto* parent = new QListWidgetItem(QStringLiteral(".."), m_list);
        parent->setData(Qt::UserRole, kParentRow);
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const QString shown =
            DisplayFileName(m_entries[i].name) + (m_entries[i].folder ? QStringLiteral("/") : QString());
        auto* item = new QListWidgetItem(shown, m_list);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
}

void COpenFileDlg::OnActivated(QListWidgetItem* item) {
    const int row = item->data(Qt::UserRole).toInt();
    if (row == kParentRow) {
        EnterFolder(fs::path(m_folder).parent_path().native());
        return;
    }
    const FolderEntry& entry = m_entries[static_cast<std::size_t>(row)];
    if (entry.folder) {
        EnterFolder(PathOf(entry));
    } else {
        m_chosen = PathOf(entry);
        QDialog::accept();
    }
}

void COpenFileDlg::OnFolderTyped() {
    const std::string folder = ExactLocalPath(m_folderBox->text());
    if (IsFolder(folder.c_str())) EnterFolder(folder);
}

void COpenFileDlg::accept() {
    const QString typed = m_fileNameBox->text();
    if (typed.isEmpty()) return;
    std::string path;
    const auto listed = std::find_if(m_entries.begin(), m_entries.end(),
                                     [&](const FolderEntry& entry) { return DisplayFileName(entry.name) == typed; });
    if (listed != m_entries.end()) {
        path = PathOf(*listed);
    } else if (typed.startsWith(QChar('/'))) {
        path = ExactLocalPath(typed);
    } else {
        path = (m_folder == "/" ? std::string() : m_folder) + "/" + ToLocalPath(typed);
    }
    if (IsFolder(path.c_str())) {
        EnterFolder(path);
        m_fileNameBox->clear();
    } else if (IsFile(path)) {
        m_chosen = path;
        QDialog::accept();
    } else {
        QApplication::beep();  // nothing of that name here
    }
}

}  // namespace zelk
