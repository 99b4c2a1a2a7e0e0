#pragma once

#include <QList>

class Table;

// Shares the width of the text area among a table's columns: each column gets
// room for the longest word of its data (the rows after the header row) when
// the table allows it, and the rest goes to the columns whose lines are
// longer, so numbers and dates do not break while names and descriptions get
// the space.
namespace ColumnWidths {

// The blank space left and right of the text of every cell, in twentieths
// of a point: narrower for small text, so that tables of many columns in
// small print keep room for their words.
int cellMargin(double fontSize);

// Widths in twentieths of a point, adding up to total.
QList<int> of(const Table &table, int total);

} // namespace ColumnWidths
