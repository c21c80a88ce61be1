// The editor's Prompter: message boxes, file dialogs and the folder picker.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <memory>

#include "platform/prompter.h"

namespace zelk {

class QtPrompter : public Prompter {
public:
    // Dialogs are centred on the active modal window, else on `owner`.
    explicit QtPrompter(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    void Message(const std::string& text, const std::string& caption = {}) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    SaveChangesAnswer AskSaveChanges(const std::string& text, const std::string& caption) override;
    std::optional<std::string> SaveFileName(const FileDialogOptions& options) override;
    std::optional<std::string> OpenFileName(const FileDialogOptions& options) override;
    std::string BrowseForFolder(const std::string& title) override;

private:
    QWidget* Owner() const;
    std::optional<std::string> RunFileDialog(const FileDialogOptions& options, bool save);

    QPointer<QWidget> owner_;
};

// The boxes and dialogs as the prompter builds them, before they are run.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption, QWidget* owner);
std::unique_ptr<QMessageBox> MakeQuestionBox(const std::string& text, const std::string& caption, QWidget* owner);
// Save, Discard and Cancel; Escape answers Cancel.
std::unique_ptr<QMessageBox> MakeSaveChangesBox(const std::string& text, const std::string& caption, QWidget* owner);
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogOptions& options, bool save, QWidget* owner);

// "Zelk Bot Files (*.zlk)|*.zlk||" becomes "Zelk Bot Files (*.zlk)"; several
// pairs become lines of a Qt filter, patterns "*.a;*.b" become "*.a *.b".
QString QtFileFilter(const std::string& filter);

}  // namespace zelk
