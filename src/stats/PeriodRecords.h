#pragma once

#include "stats/StatisticsPeriod.h"
#include "store/IncomeRow.h"
#include "store/OutgoingRow.h"

#include <QList>

class DataFolder;

// The records of a job card's ledger that lie in a period, in file order.
// A ledger is read as LedgerFiles reads it, up to its first record with an
// empty date (at most 100), through the data folder's index: its records are
// decoded once with their dates' month indexes, and a gathering repeated over
// unchanged files only looks at their stamps. A missing file has none.
namespace PeriodRecords {

QList<IncomeRow> income(const DataFolder &folder, const QString &jobCardName,
                        const StatisticsPeriod &period);
QList<OutgoingRow> outgoings(const DataFolder &folder, const QString &jobCardName,
                             const StatisticsPeriod &period);

} // namespace PeriodRecords
