#include "FuzzFolder.h"

#include "store/FileNames.h"
#include "store/RegistryFiles.h"

// A contact card and a job card.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &fuzz = FuzzFolder::instance();
    const QString name = QStringLiteral("Rezev Uroze");
    const QString cardKey = FileNames::cardKey(name, NameKind::Customer);
    fuzz.putTwo(FileNames::contactCard(name), FileNames::jobCard(cardKey, 1), data, size);
    RegistryFiles::readContactCard(fuzz.folder(), name);
    RegistryFiles::readJobCard(fuzz.folder(), cardKey, 1);
    return 0;
}
