#pragma once

#include "store/IncomeRow.h"
#include "store/OutgoingRow.h"

#include <optional>

// The figures derived from the ledger rows, shown but never stored.
namespace LedgerTotals {

// The rounding difference of a row in cents: the sum of its parts minus its
// amount. Income parts are the taxable amount, expenses, fund and VAT (not
// the withholding); outgoing parts the taxable and non-taxable amounts and
// VAT. None for an income row whose amount's leading number is 0 (0,50
// included), for an outgoing row without amount, and for a row with an
// amount that cannot be read.
std::optional<qint64> incomeDifference(const IncomeRow &row);
std::optional<qint64> outgoingDifference(const OutgoingRow &row);

struct IncomeTotals
{
    double amounts = 0; // rows whose amount's leading number is not 0
    double taxable = 0;
    double expenses = 0;
    double fund = 0;
    double vat = 0;
    double withholding = 0;
    qint64 differences = 0; // cents
};

struct OutgoingTotals
{
    double amounts = 0;
    double taxable = 0;
    double nonTaxable = 0;
    double vat = 0;
    double withholding = 0;
    qint64 differences = 0; // cents
};

// Amounts that cannot be read count as 0.
IncomeTotals income(const IncomeTable &rows);
OutgoingTotals outgoings(const OutgoingTable &rows);

} // namespace LedgerTotals
