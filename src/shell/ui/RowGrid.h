#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QScrollBar;
class QWidget;

// One column of a row grid: its control array's name ("numc" gives numc_1,
// numc_2, ...), where it stands, what kind of control it is, and its tooltip
// (rows that change it set it themselves).
struct GridColumn
{
    enum class Kind
    {
        Label,       // a text shown, in the column's style
        Field,       // a text typed, from its start
        Amount,      // a text typed, right-aligned
        ShownAmount, // a figure shown, right-aligned, never typed into
        Combo,       // a text typed or chosen from a list
        Button,      // a push button with the column's caption
        Option,      // an option button (the rows are not exclusive)
        Check,       // a check box
        Trash,       // a small button with the trash picture
    };

    QString name;
    int left;
    int width;
    Kind kind;
    QString tooltip;
    QString caption = {}; // buttons
    QString style = {};   // labels
};

// Where the rows stand and the scroll bar beside them.
struct GridLayout
{
    int top;
    int step;
    int height;
    int rows;
    QString scrollName; // empty: no scroll bar
    QRect scrollGeometry;
    int scrollMaximum = 1;
};

// The rows of controls a window shows over a numbered table, one control
// array per column, with their scroll bar. What the user does comes out as
// signals with the row (1 to rows) and column; what the window shows goes in
// without any signal, so showing never reads as typing.
class RowGrid : public QObject
{
    Q_OBJECT

public:
    RowGrid(QWidget *parent, const QList<GridColumn> &columns, const GridLayout &layout);

    int rowCount() const { return m_layout.rows; }
    QWidget *cell(int row, int column) const;
    template <typename T> T *cellAs(int row, int column) const
    {
        return qobject_cast<T *>(cell(row, column));
    }
    QScrollBar *scrollBar() const { return m_scroll; }
    // The geometry a column's cell has in a row, or at another top.
    QRect cellRect(int column, int row) const;
    QRect columnRect(int column, int top, int height) const;

    // Shows a text in a label, field or combo box (fields and combo boxes
    // from their start, an unchanged text left alone).
    void showText(int row, int column, const QString &text);
    void showChecked(int row, int column, bool checked);
    void showScroll(int position);
    // Marks an amount that cannot be read as a number.
    void showReadable(int row, int column, bool readable);

signals:
    void edited(int row, int column, const QString &text);
    void clicked(int row, int column);
    void scrolled(int position);

private:
    QWidget *make(QWidget *parent, const GridColumn &column, int row, int column_);

    QList<GridColumn> m_columns;
    GridLayout m_layout;
    QList<QList<QWidget *>> m_cells; // by row, then column
    QScrollBar *m_scroll = nullptr;
};
