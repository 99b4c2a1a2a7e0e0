#include "FuzzFolder.h"

#include "help/TipList.h"

// The tips file, read and then browsed both ways past its ends.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFolder &fuzz = FuzzFolder::instance();
    fuzz.put(TipList::fileName(), data, size);
    TipList tips;
    if (!tips.load(fuzz.folder().filePath(TipList::fileName())))
        return 0;
    for (int step = 0; step <= tips.count() && step < 4; ++step) {
        tips.next();
        (void)tips.text();
    }
    for (int step = 0; step < 6; ++step) {
        tips.previous();
        (void)tips.text();
    }
    return 0;
}
