#include "FuzzFolder.h"

#include "accounts/InvoiceNumberReader.h"
#include "store/FileNames.h"
#include "store/LedgerFiles.h"

#include <cstdlib>

// The fast invoice-number scanner against the full income reader: both
// must find the same numbers in the same order.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &fuzz = FuzzFolder::instance();
    const QString job = FileNames::jobCard(QStringLiteral("Rezev Uroze-schedaC"), 1);
    fuzz.put(FileNames::income(job), data, size);
    const QStringList scanned = InvoiceNumberReader::readBytes(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    QStringList read;
    for (const IncomeRow &row : LedgerFiles::readIncome(fuzz.folder(), job)) {
        if (!row.nf.isEmpty())
            read.append(row.nf);
    }
    if (scanned != read)
        std::abort();
    return 0;
}
