#pragma once

class RegistryModel;
class Workspace;

// The number of job cards in the archive of a year: the cards of customers
// and of suppliers, every number from 1 to 100, that have work and whose
// assignment date ends with the year's last two digits. Stands in for the
// archive's own count of the current year until that is at hand. The
// registry is left where it stood.
namespace ArchiveYearCount {

int count(Workspace &workspace, RegistryModel &registry, int year);

} // namespace ArchiveYearCount
