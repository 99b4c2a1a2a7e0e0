#pragma once

#include "archive/ArchiveEntry.h"

#include <QList>

class RegistryModel;
class Workspace;

// The job cards of the archive, found with the registry walk over all job
// cards 1 to 100 of every customer, then of every supplier. The registry is
// brought back where it stood.
namespace ArchiveGathering {

// Every job card with work, whatever its year, in the walk's order.
QList<ArchiveEntry> everyCard(Workspace &workspace, RegistryModel &registry);

// The cards of a year: those whose assignment date ends with the year's two
// digits, in order, at most `limit`; `more` tells whether others were left.
QList<ArchiveEntry> yearOf(const QList<ArchiveEntry> &cards, int year, int limit, bool &more);
bool isOfYear(const ArchiveEntry &card, int year);

// How many job folders the archive lists for a year (customers' and
// suppliers' cards with work assigned in that year).
int countOfYear(Workspace &workspace, RegistryModel &registry, int year);

} // namespace ArchiveGathering
