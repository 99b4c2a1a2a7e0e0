#pragma once

#include "stats/StatisticsPeriod.h"
#include "store/IncomeRow.h"
#include "store/OutgoingRow.h"

#include <QList>

class DataFolder;

// The records of a job card's ledger that lie in a period, in file order.
// A ledger is read as LedgerFiles reads it, up to its first record with an
// empty date (at most 100); the file is scanned in memory and only the
// records of the period are decoded, which keeps a gathering over every job
// card close to the cost of reading the files. A missing file has none.
namespace PeriodRecords {

QList<IncomeRow> income(const DataFolder &folder, const QString &jobCardName,
                        const StatisticsPeriod &period);
QList<OutgoingRow> outgoings(const DataFolder &folder, const QString &jobCardName,
                             const StatisticsPeriod &period);

} // namespace PeriodRecords
