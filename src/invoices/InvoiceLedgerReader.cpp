#include "invoices/InvoiceLedgerReader.h"

#include "store/Cp1252.h"
#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/FolderIndex.h"
#include "store/RecordScanner.h"

#include <QFile>

namespace {

constexpr int ledgerRows = 100;
// Unused rows as the ledger writes them: empty texts only.
constexpr QByteArrayView emptyIncome("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
constexpr QByteArrayView emptyOutgoing("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");

// Reads one row whole; false when the data end or fail before its last value.
template <typename Row, std::size_t N>
bool readRow(RecordScanner &scanner, Row &row, const std::array<QString Row::*, N> &fields)
{
    std::array<QByteArrayView, N> values;
    for (QByteArrayView &value : values) {
        if (!scanner.next(value))
            return false;
    }
    for (std::size_t f = 0; f < N; ++f)
        row.*fields[f] = values[f].isEmpty() ? QString() : Cp1252::decode(values[f]);
    return true;
}

// The rows kept by the folder index: a gathering repeated over unchanged
// files only looks at their stamps.
template <typename Row>
QList<Row> cached(const DataFolder &folder, const QString &fileName,
                  QList<Row> (*decode)(QByteArrayView))
{
    if (!DataFolder::isSafeFileName(fileName))
        return {};
    return folder.index().value(QFile::encodeName(fileName), decode);
}

} // namespace

namespace InvoiceLedgerReader {

QList<IncomeRow> invoicedIn(QByteArrayView bytes)
{
    RecordScanner scanner(bytes);
    QList<IncomeRow> rows;
    for (int r = 0; r < ledgerRows; ++r) {
        IncomeRow row;
        if (scanner.skip(emptyIncome) || !readRow(scanner, row, incomeFieldOrder) ||
            !row.isPayment())
            break;
        if (row.isInvoiced())
            rows.append(std::move(row));
    }
    return rows;
}

QList<IncomeRow> invoiced(const DataFolder &folder, const QString &jobCardName)
{
    return cached(folder, FileNames::income(jobCardName), &invoicedIn);
}

QList<OutgoingRow> purchaseInvoicesIn(QByteArrayView bytes)
{
    RecordScanner scanner(bytes);
    QList<OutgoingRow> rows;
    for (int r = 0; r < ledgerRows; ++r) {
        if (scanner.skip(emptyOutgoing))
            continue;
        OutgoingRow row;
        if (!readRow(scanner, row, outgoingFieldOrder))
            break;
        if (!row.nfspe.isEmpty())
            rows.append(std::move(row));
    }
    return rows;
}

QList<OutgoingRow> purchaseInvoices(const DataFolder &folder, const QString &jobCardName)
{
    return cached(folder, FileNames::outgoings(jobCardName), &purchaseInvoicesIn);
}

} // namespace InvoiceLedgerReader
