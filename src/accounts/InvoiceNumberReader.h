#pragma once

#include "store/RecordScanner.h"

#include <QByteArrayView>
#include <QStringList>

// Reads only the invoice numbers of an income file, as the numbering walk
// over every customer's job cards needs them: the numbers present in the
// records read whole (at most 100), in file order. It follows the record
// reading rules (so it counts exactly the rows LedgerFiles::readIncome
// fills) but decodes nothing else, which keeps the walk over a thousand
// customers' ledgers fast.
namespace InvoiceNumberReader {

// Calls `found` with the bytes of each invoice number present, in file order.
template <typename Found> void scan(QByteArrayView bytes, Found &&found)
{
    constexpr int incomeRows = 100;
    constexpr int valuesPerRow = 9;
    constexpr int invoiceNumberValue = 2; // the third value of a record
    RecordScanner scanner(bytes);
    QByteArrayView value;
    for (int row = 0; row < incomeRows; ++row) {
        // Most rows of an income file are unused: they are passed over whole.
        row += scanner.skipEmptyRecords(valuesPerRow, incomeRows - row);
        if (row == incomeRows)
            return;
        QByteArrayView number;
        for (int v = 0; v < valuesPerRow; ++v) {
            if (!scanner.next(value))
                return;
            if (v == invoiceNumberValue)
                number = value;
        }
        if (!number.isEmpty())
            found(number);
    }
}

QStringList readBytes(QByteArrayView bytes);

} // namespace InvoiceNumberReader
