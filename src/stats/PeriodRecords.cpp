#include "stats/PeriodRecords.h"

#include "store/Cp1252.h"
#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/RecordScanner.h"

#include <QIODevice>

namespace {

constexpr int ledgerRows = 100;
constexpr int dateValue = 1; // the second value of every ledger record

// An unused row as the ledgers write it: empty texts only.
QByteArray emptyRecord(int values)
{
    QByteArray record;
    for (int v = 0; v < values; ++v)
        record += v + 1 < values ? QByteArrayView("\"\",") : QByteArrayView("\"\"\r\n");
    return record;
}

template <typename Row, std::size_t N>
QList<Row> inPeriod(const DataFolder &folder, const QString &fileName,
                    const std::array<QString Row::*, N> &fields, const StatisticsPeriod &period)
{
    static const QByteArray empty = emptyRecord(int(N));
    QList<Row> rows;
    const auto device = folder.openForReading(fileName);
    if (!device)
        return rows;
    const QByteArray bytes = device->readAll();
    RecordScanner scanner(bytes);
    std::array<QByteArrayView, N> values;
    for (int r = 0; r < ledgerRows; ++r) {
        if (scanner.skip(empty))
            break; // its date is empty
        for (QByteArrayView &value : values) {
            if (!scanner.next(value))
                return rows;
        }
        if (values[dateValue].isEmpty())
            break;
        // A date that is not plain ASCII is no date: decoding it for the
        // check alone is enough.
        if (!period.contains(QString::fromLatin1(values[dateValue])))
            continue;
        Row row;
        for (std::size_t v = 0; v < N; ++v)
            row.*fields[v] = Cp1252::decode(values[v].toByteArray());
        rows.append(row);
    }
    return rows;
}

} // namespace

namespace PeriodRecords {

QList<IncomeRow> income(const DataFolder &folder, const QString &jobCardName,
                        const StatisticsPeriod &period)
{
    return inPeriod(folder, FileNames::income(jobCardName), incomeFieldOrder, period);
}

QList<OutgoingRow> outgoings(const DataFolder &folder, const QString &jobCardName,
                             const StatisticsPeriod &period)
{
    return inPeriod(folder, FileNames::outgoings(jobCardName), outgoingFieldOrder, period);
}

} // namespace PeriodRecords
