#include "FuzzFolder.h"

#include "store/FileNames.h"
#include "store/LedgerFiles.h"

// The income and outgoings files of a job card.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &fuzz = FuzzFolder::instance();
    const QString job = FileNames::jobCard(QStringLiteral("Rezev Uroze-schedaC"), 1);
    fuzz.putTwo(FileNames::income(job), FileNames::outgoings(job), data, size);
    LedgerFiles::readIncome(fuzz.folder(), job);
    LedgerFiles::readOutgoings(fuzz.folder(), job);
    return 0;
}
