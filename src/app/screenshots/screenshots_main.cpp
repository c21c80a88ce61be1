// zelk-screenshots OUTPUT_FOLDER: renders the editor's windows to PNG files
// with Qt's offscreen platform, one file per row of the screenshot table.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_artwork.h"
#include "app/screenshots/screenshot_table.h"
#include "core/bot_defaults.h"
#include "qt/modal_runner.h"

namespace {

// Nothing is shown and no dialog runs while the windows are rendered.
class SilentPrompter : public zelk::Prompter {
public:
    // A question is answered as by a user who backs out: no, cancel, or no file chosen. Code that
    // asks while a window is being built takes its declining branch.
    void Message(const std::string&, const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    zelk::SaveChangesAnswer AskSaveChanges(const std::string&, const std::string&) override {
        return zelk::SaveChangesAnswer::Cancel;
    }
    std::optional<std::string> SaveFileName(const zelk::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> OpenFileName(const zelk::FileDialogOptions&) override { return std::nullopt; }
    std::string BrowseForFolder(const std::string&) override { return {}; }
};

// Exec returns at once without an event loop, so a nested dialog counts as cancelled and cannot
// hang a run that has no user.
class NoModalRunner : public zelk::ModalRunner {
protected:
    int Exec(QDialog&) override { return QDialog::Rejected; }
};

// The offscreen platform remarks on every window it cannot size; that is no news.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Messages that pass this test go to stderr, which leaves stdout to the list of written files.
    if (message.contains("propagateSizeHints")) return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// Returns false when the PNG could not be written, which the caller counts as a failure. A widget
// that is not an OpeningDialog skips the opening steps and is shown as constructed.
bool Render(QWidget& widget, const QString& path) {
    // Opened as the runner opens it: the focus on the first control.
    if (auto* opening = dynamic_cast<zelk::OpeningDialog*>(&widget)) {
        opening->OnOpen();
        opening->PrepareKeyboard();
    }
    widget.show();
    // Showing and resizing post events. The first pass settles the layout before adjustSize
    // measures it, and the second lets the new size take effect before the grab.
    QApplication::processEvents();
    widget.adjustSize();
    QApplication::processEvents();
    bool saved = widget.grab().save(path, "PNG");
    widget.hide();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the environment while QApplication is constructed, so both variables are set before
    // that. A value already present wins, which lets the caller choose another platform.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietHandler);
    // Declared before the application and so destroyed after it: the folder exists for as long as
    // Qt may use it.
    QTemporaryDir runtimeDir;
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
    }
    QApplication app(argc, argv);
    // Checked after QApplication has taken its own options out of argc and argv: "zelk-screenshots
    // -platform offscreen out" still counts as one argument.
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelk-screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(".")) {
        std::fprintf(stderr, "zelk-screenshots: cannot create %s\n", argv[1]);
        return 1;
    }
    QApplication::setWindowIcon(zelk::AppIcon());
    if (!zelk::AppIconImage(256).save(output.filePath("icon.png"), "PNG")) return 1;
    if (!zelk::LogoPixmap(2.0).save(output.filePath("logo.png"), "PNG")) return 1;

    int failures = 0;
    for (const zelk::screenshots::Row& row : zelk::screenshots::Rows()) {
        // The folder, bot and settings are new for each row, so a factory that edits the settings
        // or writes zelk.ini cannot affect the next picture.
        QTemporaryDir startFolder;
        auto bot = std::make_unique<zelk::BotRecord>();
        zelk::SetBotDefaults(*bot);
        std::snprintf(bot->name, sizeof bot->name, "%s", "Mr. Nobody");
        zelk::AppSettings settings{};
        zelk::SetSettingsDefaults(settings);
        SilentPrompter prompter;
        NoModalRunner runner;
        zelk::screenshots::Context context{*bot, settings, runner, prompter,
                                           startFolder.path().toLocal8Bit().toStdString()};
        // Declared last, so the widget is destroyed before the objects its context refers to.
        std::unique_ptr<QWidget> widget = row.make(context);
        QString path = output.filePath(QString(row.fileName) + ".png");
        if (Render(*widget, path)) {
            std::printf("%s\n", path.toLocal8Bit().constData());
        } else {
            std::fprintf(stderr, "zelk-screenshots: could not write %s\n", path.toLocal8Bit().constData());
            // A failed row does not stop the rest; it turns the exit status into 1 at the end. A
            // failed icon or logo ends the run at once.
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
