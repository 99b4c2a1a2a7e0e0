#include "shell/ui/RowGrid.h"

#include "shell/ui/CanvasControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

RowGrid::RowGrid(QWidget *parent, const QList<GridColumn> &columns, const GridLayout &layout)
    : QObject(parent), m_columns(columns), m_layout(layout)
{
    for (int row = 1; row <= layout.rows; ++row) {
        QList<QWidget *> cells;
        for (int c = 0; c < columns.size(); ++c)
            cells.append(make(parent, columns.at(c), row, c));
        m_cells.append(cells);
    }
    if (!layout.scrollName.isEmpty()) {
        m_scroll = CanvasControls::scrollBar(parent, layout.scrollName, layout.scrollGeometry,
                                             layout.scrollMaximum);
        connect(m_scroll, &QScrollBar::valueChanged, this, &RowGrid::scrolled);
    }
}

QRect RowGrid::columnRect(int column, int top, int height) const
{
    const GridColumn &c = m_columns.at(column);
    return {c.left, top, c.width, height};
}

QRect RowGrid::cellRect(int column, int row) const
{
    return columnRect(column, m_layout.top + (row - 1) * m_layout.step, m_layout.height);
}

QWidget *RowGrid::make(QWidget *parent, const GridColumn &column, int row, int c)
{
    using Kind = GridColumn::Kind;
    const QString name = CanvasControls::indexed(column.name, row);
    const QRect geometry = cellRect(c, row);
    switch (column.kind) {
    case Kind::Label:
        return CanvasControls::label(parent, name, QString(), geometry, column.style,
                                     column.tooltip);
    case Kind::Field:
    case Kind::Amount:
    case Kind::ShownAmount: {
        QLineEdit *edit = CanvasControls::field(parent, name, geometry, column.tooltip);
        if (column.kind != Kind::Field)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (column.kind == Kind::ShownAmount) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
        }
        connect(edit, &QLineEdit::textEdited, this,
                [this, row, c](const QString &text) { emit edited(row, c, text); });
        return edit;
    }
    case Kind::Combo: {
        auto *combo = new QComboBox(parent);
        combo->setObjectName(name);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setGeometry(geometry);
        combo->setToolTip(column.tooltip);
        connect(combo, &QComboBox::editTextChanged, this,
                [this, row, c](const QString &text) { emit edited(row, c, text); });
        return combo;
    }
    case Kind::Button: {
        QPushButton *button =
            CanvasControls::button(parent, name, column.caption, geometry, column.tooltip);
        connect(button, &QPushButton::clicked, this, [this, row, c] { emit clicked(row, c); });
        return button;
    }
    case Kind::Option: {
        auto *option = new QRadioButton(parent);
        option->setObjectName(name);
        option->setAutoExclusive(false);
        option->setGeometry(geometry);
        option->setToolTip(column.tooltip);
        connect(option, &QRadioButton::clicked, this, [this, row, c] { emit clicked(row, c); });
        return option;
    }
    case Kind::Check: {
        auto *box = new QCheckBox(parent);
        box->setObjectName(name);
        box->setGeometry(geometry);
        box->setToolTip(column.tooltip);
        connect(box, &QCheckBox::clicked, this, [this, row, c] { emit clicked(row, c); });
        return box;
    }
    case Kind::Trash: {
        auto *button = new QToolButton(parent);
        button->setObjectName(name);
        button->setIcon(parent->style()->standardIcon(QStyle::SP_TrashIcon));
        button->setAutoRaise(true);
        button->setGeometry(geometry);
        button->setToolTip(column.tooltip);
        connect(button, &QToolButton::clicked, this, [this, row, c] { emit clicked(row, c); });
        return button;
    }
    }
    return nullptr;
}

QWidget *RowGrid::cell(int row, int column) const
{
    return m_cells.at(row - 1).at(column);
}

void RowGrid::showText(int row, int column, const QString &text)
{
    QWidget *w = cell(row, column);
    const QSignalBlocker blocker(w);
    if (auto *label = qobject_cast<QLabel *>(w)) {
        label->setText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        CanvasControls::showText(edit, text);
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->currentText() != text) {
            combo->setEditText(text);
            combo->lineEdit()->setCursorPosition(0);
        }
    }
}

void RowGrid::showChecked(int row, int column, bool checked)
{
    auto *box = cellAs<QAbstractButton>(row, column);
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

void RowGrid::showScroll(int position)
{
    const QSignalBlocker blocker(m_scroll);
    m_scroll->setValue(position);
}

void RowGrid::showReadable(int row, int column, bool readable)
{
    CanvasControls::markReadable(cellAs<QLineEdit>(row, column), readable);
}
