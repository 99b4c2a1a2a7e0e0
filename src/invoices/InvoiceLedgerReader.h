#pragma once

#include "store/IncomeRow.h"
#include "store/OutgoingRow.h"

#include <QByteArrayView>
#include <QList>

class DataFolder;

// Reads from a job card's ledger files only the rows the registers list,
// scanning the bytes in memory (RecordScanner) and decoding only those rows.
// The rows are kept by the data folder's index, so a gathering repeated over
// unchanged files reads none of them again. A missing file gives no rows; a
// damaged one the rows read whole before the damage.
namespace InvoiceLedgerReader {

// The income rows with an invoice number, in file order, up to the first
// row without amount (at most 100 rows).
QList<IncomeRow> invoiced(const DataFolder &folder, const QString &jobCardName);
QList<IncomeRow> invoicedIn(QByteArrayView bytes);

// The outgoings rows with the supplier's invoice number, of all 100 rows.
QList<OutgoingRow> purchaseInvoices(const DataFolder &folder, const QString &jobCardName);
QList<OutgoingRow> purchaseInvoicesIn(QByteArrayView bytes);

} // namespace InvoiceLedgerReader
