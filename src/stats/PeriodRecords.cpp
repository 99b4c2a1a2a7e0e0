#include "stats/PeriodRecords.h"

#include "store/Cp1252.h"
#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/FolderIndex.h"
#include "store/RecordScanner.h"

#include <QFile>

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

// A record with the month index of its date (0 for no valid date).
template <typename Row> struct Dated
{
    int monthIndex = 0;
    Row row;
};

// Every record of a ledger up to its first with an empty date, decoded once
// and kept by the folder index for the rest of the run.
template <typename Row, std::size_t N>
QList<Dated<Row>> datedRecords(QByteArrayView bytes, const std::array<QString Row::*, N> &fields)
{
    static const QByteArray empty = emptyRecord(int(N));
    QList<Dated<Row>> records;
    RecordScanner scanner(bytes);
    std::array<QByteArrayView, N> values;
    for (int r = 0; r < ledgerRows; ++r) {
        if (scanner.skip(empty))
            break; // its date is empty
        for (QByteArrayView &value : values) {
            if (!scanner.next(value))
                return records;
        }
        if (values[dateValue].isEmpty())
            break;
        Dated<Row> &record = records.emplace_back();
        for (std::size_t v = 0; v < N; ++v) {
            if (!values[v].isEmpty())
                record.row.*fields[v] = Cp1252::decode(values[v]);
        }
        record.monthIndex = StatisticsPeriod::monthIndexOf(record.row.*fields[dateValue]);
    }
    return records;
}

QList<Dated<IncomeRow>> datedIncome(QByteArrayView bytes)
{
    return datedRecords(bytes, incomeFieldOrder);
}

QList<Dated<OutgoingRow>> datedOutgoings(QByteArrayView bytes)
{
    return datedRecords(bytes, outgoingFieldOrder);
}

template <typename Row>
QList<Row> inPeriod(const DataFolder &folder, const QString &fileName,
                    QList<Dated<Row>> (*decode)(QByteArrayView), const StatisticsPeriod &period)
{
    QList<Row> rows;
    if (!DataFolder::isSafeFileName(fileName))
        return rows;
    const int start = period.startIndex();
    const int end = period.endIndex();
    for (const Dated<Row> &record : folder.index().value(QFile::encodeName(fileName), decode)) {
        if (record.monthIndex != 0 && record.monthIndex >= start && record.monthIndex <= end)
            rows.append(record.row);
    }
    return rows;
}

} // namespace

namespace PeriodRecords {

QList<IncomeRow> income(const DataFolder &folder, const QString &jobCardName,
                        const StatisticsPeriod &period)
{
    return inPeriod(folder, FileNames::income(jobCardName), &datedIncome, period);
}

QList<OutgoingRow> outgoings(const DataFolder &folder, const QString &jobCardName,
                             const StatisticsPeriod &period)
{
    return inPeriod(folder, FileNames::outgoings(jobCardName), &datedOutgoings, period);
}

} // namespace PeriodRecords
