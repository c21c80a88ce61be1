// The dialog that opens a file. Qt's own file dialog leaves out every entry
// whose name is not in the local encoding (UTF-8), and the game's files of a
// bot named "Zo\xEB" are named with that Latin-1 byte, as is its folder. This
// dialog lists a folder's entries by their bytes, shows a name that is no
// UTF-8 as Latin-1 ("Zoë"), and gives back the bytes of the file chosen.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/prompter.h"
#include "qt/exact_path.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace zelk {

struct FolderEntry {
    std::string name;  // the entry's own bytes
    bool folder;
};

// The folders and the files matching one of the patterns ("*.bot", compared
// without regard to case), folders first, each group sorted by what it shows.
std::vector<FolderEntry> ListFolder(const std::string& folder, const QStringList& patterns);

class COpenFileDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kIdFolderBox = 1900;
    static constexpr int kIdEntryList = 1901;
    static constexpr int kIdFileNameBox = 1902;

    COpenFileDlg(const FileDialogOptions& options, QWidget* parent = nullptr);

    // The bytes of the file chosen, after OK.
    const std::string& ChosenPath() const { return m_chosen; }
    const std::string& Folder() const { return m_folder; }

    void accept() override;  // Open: the file named, or into the folder named

private:
    void EnterFolder(const std::string& folder);
    void OnActivated(QListWidgetItem* item);
    void OnFolderTyped();
    std::string PathOf(const FolderEntry& entry) const;

    QStringList m_patterns;
    std::string m_folder;                // bytes, without a trailing separator but for the root
    std::vector<FolderEntry> m_entries;  // as listed; item i + 1 (".." is item 0)
    std::string m_chosen;

    QLineEdit* m_folderBox = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_fileNameBox = nullptr;
};

}  // namespace zelk
