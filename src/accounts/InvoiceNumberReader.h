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

private:
    explicit InvoiceNumberReader(QByteArrayView bytes);
    // The next value, as RecordReader reads it; false at the end of the data
    // and on a value longer than RecordReader accepts.
    bool next(QByteArrayView &value);
    // Most rows of an income file are unused: they are passed over whole.
    bool skipEmptyRecord();

    const char *m_at;
    const char *m_end;
};
