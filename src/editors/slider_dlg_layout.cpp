// The controls of a slider dialog, built from its layout: the level list at
// the top, the group boxes with their two columns of label, slider and edit
// box, and the OK / Cancel / Apply to All row.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <string_view>

#include "editors/slider_control.h"
#include "editors/slider_dlg.h"
#include "qt/control_id.h"
#include "qt/dialog_parts.h"

namespace zelk {
namespace {

// Grid columns of a group: label, slider, edit box; a gap; the same again.
constexpr int kColumnsPerSide = 3;
constexpr int kRightSideStart = kColumnsPerSide + 1;

QLineEdit* MakeEditBox(const SliderBinding& row, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(IdName(row.editId));
    edit->setAlignment(Qt::AlignRight);
    // Wide enough for "4000" or "1.00" and a little more.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    if (row.form == EditForm::Digits) {
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    return edit;
}

QString LabelText(const SliderBinding& row) {
    const std::string_view label = row.Label();
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

// What screen readers and test tools call a row's slider and edit box: its
// label without the colon, and the group's title when another row of the
// dialog has the same label (the weapons of the two aim groups).
QString RowName(const SliderDialogLayout& layout, const SliderBinding& row, const SliderGroup& group) {
    QString name = LabelText(row);
    int sameLabel = 0;
    for (const SliderBinding& other : layout.rows) sameLabel += other.Label() == row.Label();
    if (sameLabel > 1) name += QStringLiteral(" (%1)").arg(QString::fromLatin1(group.title));
    return name;
}

}  // namespace

void CSliderDlg::BuildControls() {
    setWindowTitle(QString::fromLatin1(m_layout.caption));
    auto* layout = new QVBoxLayout(this);

    auto* levelRow = new QHBoxLayout;
    auto* levelLabel = new QLabel(QStringLiteral("Current skill &level:"), this);
    if (m_layout.levelLabelId != 0) levelLabel->setObjectName(IdName(m_layout.levelLabelId));
    m_levelList = MakeLevelList(this);
    m_levelList->setCurrentIndex(-1);
    levelLabel->setBuddy(m_levelList);
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(m_levelList);
    levelRow->addStretch(1);
    layout->addLayout(levelRow);
    connect(m_levelList, &QComboBox::activated, this, [this] { OnLevelSwitch(); });

    m_header = new QVBoxLayout;
    layout->addLayout(m_header);

    std::size_t rowIndex = 0;
    for (const SliderGroup& group : m_layout.groups) {
        auto* box = new QGroupBox(QString::fromLatin1(group.title), this);
        if (group.groupId != 0) box->setObjectName(IdName(group.groupId));
        auto* grid = new QGridLayout(box);
        grid->setColumnMinimumWidth(kColumnsPerSide, 16);
        GroupGrid placed{grid, {0, 0}};
        for (int i = 0; i < group.rowCount; ++i, ++rowIndex) {
            const SliderBinding& row = m_layout.rows[rowIndex];
            int side = i < group.leftRows ? 0 : 1;
            int column = side * kRightSideStart;
            int line = placed.nextRow[side]++;

            auto* slider = new SliderControl(box);
            slider->setObjectName(IdName(row.sliderId));
            slider->setMinimumWidth(150);
            auto* edit = MakeEditBox(row, box);
            auto* label = new QLabel(LabelText(row) + QLatin1Char(':'), box);
            label->setBuddy(edit);
            const QString name = RowName(m_layout, row, group);
            slider->setAccessibleName(name);
            edit->setAccessibleName(name);
            grid->addWidget(label, line, column);
            grid->addWidget(slider, line, column + 1);
            grid->addWidget(edit, line, column + 2);

            connect(slider, &SliderControl::released, this, [this, rowIndex] { OnSliderReleased(rowIndex); });
            connect(slider, &QSlider::valueChanged, this, [this, rowIndex] { OnSliderMoved(rowIndex); });
            connect(edit, &QLineEdit::textEdited, this, [this, rowIndex] { OnTextTyped(rowIndex); });
            m_sliders.push_back(slider);
            m_edits.push_back(edit);
        }
        m_groups.push_back(placed);
        layout->addWidget(box);
    }

    m_footer = new QHBoxLayout;
    layout->addLayout(m_footer);

    QPushButton* ok = MakeOkButton(*this, QStringLiteral("&OK"));
    QPushButton* cancel = MakeCancelButton(*this, QStringLiteral("&Cancel"));
    m_applyToAll = MakeButton(m_layout.applyAllId, QStringLiteral("&Apply to All"), this);
    connect(ok, &QPushButton::clicked, this, &CSliderDlg::accept);
    connect(m_applyToAll, &QPushButton::clicked, this, [this] { OnApplyToAll(); });
    layout->addLayout(OkCancelApplyRow(ok, cancel, m_applyToAll));
}

void CSliderDlg::AddToColumn(int group, int column, QWidget* widget) {
    GroupGrid& placed = m_groups[static_cast<std::size_t>(group)];
    int side = column == 0 ? 0 : 1;
    placed.grid->addWidget(widget, placed.nextRow[side]++, side * kRightSideStart, 1, kColumnsPerSide, Qt::AlignCenter);
}

}  // namespace zelk
