#include "invoices/InvoiceLedgerReader.h"

#include "store/Cp1252.h"
#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/RecordScanner.h"

#include <QFile>

#include <cstdio>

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

// The whole file, read with the C library: opening thousands of small files
// through QFile costs several times the reading itself.
QByteArray bytesOf(const DataFolder &folder, const QString &fileName)
{
    QByteArray bytes;
    if (!DataFolder::isSafeFileName(fileName))
        return bytes;
    const QByteArray path = QFile::encodeName(folder.path() + u'/' + fileName);
    std::FILE *file = std::fopen(path.constData(), "rb");
    if (!file)
        return bytes;
    // Ledger files are a few kilobytes: one read takes most of them whole.
    qsizetype size = 0;
    std::size_t got;
    do {
        bytes.resize(size + 16384);
        got = std::fread(bytes.data() + size, 1, 16384, file);
        size += qsizetype(got);
    } while (got == 16384);
    bytes.truncate(size);
    std::fclose(file);
    return bytes;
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
            rows.append(row);
    }
    return rows;
}

QList<IncomeRow> invoiced(const DataFolder &folder, const QString &jobCardName)
{
    return invoicedIn(bytesOf(folder, FileNames::income(jobCardName)));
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
            rows.append(row);
    }
    return rows;
}

QList<OutgoingRow> purchaseInvoices(const DataFolder &folder, const QString &jobCardName)
{
    return purchaseInvoicesIn(bytesOf(folder, FileNames::outgoings(jobCardName)));
}

} // namespace InvoiceLedgerReader
