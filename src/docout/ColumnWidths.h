#pragma once

#include <QList>

class Table;

// Shares the width of the text area among a table's columns in proportion to
// the longest line each column holds, within limits, so short number columns
// stay narrow and names get room.
namespace ColumnWidths {

// Widths in twentieths of a point, adding up to total.
QList<int> of(const Table &table, int total);

} // namespace ColumnWidths
