#include "qt/qt_prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStringList>

#include "qt/exact_path.h"
#include "qt/latin1.h"
#include "qt/open_file_dlg.h"

namespace zelk {

namespace {

QString Caption(const std::string& caption) { return FromLatin1(caption.empty() ? std::string(kAppName) : caption); }

std::unique_ptr<QMessageBox> MakeBox(QMessageBox::Icon icon, const std::string& text, const std::string& caption,
                                     QMessageBox::StandardButtons buttons, QWidget* owner) {
    auto box = std::make_unique<QMessageBox>(icon, Caption(caption), FromLatin1(text), buttons, owner);
    // Bot names and paths are shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption, QWidget* owner) {
    return MakeBox(QMessageBox::NoIcon, text, caption, QMessageBox::Ok, owner);
}

std::unique_ptr<QMessageBox> MakeQuestionBox(const std::string& text, const std::string& caption, QWidget* owner) {
    auto box = MakeBox(QMessageBox::Warning, text, caption, QMessageBox::Yes | QMessageBox::No, owner);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

std::unique_ptr<QMessageBox> MakeSaveChangesBox(const std::string& text, const std::string& caption, QWidget* owner) {
    auto box = MakeBox(QMessageBox::Warning, text, caption,
                       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    box->setDefaultButton(QMessageBox::Save);
    box->setEscapeButton(QMessageBox::Cancel);
    box->button(QMessageBox::Save)->setText("&Save");
    box->button(QMessageBox::Discard)->setText("&Discard");
    box->button(QMessageBox::Cancel)->setText("&Cancel");
    return box;
}

QString QtFileFilter(const std::string& filter) {
    QStringList parts = FromLatin1(filter).split(QChar('|'));
    QStringList lines;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        if (description.isEmpty()) break;  // the closing "||"
        QString patterns = parts[i + 1];
        patterns.replace(QChar(';'), QChar(' '));
        // Qt reads the patterns from the parentheses of the description.
        lines << (description.contains(QChar('(')) ? description : description + " (" + patterns + ")");
    }
    return lines.join(";;");
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogOptions& options, bool save, QWidget* owner) {
    auto dialog = std::make_unique<QFileDialog>(owner, FromLatin1(options.title), FromLocalPath(options.initialFolder),
                                                QtFileFilter(options.filter));
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString suffix = FromLatin1(options.defaultSuffix);
    if (suffix.startsWith(QChar('.'))) suffix.remove(0, 1);
    dialog->setDefaultSuffix(suffix);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !options.askBeforeOverwrite);
    if (!options.suggestedName.empty()) dialog->selectFile(FromLocalPath(options.suggestedName));
    return dialog;
}

// A question raised from within an open dialog belongs to that dialog, so it appears above it and
// not behind it. The stored owner serves when no modal window is open.
QWidget* QtPrompter::Owner() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return owner_.data();
}

void QtPrompter::Message(const std::string& text, const std::string& caption) {
    MakeMessageBox(text, caption, Owner())->exec();
}

bool QtPrompter::AskYesNo(const std::string& text, const std::string& caption) {
    return MakeQuestionBox(text, caption, Owner())->exec() == QMessageBox::Yes;
}

SaveChangesAnswer QtPrompter::AskSaveChanges(const std::string& text, const std::string& caption) {
    // exec() returns the button pressed; whatever is not Save or Discard counts as Cancel.
    switch (MakeSaveChangesBox(text, caption, Owner())->exec()) {
        case QMessageBox::Save: return SaveChangesAnswer::Save;
        case QMessageBox::Discard: return SaveChangesAnswer::Discard;
        default: return SaveChangesAnswer::Cancel;
    }
}

std::optional<std::string> QtPrompter::RunFileDialog(const FileDialogOptions& options, bool save) {
    auto dialog = MakeFileDialog(options, save, Owner());
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    QStringList files = dialog->selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return ExactLocalPath(files.first());
}

std::optional<std::string> QtPrompter::SaveFileName(const FileDialogOptions& options) {
    return RunFileDialog(options, true);
}

std::optional<std::string> QtPrompter::OpenFileName(const FileDialogOptions& options) {
    COpenFileDlg dialog(options, Owner());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.ChosenPath();
}

std::string QtPrompter::BrowseForFolder(const std::string& title) {
    QString folder = QFileDialog::getExistingDirectory(Owner(), FromLatin1(title));
    return folder.isEmpty() ? std::string() : ExactLocalPath(folder);
}

}  // namespace zelk
