#pragma once

#include "store/IncomeRow.h"
#include "store/OutgoingRow.h"

#include <QString>

class DataFolder;

// The two ledger files of a job card: the income file (jobCardName +
// "entrate") and the outgoings file (jobCardName + "uscite"), each one record
// of texts per row, all 100 rows in order. The texts are written as given:
// formatting the amounts is up to the caller.
namespace LedgerFiles {

// A missing file reads as empty rows; a short or damaged one fills the rows
// read whole before the failure and leaves the others empty.
IncomeTable readIncome(const DataFolder &folder, const QString &jobCardName);
OutgoingTable readOutgoings(const DataFolder &folder, const QString &jobCardName);

bool writeIncome(const DataFolder &folder, const QString &jobCardName, const IncomeTable &rows);
bool writeOutgoings(const DataFolder &folder, const QString &jobCardName,
                    const OutgoingTable &rows);

} // namespace LedgerFiles
