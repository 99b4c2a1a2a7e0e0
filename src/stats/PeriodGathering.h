#pragma once

#include "stats/PeriodFigures.h"
#include "stats/StatisticsPeriod.h"

class RegistryModel;
class Workspace;

// Gathers the figures of a period from the ledgers of every job card, by
// the registry walk with the early stop (a name's cards end at the first
// without a total fee). A ledger record is read while its date is not
// empty; it counts when its date lies in the period. Unreadable amounts
// count as 0. The registry is left where it stood.
class PeriodGathering
{
public:
    PeriodGathering(Workspace &workspace, RegistryModel &registry);

    IncomeFigures income(const StatisticsPeriod &period);      // leggientrate
    OutgoingFigures outgoings(const StatisticsPeriod &period); // leggiuscite

private:
    // Fills the contact of the names the walk did not reach (no job card);
    // one that cannot be read gets the name of the list.
    void completeContacts(QList<NameSums> &names, NameKind kind) const;

    Workspace &m_workspace;
    RegistryModel &m_registry;
};
