#pragma once

#include <QByteArrayView>
#include <QStringList>

class DataFolder;

// Reads only the invoice numbers of an income file, as the numbering walk
// over every customer's job cards needs them: the numbers present in the
// records read whole (at most 100), in file order. It follows the record reading rules of
// RecordReader (so it counts exactly the rows LedgerFiles::readIncome
// fills) but scans the bytes in memory and decodes nothing else, which
// keeps the walk over a thousand customers' ledgers fast.
class InvoiceNumberReader
{
public:
    // Empty for a missing file.
    static QStringList read(const DataFolder &folder, const QString &jobCardName);
    static QStringList readBytes(QByteArrayView bytes);
};
