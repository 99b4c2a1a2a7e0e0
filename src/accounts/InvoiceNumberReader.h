#pragma once

#include <QByteArrayView>
#include <QStringList>

// Reads only the invoice numbers of an income file, as the numbering walk
// over every customer's job cards needs them: the numbers present in the
// records read whole (at most 100), in file order. It follows the record
// reading rules (so it counts exactly the rows LedgerFiles::readIncome
// fills) but decodes nothing else, which keeps the walk over a thousand
// customers' ledgers fast.
namespace InvoiceNumberReader {

QStringList readBytes(QByteArrayView bytes);

} // namespace InvoiceNumberReader
