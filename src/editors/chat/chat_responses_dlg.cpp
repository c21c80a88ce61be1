#include "editors/chat/chat_responses_dlg.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/chat/chat_line_box.h"
#include "editors/chat/chat_line_preview.h"
#include "editors/chat/chat_placeholders.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"
#include "qt/field_limits.h"
#include "qt/keyboard_order.h"
#include "qt/latin1.h"

namespace zelk {
namespace {

// Wide enough for most of a line's 79 characters; the boxes scroll for more.
constexpr int kBoxWidthInCharacters = 60;

// "Response &1:" ... "Response 1&0:": Alt and the response's last digit.
QString ResponseLabel(int response) {
    const QString number = QString::number(response + 1);
    return QStringLiteral("Response %1&%2:").arg(number.left(number.size() - 1), number.right(1));
}

}  // namespace

CChatResponsesDlg::CChatResponsesDlg(QWidget* parent) : OpeningDialog(parent) {
    setWindowTitle(QStringLiteral("Chat Responses"));

    auto* grid = new QGridLayout;
    auto* titleLabel = WithId(new QLabel(QStringLiteral("Chat Responses for:"), this), kIdTitleLabel);
    m_titleBox = WithId(new QLineEdit(this), kIdTitleBox);
    m_titleBox->setReadOnly(true);
    m_titleBox->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    titleLabel->setBuddy(m_titleBox);
    m_titleBox->setAccessibleName(QStringLiteral("Chat Responses for"));
    grid->addWidget(titleLabel, 0, 0);
    grid->addWidget(m_titleBox, 0, 1);

    for (int response = 0; response < kChatResponses; ++response) {
        auto* label = WithId(new QLabel(ResponseLabel(response), this), kIdResponseLabels[response]);
        auto* box = WithId(new QLineEdit(this), kIdResponseBoxes[response]);
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * kBoxWidthInCharacters);
        box->installEventFilter(this);
        ChatLineValidator* limit = LimitToChatLine(*box);
        label->setBuddy(box);
        connect(box, &QLineEdit::textChanged, this, &CChatResponsesDlg::ShowQuoteWarning);
        connect(box, &QLineEdit::textChanged, this, [this, response] { ShowRoomLeft(response); });
        connect(limit, &Latin1Validator::dropped, this,
                [this, response](const QString& characters) { ShowLeftOut(response, characters); });
        m_responseBoxes[response] = box;
        grid->addWidget(label, 2 * response + 1, 0);
        grid->addWidget(box, 2 * response + 1, 1);
        grid->addWidget(new CChatLinePreview(*box, *m_titleBox, CChatLinePreview::kIdFirstPreview + response, this),
                        2 * response + 2, 1);
    }

    m_placeholderList = WithId(new QComboBox(this), kIdPlaceholderList);
    auto* insert = MakeButton(kIdInsert, QStringLiteral("&Insert into chat comment"), this);
    connect(insert, &QPushButton::clicked, this, &CChatResponsesDlg::OnInsert);
    auto* placeholderRow = new QHBoxLayout;
    // Tells what the list offers, to the eye and to screen readers.
    placeholderRow->addWidget(MakeBuddyLabel(QStringLiteral("&Placeholder:"), m_placeholderList, this));
    placeholderRow->addWidget(m_placeholderList, 1);
    placeholderRow->addWidget(insert);

    m_quoteWarning = WithId(new QLabel(QStringLiteral("A double quote cannot be said: the game would refuse the "
                                                      "whole chat file. Create source will stop at it."),
                                       this),
                            kIdQuoteWarning);
    m_quoteWarning->setWordWrap(true);
    m_quoteWarning->hide();
    m_roomLeft = WithId(new QLabel(this), kIdRoomLeft);
    m_roomLeft->hide();
    m_leftOut = WithId(new QLabel(this), kIdLeftOut);
    m_leftOut->setWordWrap(true);
    m_leftOut->hide();

    QPushButton* ok = MakeOkButton(*this, QStringLiteral("OK"));
    QPushButton* cancel = MakeCancelButton(*this, QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &CChatResponsesDlg::accept);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_roomLeft);
    layout->addWidget(m_leftOut);
    layout->addLayout(placeholderRow);
    layout->addWidget(m_quoteWarning);
    layout->addLayout(buttonRow);
}

void CChatResponsesDlg::OnOpen() {
    // The situation in the title too, so that a screen reader says it.
    setWindowTitle(m_strTitle.isEmpty() ? QStringLiteral("Chat Responses")
                                        : QStringLiteral("Chat Responses - ") + m_strTitle);
    m_titleBox->setText(m_strTitle);
    m_roomLeft->hide();
    m_leftOut->hide();
    for (int response = 0; response < kChatResponses; ++response) {
        SetChatLineText(*m_responseBoxes[response], m_strResponse[response]);  // also clears its undo
    }
    m_selectionAtFocusOut.fill(Selection{});

    m_placeholderList->clear();
    const std::string title = ToLatin1(m_strTitle);
    for (const ChatPlaceholder* placeholder : OfferedPlaceholders(title)) {
        const std::string label = PlaceholderLabel(*placeholder);
        m_placeholderList->addItem(FromLatin1(label.data(), label.size()),
                                   FromLatin1(placeholder->name.data(), placeholder->name.size()));
    }
    m_placeholderList->setCurrentIndex(m_placeholderList->count() > 0 ? 0 : -1);

    m_nLastEdit = kIdResponseBoxes[0];
}

// The dialog is shown again and again, and a window keeps its focus widget
// while hidden: without a focus widget, it opens on the first response (a
// dialog would select the text of a focus widget it opens on), caret at the
// end.
void CChatResponsesDlg::PrepareKeyboard() {
    ChainTabOrder(ControlsInLayoutOrder(*this));
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void CChatResponsesDlg::accept() {
    for (int response = 0; response < kChatResponses; ++response) {
        m_strResponse[response] = m_responseBoxes[response]->text();
    }
    OpeningDialog::accept();
}

int CChatResponsesDlg::ResponseOfBox(const QObject* box) const {
    for (int response = 0; response < kChatResponses; ++response) {
        if (m_responseBoxes[response] == box) return response;
    }
    return -1;
}

bool CChatResponsesDlg::eventFilter(QObject* watched, QEvent* event) {
    const int response = ResponseOfBox(watched);
    if (response >= 0) {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
                m_nLastEdit = kIdResponseBoxes[response];
            }
            m_selectionAtFocusOut[response] = Selection{};
            ShowRoomLeft(response);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool movesOn = key == Qt::Key_Tab || key == Qt::Key_Backtab;
            const bool modifierOnly = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
                                      key == Qt::Key_Meta || key == Qt::Key_AltGr;
            if (!movesOn && !modifierOnly) m_nLastEdit = kIdResponseBoxes[response];
        } else if (event->type() == QEvent::FocusOut) {
            // Runs before the box's own handler, which drops the selection.
            const QLineEdit* box = m_responseBoxes[response];
            m_selectionAtFocusOut[response] =
                box->hasSelectedText() ? Selection{box->selectionStart(), static_cast<int>(box->selectedText().size())}
                                       : Selection{};
        }
    }
    return OpeningDialog::eventFilter(watched, event);
}

void CChatResponsesDlg::OnInsert() {
    if (m_placeholderList->currentIndex() < 0) return;  // nothing offered, nothing to insert
    const auto last = std::find(kIdResponseBoxes.begin(), kIdResponseBoxes.end(), m_nLastEdit);
    const auto response = static_cast<std::size_t>(last - kIdResponseBoxes.begin());
    if (response >= m_responseBoxes.size()) return;
    QLineEdit* box = m_responseBoxes[response];

    Selection kept = m_selectionAtFocusOut[response];
    m_selectionAtFocusOut[response] = Selection{};
    if (box->hasFocus() && box->hasSelectedText()) {
        kept = Selection{box->selectionStart(), static_cast<int>(box->selectedText().size())};
    }

    // A line edit merges edits that follow each other into one undo step
    // until its caret is moved; moving it away and back makes the insertion
    // an undo step of its own.
    const int caret = box->cursorPosition();
    box->setCursorPosition(caret == 0 ? static_cast<int>(box->text().size()) : 0);
    box->setCursorPosition(caret);
    if (kept.start >= 0) box->setSelection(kept.start, kept.length);

    // A placeholder goes in whole or not at all: cut to fit, it would be
    // plain text.
    const QString placeholder = m_placeholderList->currentData().toString();
    QString after = box->text();
    if (box->hasSelectedText()) {
        after.replace(box->selectionStart(), box->selectedText().size(), placeholder);
    } else {
        after.insert(box->cursorPosition(), placeholder);
    }
    if (ChatLineRoomLeft(after) < 0 || after.size() > box->maxLength()) {
        m_roomLeft->setText(QStringLiteral("Response %1: no room left for %2").arg(response + 1).arg(placeholder));
        m_roomLeft->show();
        return;
    }
    // Replaces the selection (or inserts at the caret) and leaves the caret
    // behind the inserted text.
    box->insert(placeholder);
}

void CChatResponsesDlg::ShowRoomLeft(int response) {
    const int room = ChatLineRoomLeft(m_responseBoxes[response]->text());
    const QString which = QStringLiteral("Response %1").arg(response + 1);
    if (room < 0) {
        m_roomLeft->setText(QStringLiteral("%1 is %2 characters longer than a chat line: Create source cuts them.")
                                .arg(which)
                                .arg(-room));
    } else if (room == 0) {
        m_roomLeft->setText(which + QStringLiteral(": no room left"));
    } else {
        m_roomLeft->setText(QStringLiteral("%1: room for %2 more characters").arg(which).arg(room));
    }
    m_roomLeft->setVisible(room <= kRoomShownFrom);
}

void CChatResponsesDlg::ShowLeftOut(int response, const QString& characters) {
    m_leftOut->setText(QStringLiteral("Response %1: ").arg(response + 1) + DroppedCharactersNote(characters));
    m_leftOut->show();
}

void CChatResponsesDlg::ShowQuoteWarning() {
    const bool quoted = std::any_of(m_responseBoxes.begin(), m_responseBoxes.end(), [](const QLineEdit* box) {
        return box != nullptr && box->text().contains(QLatin1Char('"'));
    });
    m_quoteWarning->setVisible(quoted);
}

}  // namespace zelk
