#include "accounts/InvoiceNumberReader.h"

#include "store/Cp1252.h"
#include "store/RecordScanner.h"

namespace {

constexpr int incomeRows = 100;
constexpr int valuesPerRow = 9;
constexpr int invoiceNumberValue = 2; // the third value of a record

} // namespace

namespace InvoiceNumberReader {

QStringList readBytes(QByteArrayView bytes)
{
    RecordScanner scanner(bytes);
    QStringList numbers;
    QByteArrayView value;
    for (int row = 0; row < incomeRows; ++row) {
        // Most rows of an income file are unused: they are passed over whole.
        if (scanner.skipEmptyTexts(valuesPerRow))
            continue;
        QByteArrayView number;
        for (int v = 0; v < valuesPerRow; ++v) {
            if (!scanner.next(value))
                return numbers;
            if (v == invoiceNumberValue)
                number = value;
        }
        if (!number.isEmpty())
            numbers.append(Cp1252::decode(number));
    }
    return numbers;
}

} // namespace InvoiceNumberReader
