#pragma once

#include "store/PhaseEntry.h"

#include <QString>

class DataFolder;

// The phase file of a job card (jobCardName + "fasi"): one record of five
// values per entry, all 100 entries in order. A box is written as the number
// 1 or 0, or as an empty text when never touched.
namespace PhaseFile {

// Reads up to 100 records into entries 1, 2, ...; the entries not read whole
// (all of them when the file is missing) stay empty. A box value that is
// absent, empty or not a number reads as never touched.
PhaseTable read(const DataFolder &folder, const QString &jobCardName);

bool write(const DataFolder &folder, const QString &jobCardName, const PhaseTable &entries);

} // namespace PhaseFile
