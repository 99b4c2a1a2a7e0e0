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

// The part of a payment row in the total received: its amount in cents
// (0 when it cannot be read), none when the amount's leading number is 0.
std::optional<qint64> receivedCents(const IncomeRow &row);

// Every total is in cents: the sums of 100 rows of amounts up to the largest
// one stay exact.
struct IncomeTotals
{
    qint64 amounts = 0; // rows whose amount's leading number is not 0
    qint64 taxable = 0;
    qint64 expenses = 0;
    qint64 fund = 0;
    qint64 vat = 0;
    qint64 withholding = 0;
    qint64 differences = 0;
};

struct OutgoingTotals
{
    qint64 amounts = 0;
    qint64 taxable = 0;
    qint64 nonTaxable = 0;
    qint64 vat = 0;
    qint64 withholding = 0;
    qint64 differences = 0;
};

// Amounts that cannot be read count as 0.
IncomeTotals income(const IncomeTable &rows);
OutgoingTotals outgoings(const OutgoingTable &rows);

} // namespace LedgerTotals
