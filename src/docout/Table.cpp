#include "docout/Table.h"

Table::Table(int rows, int columns, const QString &fontName, double fontSize)
    : m_rows(rows), m_columns(columns), m_cells(qsizetype(rows) * columns), m_fontName(fontName),
      m_fontSize(fontSize)
{}

bool Table::contains(int row, int column) const
{
    return row >= 1 && row <= m_rows && column >= 1 && column <= m_columns;
}

const TableCell &Table::cell(int row, int column) const
{
    return m_cells.at(qsizetype(row - 1) * m_columns + column - 1);
}

TableCell &Table::cell(int row, int column)
{
    return m_cells[qsizetype(row - 1) * m_columns + column - 1];
}

void Table::alignColumn(int column, Alignment alignment)
{
    if (column < 1 || column > m_columns)
        return;
    for (int row = 1; row <= m_rows; ++row)
        cell(row, column).alignment = alignment;
}

void Table::alignAll(Alignment alignment)
{
    for (TableCell &c : m_cells)
        c.alignment = alignment;
}
