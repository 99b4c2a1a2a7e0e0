#include "FuzzFolder.h"

#include "store/FileNames.h"
#include "store/NameList.h"
#include "store/RegistryFiles.h"

// Both list files, cut from one input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &fuzz = FuzzFolder::instance();
    fuzz.putTwo(FileNames::customerList(), FileNames::supplierList(), data, size);
    NameList customers;
    NameList suppliers;
    RegistryFiles::readLists(fuzz.folder(), customers, suppliers);
    return 0;
}
