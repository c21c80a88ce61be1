// The chat responses editor: the ten lines that the bot may say in one chat
// situation, with the placeholders that the situation offers (each with what
// the game fills in for it).
#pragma once

#include <QString>
#include <array>

#include "core/bot_record.h"
#include "qt/modal_runner.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zelk {

class CChatResponsesDlg : public OpeningDialog {
    Q_OBJECT

public:
    static constexpr int kIdTitleLabel = 1269;
    static constexpr int kIdTitleBox = 1280;
    static constexpr int kIdPlaceholderList = 1295;
    static constexpr int kIdInsert = 1291;
    // Shown while a response holds a double quote, which the game cannot say.
    static constexpr int kIdQuoteWarning = 1296;
    // How much room the response worked in has left, when it is near the end.
    static constexpr int kIdRoomLeft = 1297;
    // What a response box left out of what was typed or pasted.
    static constexpr int kIdLeftOut = 1298;
    // The room left is shown from this many characters on.
    static constexpr int kRoomShownFrom = 10;
    // Response 1 to Response 10.
    static constexpr std::array<int, kChatResponses> kIdResponseLabels = {1268, 1270, 1271, 1272, 1273,
                                                                          1274, 1275, 1276, 1277, 1278};
    static constexpr std::array<int, kChatResponses> kIdResponseBoxes = {1279, 1281, 1282, 1283, 1284,
                                                                         1285, 1286, 1287, 1288, 1289};

    using Responses = std::array<QString, kChatResponses>;

    explicit CChatResponsesDlg(QWidget* parent = nullptr);

    // The owner sets the situation's display name and the ten texts before
    // running the dialog, and reads the texts back after OK. A box takes no
    // more than Create source writes of a line (a text given longer is shown
    // as it is, and said to be too long).
    void SetTitle(const QString& title) { m_strTitle = title; }
    void SetResponses(const Responses& responses) { m_strResponse = responses; }
    const Responses& GetResponses() const { return m_strResponse; }

    void OnOpen() override;
    // The focus on the first response at every opening, its text not
    // selected: Insert works on the selection, and would replace a whole line
    // the user never selected.
    void PrepareKeyboard() override;
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a box had selected when it lost the focus (a line edit drops its
    // selection then, but Insert must still replace it).
    struct Selection {
        int start = -1;
        int length = 0;
    };

    void OnInsert();
    void ShowQuoteWarning();
    void ShowRoomLeft(int response);
    void ShowLeftOut(int response, const QString& characters);
    int ResponseOfBox(const QObject* box) const;  // 0..9, or -1

    QString m_strTitle;
    Responses m_strResponse;
    // Id of the response box the user worked in last: focused by a click or
    // a shortcut, or typed in. A box that Tab only passes through on the way
    // to the placeholder list does not count.
    int m_nLastEdit = kIdResponseBoxes[0];

    QLineEdit* m_titleBox = nullptr;
    std::array<QLineEdit*, kChatResponses> m_responseBoxes{};
    std::array<Selection, kChatResponses> m_selectionAtFocusOut{};
    QComboBox* m_placeholderList = nullptr;
    QLabel* m_quoteWarning = nullptr;
    QLabel* m_roomLeft = nullptr;
    QLabel* m_leftOut = nullptr;
};

}  // namespace zelk
