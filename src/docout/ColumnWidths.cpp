#include "docout/ColumnWidths.h"

#include "docout/Table.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The average width of a character as a share of the font size: wide fonts
// such as Century Gothic need about this much, narrow ones get some air.
constexpr double averageCharacter = 0.6;
// Lines longer than this wrap anyway; they should not take all the room.
constexpr int longestCounted = 80;

struct Measure
{
    int dataWord = 1;
    int word = 1;
    int line = 1;
};

Measure measure(const Table &table, int column)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n\f\v]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const int firstDataRow = table.rows() > 1 ? 2 : 1;
    Measure m;
    for (int row = 1; row <= table.rows(); ++row) {
        for (const QString &line : table.cell(row, column).text.split(lineBreaks)) {
            const QString trimmed = line.trimmed();
            m.line = std::max(m.line, int(std::min<qsizetype>(trimmed.size(), longestCounted)));
            for (const QString &word : trimmed.split(blanks, Qt::SkipEmptyParts)) {
                const int length = int(std::min<qsizetype>(word.size(), longestCounted));
                m.word = std::max(m.word, length);
                if (row >= firstDataRow)
                    m.dataWord = std::max(m.dataWord, length);
            }
        }
    }
    m.line = std::max(m.line, m.word);
    return m;
}

double sum(const QList<double> &widths)
{
    double total = 0;
    for (double width : widths)
        total += width;
    return total;
}

// Widths between low and high, which does not fit, adding up to total: each
// column gets its low width and a share of the rest in proportion to what it
// misses of its high width.
QList<double> between(const QList<double> &low, const QList<double> &high, int total)
{
    const double lowSum = sum(low);
    const double factor = (total - lowSum) / (sum(high) - lowSum);
    QList<double> widths;
    for (qsizetype i = 0; i < low.size(); ++i)
        widths.append(low[i] + factor * (high[i] - low[i]));
    return widths;
}

// Shares total in proportion to the weights; the last share takes what the
// rounding leaves.
QList<int> share(const QList<double> &weights, int total)
{
    const double all = sum(weights);
    QList<int> widths;
    int given = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        const int width = i + 1 == weights.size() ? total - given : int(total * weights[i] / all);
        widths.append(width);
        given += width;
    }
    return widths;
}

// When not even the longest words fit, the columns whose words are short keep
// their width and only the widest are cut down, all to the same width.
QList<double> levelled(const QList<double> &minimum, int total)
{
    QList<double> ascending = minimum;
    std::sort(ascending.begin(), ascending.end());
    double remaining = total;
    double level = ascending.last();
    for (qsizetype i = 0; i < ascending.size(); ++i) {
        const qsizetype left = ascending.size() - i;
        if (ascending[i] * left > remaining) {
            level = remaining / left;
            break;
        }
        remaining -= ascending[i];
    }
    QList<double> widths;
    for (double width : minimum)
        widths.append(std::min(width, level));
    return widths;
}

} // namespace

int ColumnWidths::cellMargin(double fontSize)
{
    return std::clamp(qRound(fontSize * 7), 40, 85);
}

QList<int> ColumnWidths::of(const Table &table, int total)
{
    // One character more than counted, for the widths the average misses.
    const int margins =
        2 * cellMargin(table.fontSize()) + qRound(table.fontSize() * 20 * averageCharacter);
    const double character = table.fontSize() * 20 * averageCharacter;
    // From least to most room: the longest word of the data, the longest word
    // of the header too, the longest line.
    QList<double> dataWords;
    QList<double> words;
    QList<double> lines;
    for (int column = 1; column <= table.columns(); ++column) {
        const Measure m = measure(table, column);
        dataWords.append(margins + m.dataWord * character);
        words.append(margins + m.word * character);
        lines.append(margins + m.line * character);
    }
    if (sum(lines) <= total)
        return share(lines, total);
    if (sum(words) <= total)
        return share(between(words, lines, total), total);
    if (sum(dataWords) < total)
        return share(between(dataWords, words, total), total);
    return share(levelled(dataWords, total), total);
}
