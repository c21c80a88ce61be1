#include "editors/chat/chat_line_preview.h"

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>

#include "core/chat_path.h"
#include "core/chat_types.h"
#include "qt/control_id.h"
#include "qt/latin1.h"

namespace zelk {
namespace {

QString SampleNamesNote() {
    const ChatSampleNames names;
    const auto text = [](std::string_view name) { return FromLatin1(std::string(name)); };
    return QStringLiteral("With sample names: the bot is %1, any other player %2, the level %3, a weapon %4")
        .arg(text(names.bot), text(names.player), text(names.level), text(names.weapon));
}

}  // namespace

CChatLinePreview::CChatLinePreview(QLineEdit& responseBox, QLineEdit& titleBox, int id, QWidget* parent)
    : QLabel(parent), m_responseBox(responseBox), m_titleBox(titleBox) {
    WithId(this, id);
    setAccessibleName(QStringLiteral("Response %1 as the players see it").arg(id - kIdFirstPreview + 1));
    setTextFormat(Qt::PlainText);  // the line is the user's text, never markup
    setMinimumHeight(fontMetrics().height());
    connect(&responseBox, &QLineEdit::textChanged, this, &CChatLinePreview::Refresh);
    connect(&titleBox, &QLineEdit::textChanged, this, &CChatLinePreview::Refresh);
    Refresh();
}

void CChatLinePreview::Refresh() {
    const ChatType* type = FindChatTypeByDisplayName(ToLatin1(m_titleBox.text()));
    const QString typed = m_responseBox.text();
    m_bChanged = false;
    if (type == nullptr || typed.isEmpty()) {
        clear();
        setToolTip(QString());
        return;
    }
    const SaidChatLine said = SayChatLine(ToLatin1(typed), *type, GameEngine::Maintained);
    QStringList reasons;
    for (const ChatChange& change : said.changes) reasons << FromLatin1(DescribeChatChange(change));
    m_bChanged = !reasons.isEmpty();
    const QString line = FromLatin1(said.text);
    setText(m_bChanged ? QStringLiteral("Players see (changed by the game): %1").arg(line)
                       : QStringLiteral("Players see: %1").arg(line));
    setToolTip(m_bChanged ? QStringLiteral("The game changes this line:\n") + reasons.join(QLatin1Char('\n'))
                          : SampleNamesNote());
    setAccessibleDescription(toolTip());
    // Changed lines stand out; the others stay as quiet as the boxes' placeholder text.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText,
                     m_bChanged ? QColor(0xa0, 0x30, 0x00) : QApplication::palette().color(QPalette::PlaceholderText));
    setPalette(colours);
}

}  // namespace zelk
