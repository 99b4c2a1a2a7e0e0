#include "FuzzFolder.h"

#include "store/FileNames.h"
#include "store/LetterFile.h"
#include "store/PhaseFile.h"

// The phase file and the letter file of a job card.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &fuzz = FuzzFolder::instance();
    const QString job = FileNames::jobCard(QStringLiteral("Rezev Uroze-schedaC"), 1);
    fuzz.putTwo(FileNames::phases(job), FileNames::letters(job), data, size);
    PhaseFile::read(fuzz.folder(), job);
    LetterFile::read(fuzz.folder(), job);
    return 0;
}
