// The Qt side of the platform layer: text conversion, field limits and how
// the prompter builds its boxes and file dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "platform/paths.h"
#include "qt/field_limits.h"
#include "qt/latin1.h"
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
    CopyToField(QString::fromUtf8("\xe2\x82\xac" "5"), field);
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

TEST(FieldLimitsTest, RecordBoxTakesTheFieldWidthLessOne) {
    QLineEdit edit;
    char name[20];
    LimitToField(edit, name);
    edit.insert(QString(30, QChar('a')));
    EXPECT_EQ(edit.text().size(), 19);
}

// What the box shows is what the record stores: no character beyond Latin-1
// gets in, by typing or by pasting.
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
    edit.insert(QString::fromUtf8("\xe2\x82\xac" "5"));  // refused whole
    edit.insert(QString::fromUtf8(" caf\xc3\xa9"));
    EXPECT_EQ(edit.text(), QString::fromUtf8("mega caf\xc3\xa9"));

    QLineEdit response;
    TakeLatin1Only(response);
    response.insert(QString::fromUtf8("\xce\xa9"));
    EXPECT_EQ(response.text(), "");
}

TEST(FieldLimitsTest, BaseFolderKeepsRoomForItsSeparator) {
    PathFieldValidator limit(10, true, nullptr);  // nine bytes in all
    const QString sep{QChar(kPathSep)};
    EXPECT_TRUE(limit.Fits("12345678"));
    EXPECT_FALSE(limit.Fits("123456789"));         // no room for the separator
    EXPECT_TRUE(limit.Fits("12345678" + sep));     // the separator is already there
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
