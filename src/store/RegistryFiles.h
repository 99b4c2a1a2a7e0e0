#pragma once

#include "store/FileNames.h"

#include <QString>

#include <array>
#include <optional>

class DataFolder;
class NameList;

// The ten texts of a contact card and of a job card, in file order.
using CardFields = std::array<QString, 10>;

// How far a reading of both list files went.
struct ListReading
{
    bool complete = false; // both files read whole
    int customersRead = 0; // entries read from the customer file
    int suppliersRead = 0; // entries read from the supplier file
};

// The registry's files: the two list files, the contact cards and the job
// cards of every name.
namespace RegistryFiles {

// Reads the customer list file, then the supplier list file, into the lists
// (unsorted). The first failure (missing file, a file shorter than its count,
// a value of the wrong kind) ends the whole reading; entries read so far stay.
ListReading readLists(const DataFolder &folder, NameList &customers, NameList &suppliers);

// Writes both list files, customers first; stops at the first failure.
bool writeLists(const DataFolder &folder, const NameList &customers, const NameList &suppliers);

std::optional<CardFields> readContactCard(const DataFolder &folder, const QString &nameKey);
bool writeContactCard(const DataFolder &folder, const QString &nameKey, const CardFields &fields);

std::optional<CardFields> readJobCard(const DataFolder &folder, const QString &cardKey,
                                      int jobNumber);
bool writeJobCard(const DataFolder &folder, const QString &cardKey, int jobNumber,
                  const CardFields &fields);

} // namespace RegistryFiles
