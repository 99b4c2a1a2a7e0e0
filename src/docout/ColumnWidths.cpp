#include "docout/ColumnWidths.h"

#include "docout/Table.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Columns are weighed by their longest line within these bounds: a column of
// one-digit numbers still shows a header word, and one long text cannot
// squeeze the others to nothing.
constexpr int narrowest = 4;
constexpr int widest = 32;

int longestLine(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("[\r\n\f\v]"));
    int longest = 0;
    for (const QString &line : text.split(breaks))
        longest = std::max(longest, int(line.trimmed().size()));
    return longest;
}

} // namespace

QList<int> ColumnWidths::of(const Table &table, int total)
{
    QList<int> weights(table.columns(), narrowest);
    for (int column = 1; column <= table.columns(); ++column) {
        int &weight = weights[column - 1];
        for (int row = 1; row <= table.rows() && weight < widest; ++row)
            weight = std::max(weight, longestLine(table.cell(row, column).text));
        weight = std::min(weight, widest);
    }
    int sum = 0;
    for (int weight : weights)
        sum += weight;
    QList<int> widths;
    int given = 0;
    for (int column = 0; column < weights.size(); ++column) {
        const int width = column + 1 == weights.size() ? total - given
                                                       : int(qint64(total) * weights[column] / sum);
        widths.append(width);
        given += width;
    }
    return widths;
}
