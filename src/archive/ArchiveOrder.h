#pragma once

#include "archive/ArchiveEntry.h"

#include <QList>

// The orders of the archive's eleven column headers (1 to 11). Every sort is
// stable, so that cards with equal keys keep the order of the previous sort
// and successive clicks refine each other:
//  1 name, 2 job, 4 mode, 10 responsible, 11 collaborator: ascending by
//    character code (capitals before small letters, accents after z);
//  3 assignment date, 5 delivery date: most recent first;
//  6 fee: largest first, as amounts;
//  7 folder, 8 shelf, 9 tier: descending as texts ("9" before "10").
// A date or fee that cannot be read sorts after the readable ones.
namespace ArchiveOrder {

inline constexpr int keyCount = 11;

// The text a header sorts by.
ArchiveEntry::Text keyText(int key);

void sort(QList<ArchiveEntry> &cards, int key);

} // namespace ArchiveOrder
