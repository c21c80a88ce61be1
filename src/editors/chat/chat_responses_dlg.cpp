#include "editors/chat/chat_responses_dlg.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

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
        auto* label = WithId(new QLabel(ResponseLabel(response), this),
                             kIdResponseLabels[response]);
        auto* box = WithId(new QLineEdit(this), kIdResponseBoxes[response]);
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * kBoxWidthInCharacters);
        box->installEventFilter(this);
        TakeLatin1Only(*box);
        label->setBuddy(box);
        connect(box, &QLineEdit::textChanged, this, &CChatResponsesDlg::ShowQuoteWarning);
        m_responseBoxes[response] = box;
        grid->addWidget(label, response + 1, 0);
        grid->addWidget(box, response + 1, 1);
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

    QPushButton* ok = MakeOkButton(*this, QStringLiteral("OK"));
    QPushButton* cancel = MakeCancelButton(*this, QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &CChatResponsesDlg::accept);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(placeholderRow);
    layout->addWidget(m_quoteWarning);
    layout->addLayout(buttonRow);
}

void CChatResponsesDlg::OnOpen() {
    m_titleBox->setText(m_strTitle);
    for (int response = 0; response < kChatResponses; ++response) {
        m_responseBoxes[response]->setText(m_strResponse[response]);  // also clears its undo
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

// No focus is set before the window shows (a dialog selects the text of the
// box it opens on): activation puts it on the first response, caret at the end.
void CChatResponsesDlg::PrepareKeyboard() { ChainTabOrder(ControlsInLayoutOrder(*this)); }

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
            m_nLastEdit = kIdResponseBoxes[response];
            m_selectionAtFocusOut[response] = Selection{};
        } else if (event->type() == QEvent::FocusOut) {
            // Runs before the box's own handler, which drops the selection.
            const QLineEdit* box = m_responseBoxes[response];
            m_selectionAtFocusOut[response] =
                box->hasSelectedText()
                    ? Selection{box->selectionStart(), static_cast<int>(box->selectedText().size())}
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

    // Replaces the selection (or inserts at the caret) and leaves the caret
    // behind the inserted text.
    box->insert(m_placeholderList->currentData().toString());
}

void CChatResponsesDlg::ShowQuoteWarning() {
    const bool quoted = std::any_of(m_responseBoxes.begin(), m_responseBoxes.end(), [](const QLineEdit* box) {
        return box != nullptr && box->text().contains(QLatin1Char('"'));
    });
    m_quoteWarning->setVisible(quoted);
}

}  // namespace zelk
