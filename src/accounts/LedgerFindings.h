#pragma once

#include "shell/Dialogs.h"
#include "store/FileNames.h"
#include "store/IncomeRow.h"
#include "store/OutgoingRow.h"

#include <optional>

// What the ledger's check and its step hint look for, in one order: for a
// customer the income rows, for a supplier the outgoing rows, from row 1 up
// to the first row without an amount.
struct LedgerFinding
{
    Dialogs::Icon icon = Dialogs::Icon::Information;
    QString message; // shown by the check
    QString hint;    // shown as the step hint
};

namespace LedgerFindings {

std::optional<LedgerFinding> first(NameKind kind, const IncomeTable &income,
                                   const OutgoingTable &outgoings);

} // namespace LedgerFindings
