#include "accounts/InvoiceNumberReader.h"

#include "store/Cp1252.h"
#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/RecordScanner.h"

#include <QIODevice>

namespace {

constexpr int incomeRows = 100;
constexpr int valuesPerRow = 9;
constexpr int invoiceNumberValue = 2; // the third value of a record
// An unused row as the ledger writes it: nine empty texts.
constexpr QByteArrayView emptyRecord("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");

} // namespace

QStringList InvoiceNumberReader::read(const DataFolder &folder, const QString &jobCardName)
{
    const auto device = folder.openForReading(FileNames::income(jobCardName));
    if (!device)
        return {};
    return readBytes(device->readAll());
}

QStringList InvoiceNumberReader::readBytes(QByteArrayView bytes)
{
    RecordScanner reader(bytes);
    QStringList numbers;
    QByteArrayView value;
    for (int row = 0; row < incomeRows; ++row) {
        if (reader.skip(emptyRecord))
            continue;
        QByteArrayView number;
        for (int v = 0; v < valuesPerRow; ++v) {
            if (!reader.next(value))
                return numbers;
            if (v == invoiceNumberValue)
                number = value;
        }
        if (!number.isEmpty())
            numbers.append(Cp1252::decode(number.toByteArray()));
    }
    return numbers;
}
