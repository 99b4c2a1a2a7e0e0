#pragma once

#include "store/StudioSettings.h"

#include <optional>

class DataFolder;

// What a reading of the studio settings file got. The percentages and the two
// list counts of the first record take effect as soon as they are read, and
// the list entries one by one, so after a failure they still report what was
// read before it; the identity and fund texts count only in a complete
// reading.
struct StudioReading
{
    bool complete = false;
    // The values in file order as far as the reading got; the lists hold the
    // entries read, so after a failure they may be shorter than the counts.
    StudioSettings settings;
    std::optional<QString> percassa;
    std::optional<QString> periva;
    std::optional<QString> perrit;
    std::optional<int> nfasi;
    std::optional<int> ntipispesa;
};

// The studio settings file "Gestrum-studio": a first record of sixteen texts
// and the two list counts, then one record per work phase and one per
// expense type.
namespace StudioFile {

// Fails (complete false) on a missing file, a file shorter than its counts,
// a count that is not a whole number from 0 to 50 (such a count does not take
// effect), or an unreadable value. An empty count reads as 0.
StudioReading read(const DataFolder &folder);

// Replaces the file whole; false, with nothing written, when a list holds
// more than 50 entries or the write fails.
bool write(const DataFolder &folder, const StudioSettings &settings);

} // namespace StudioFile
