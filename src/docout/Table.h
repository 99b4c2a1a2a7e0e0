#pragma once

#include "docout/Alignment.h"
#include "docout/TableCell.h"
#include "docout/TableFormat.h"

#include <QList>
#include <QString>

// A table of the document. Rows and columns are counted from 1. All its text
// is in one font; its format chooses its look.
class Table
{
public:
    Table(int rows, int columns, const QString &fontName, double fontSize);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool contains(int row, int column) const;

    // The cell at (row, column), which must be inside the table.
    const TableCell &cell(int row, int column) const;
    TableCell &cell(int row, int column);

    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    void setFontSize(double size) { m_fontSize = size; }

    TableFormat format() const { return m_format; }
    void setFormat(TableFormat format) { m_format = format; }

    void alignColumn(int column, Alignment alignment);
    void alignAll(Alignment alignment);

private:
    int m_rows;
    int m_columns;
    QList<TableCell> m_cells;
    QString m_fontName;
    double m_fontSize;
    TableFormat m_format = TableFormat::Plain;
};
