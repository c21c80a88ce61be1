// The Qt side of the platform layer: text conversion, field limits and how
// the prompter builds its boxes and file dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstring>

#include "platform/paths.h"
#include "support/gui_keyboard.h"
#include "support/temp_dir.h"
#include "qt/exact_path.h"
#include "qt/field_limits.h"
#include "qt/latin1.h"
#include "qt/open_file_dlg.h"
#include "qt/control_id.h"
#include "qt/qt_prompter.h"

namespace zelk {
namespace {

TEST(Latin1Test, RecordTextsKeepOneByteACharacter) {
    char field[6];
    std::memset(field, 'x', sizeof field);
    CopyToField(QString::fromUtf8("caf\xc3\xa9s and more"), field);
    EXPECT_EQ(std::string(field), "caf\xe9s");  // five characters and the terminator
    EXPECT_EQ(FromField(field), QString::fromUtf8("caf\xc3\xa9s"));

    // Characters beyond Latin-1 become one '?' each, so the width holds.
    CopyToField(QString::fromUtf8("\xe2\x82\xac"
                                  "5"),
                field);
    EXPECT_EQ(std::string(field), "?5");
    // Bytes after the terminator are cleared: deleted text does not linger
    // in the record.
    EXPECT_EQ(std::string(field, sizeof field), std::string("?5\0\0\0\0", 6));
}

TEST(Latin1Test, UnterminatedFieldIsReadOnlyToItsWidth) {
    char field[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(FromField(field), "abcd");
    EXPECT_EQ(FieldBytes(field), "abcd");
}

TEST(Latin1Test, PathsAreShortenedByWholeCharacters) {
    const QString path = QString::fromUtf8("/tmp/\xc3\xa9\xc3\xa9");  // each é takes two bytes
    EXPECT_EQ(FitLocalPath(path, 9), ToLocalPath(path));
    EXPECT_EQ(FitLocalPath(path, 8), "/tmp/\xc3\xa9");
    EXPECT_EQ(FitLocalPath(path, 6), "/tmp/");

    char field[8];
    CopyPathToField(path, field);
    EXPECT_STREQ(field, "/tmp/\xc3\xa9");
    EXPECT_EQ(PathForMessage(field), "/tmp/\xe9");
}

// The game's files of a bot named "Zo\xEB" have that Latin-1 byte in their
// names: the path the file dialog gives back (decoded, with a replacement
// character) opens exactly those files, folders with such bytes included.
TEST(ExactPathTest, AChosenPathGivesTheBytesOfTheFileShown) {
    test::TempDir dir;
    const std::string folder = dir.str() + "/Zo\xEB";
    const std::string bot = folder + "/Zo\xEB.bot";
    const std::string utf8 = dir.str() + "/caf\xc3\xa9.bot";
    std::filesystem::create_directory(folder);
    test::WriteFileBytes(bot, "x");
    test::WriteFileBytes(utf8, "y");
    test::WriteFileBytes(folder + "/Zo\xE9.c", "z");  // shows as the same as Zo\xEB.c would

    EXPECT_NE(ToLocalPath(FromLocalPath(bot)), bot) << "Qt's round trip alone loses the byte";
    EXPECT_EQ(ExactLocalPath(FromLocalPath(bot)), bot);
    EXPECT_EQ(ExactLocalPath(FromLocalPath(folder)), folder);
    EXPECT_EQ(ExactLocalPath(FromLocalPath(utf8)), utf8);
    // A name that is not there (a file to be made) stays as encoded.
    EXPECT_EQ(ExactLocalPath(FromLocalPath(folder) + "/new.zlk"), folder + "/new.zlk");
    test::WriteFileBytes(folder + "/Zo\xEB.c", "w");  // now two entries show alike: no guess
    EXPECT_EQ(ExactLocalPath(FromLocalPath(folder + "/Zo\xEB.c")), folder + "/Zo\xEF\xBF\xBD.c");
}

// Qt's own file dialog leaves out names that are no UTF-8; the open dialog
// lists them as Latin-1, and the file chosen is the one on disk.
TEST(OpenFileDlgTest, ListsAndOpensTheFilesOfABotNamedWithLatin1Bytes) {
    test::TempDir dir;
    const std::string folder = dir.str() + "/zo\xEB";
    std::filesystem::create_directories(folder + "/scripts");
    const std::string bot = folder + "/scripts/zo\xEB.bot";
    test::WriteFileBytes(bot, "x");
    test::WriteFileBytes(folder + "/scripts/notes.txt", "y");
    test::WriteFileBytes(folder + "/scripts/caf\xc3\xa9.BOT", "z");

    FileDialogOptions options;
    options.title = "Load Vorn Bot Source";
    options.filter = "Vorn bot files (*.bot)|*.bot||";
    options.initialFolder = dir.str();
    const auto shown = [](const QListWidget& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
        return items;
    };
    const auto activate = [](QListWidget& list, const QString& text) {
        const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        emit list.itemActivated(found.first());
    };

    COpenFileDlg dialog(options);
    EXPECT_EQ(dialog.windowTitle(), "Load Vorn Bot Source");
    test::ExpectEveryControlNamed(dialog);
    auto& list = *dialog.findChild<QListWidget*>(IdName(COpenFileDlg::kIdEntryList));
    EXPECT_EQ(shown(list), (QStringList{"..", QString::fromUtf8("zo\xc3\xab/")}));
    activate(list, QString::fromUtf8("zo\xc3\xab/"));
    activate(list, "scripts/");
    EXPECT_EQ(dialog.Folder(), folder + "/scripts");
    EXPECT_EQ(shown(list),
              (QStringList{"..", QString::fromUtf8("caf\xc3\xa9.BOT"), QString::fromUtf8("zo\xc3\xab.bot")}));
    activate(list, QString::fromUtf8("zo\xc3\xab.bot"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenPath(), bot);

    // The same file by its name typed as it is shown, from the start folder.
    COpenFileDlg typed(options);
    typed.findChild<QLineEdit*>(IdName(COpenFileDlg::kIdFileNameBox))
        ->setText(FromLatin1(dir.str()) + QString::fromUtf8("/zo\xc3\xab/scripts/zo\xc3\xab.bot"));
    static_cast<QDialog&>(typed).accept();
    EXPECT_EQ(typed.result(), QDialog::Accepted);
    EXPECT_EQ(typed.ChosenPath(), bot);
}

TEST(ExactPathTest, NamesThatAreNoUtf8ShowAsLatin1) {
    EXPECT_EQ(DisplayFileName("Zo\xEB.bot"), QString::fromUtf8("Zo\xc3\xab.bot"));
    EXPECT_EQ(DisplayFileName("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
}

TEST(FieldLimitsTest, RecordBoxTakesTheFieldWidthLessOne) {
    QLineEdit edit;
    char name[20];
    LimitToField(edit, name);
    edit.insert(QString(30, QChar('a')));
    EXPECT_EQ(edit.text().size(), 19);
}

// What the box shows is what the record stores: no character beyond Latin-1
// gets in, by typing or by pasting; a paste keeps its Latin-1 part, and the
// box says what it left out.
TEST(FieldLimitsTest, RecordBoxTakesLatin1Only) {
    QLineEdit edit;
    char name[20];
    LimitToField(edit, name);
    // Typed one character at a time (QTest's key clicks know ASCII only).
    for (QChar c : QString::fromUtf8("\xce\xa9mega")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&edit, &press);
    }
    EXPECT_EQ(edit.text(), "mega");
    EXPECT_EQ(edit.toolTip(), DroppedCharactersNote(QString::fromUtf8("\xce\xa9")));
    edit.insert(
        QString::fromUtf8("\xe2\x82\xac"
                          "5"));  // the euro sign is left out
    edit.insert(QString::fromUtf8(" caf\xc3\xa9"));
    EXPECT_EQ(edit.text(), QString::fromUtf8("mega5 caf\xc3\xa9"));
    EXPECT_EQ(edit.toolTip(), DroppedCharactersNote(QString::fromUtf8("\xe2\x82\xac")));

    QLineEdit response;
    TakeLatin1Only(response);
    response.insert(
        QString::fromUtf8("a\xf0\x9f\x98\x80"
                          "b"));  // an emoji between two letters
    EXPECT_EQ(response.text(), "ab");
    EXPECT_EQ(response.cursorPosition(), 2);
    EXPECT_TRUE(response.toolTip().contains(QString::fromUtf8("\xf0\x9f\x98\x80")));
}

TEST(FieldLimitsTest, BaseFolderKeepsRoomForItsSeparator) {
    PathFieldValidator limit(10, true, nullptr);  // nine bytes in all
    const QString sep{QChar(kPathSep)};
    EXPECT_TRUE(limit.Fits("12345678"));
    EXPECT_FALSE(limit.Fits("123456789"));      // no room for the separator
    EXPECT_TRUE(limit.Fits("12345678" + sep));  // the separator is already there
    EXPECT_FALSE(limit.Fits("123456789" + sep));
    EXPECT_TRUE(limit.Fits(""));
    EXPECT_EQ(limit.MaxBytesWithoutSeparator(), 8u);

    PathFieldValidator plain(10, false, nullptr);
    EXPECT_TRUE(plain.Fits("123456789"));
    EXPECT_FALSE(plain.Fits("1234567890"));
    EXPECT_FALSE(plain.Fits(QString::fromUtf8("12345678\xc3\xa9")));  // ten bytes
}

TEST(FieldLimitsTest, TypingStopsAtTheLimit) {
    QLineEdit edit;
    LimitToPathField(edit, 6, false);
    edit.insert("abc");
    edit.insert("defgh");  // would not fit: refused
    EXPECT_EQ(edit.text(), "abc");
}

TEST(QtPrompterTest, FiltersBecomeQtFilters) {
    struct Case {
        const char* filter;
        const char* expected;
    } cases[] = {
        {"Zelk Bot Files (*.zlk)|*.zlk||", "Zelk Bot Files (*.zlk)"},
        {"Vorn bot files (*.bot)|*.bot||", "Vorn bot files (*.bot)"},
        {"Bots|*.bot;*.zlk|All|*||", "Bots (*.bot *.zlk);;All (*)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QtFileFilter(c.filter), c.expected) << c.filter;
}

TEST(QtPrompterTest, MessagesShowTheProgramNameWhenTheyHaveNoCaption) {
    auto box = MakeMessageBox("File loaded", "", nullptr);
    EXPECT_EQ(box->windowTitle(), "Zelk");
    EXPECT_EQ(box->text(), "File loaded");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);  // a bot named <b>x</b> is shown as typed

    auto captioned = MakeMessageBox("abc/xyz", "New Model name:", nullptr);
    EXPECT_EQ(captioned->windowTitle(), "New Model name:");
}

TEST(QtPrompterTest, QuestionsHaveYesNoAndTheWarningIcon) {
    auto box = MakeQuestionBox("Are you sure you wish to quit?", "Done?", nullptr);
    EXPECT_EQ(box->windowTitle(), "Done?");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
}

TEST(QtPrompterTest, SaveChangesHasSaveDiscardAndCancel) {
    auto box = MakeSaveChangesBox("Save changes to tom.zlk?", "", nullptr);
    EXPECT_EQ(box->windowTitle(), "Zelk");
    EXPECT_EQ(box->text(), "Save changes to tom.zlk?");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
    // Alt and the first letter answer.
    EXPECT_EQ(box->button(QMessageBox::Save)->text(), "&Save");
    EXPECT_EQ(box->button(QMessageBox::Discard)->text(), "&Discard");
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "&Cancel");
}

TEST(QtPrompterTest, FileDialogsTakeEveryOption) {
    FileDialogOptions options;
    options.title = "Save Your Zelk Bot";
    options.filter = "Zelk Bot Files (*.zlk)|*.zlk||";
    options.defaultSuffix = "zlk";
    options.suggestedName = "mrbot.zlk";
    options.initialFolder = "/tmp";
    options.askBeforeOverwrite = true;

    auto save = MakeFileDialog(options, true, nullptr);
    EXPECT_EQ(save->windowTitle(), "Save Your Zelk Bot");
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->defaultSuffix(), "zlk");
    EXPECT_EQ(save->nameFilters(), QStringList{"Zelk Bot Files (*.zlk)"});
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(save->directory().absolutePath(), QDir("/tmp").absolutePath());

    options.askBeforeOverwrite = false;
    options.defaultSuffix = ".bot";
    auto open = MakeFileDialog(options, false, nullptr);
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->defaultSuffix(), "bot");
    EXPECT_TRUE(open->testOption(QFileDialog::DontConfirmOverwrite));
}

}  // namespace
}  // namespace zelk
