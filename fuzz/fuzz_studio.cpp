#include "FuzzFolder.h"

#include "store/FileNames.h"
#include "store/StudioFile.h"

// The studio settings file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &fuzz = FuzzFolder::instance();
    fuzz.put(FileNames::studio(), data, size);
    StudioFile::read(fuzz.folder());
    return 0;
}
