#include "accounts/LedgerTotals.h"

#include "accounts/LedgerAmount.h"
#include "shell/Money.h"

#include <initializer_list>

namespace {

std::optional<qint64> difference(const QString &amount,
                                 std::initializer_list<const QString *> parts)
{
    const auto whole = LedgerAmount::cents(amount);
    if (!whole)
        return std::nullopt;
    qint64 sum = 0;
    for (const QString *part : parts) {
        const auto cents = LedgerAmount::cents(*part);
        if (!cents)
            return std::nullopt;
        sum += *cents;
    }
    return sum - *whole;
}

qint64 centsOrZero(const QString &amount)
{
    return LedgerAmount::cents(amount).value_or(0);
}

} // namespace

namespace LedgerTotals {

std::optional<qint64> incomeDifference(const IncomeRow &row)
{
    if (Money::leadingNumber(row.acc) == 0)
        return std::nullopt;
    return difference(row.acc, {&row.impon, &row.spe, &row.cass, &row.iv});
}

std::optional<qint64> outgoingDifference(const OutgoingRow &row)
{
    if (row.sp.isEmpty())
        return std::nullopt;
    return difference(row.sp, {&row.impsp, &row.spesp, &row.ivsp});
}

std::optional<qint64> receivedCents(const IncomeRow &row)
{
    if (Money::leadingNumber(row.acc) == 0)
        return std::nullopt;
    return centsOrZero(row.acc);
}

IncomeTotals income(const IncomeTable &rows)
{
    IncomeTotals totals;
    for (const IncomeRow &row : rows) {
        totals.amounts += receivedCents(row).value_or(0);
        totals.taxable += centsOrZero(row.impon);
        totals.expenses += centsOrZero(row.spe);
        totals.fund += centsOrZero(row.cass);
        totals.vat += centsOrZero(row.iv);
        totals.withholding += centsOrZero(row.rit);
        totals.differences += incomeDifference(row).value_or(0);
    }
    return totals;
}

OutgoingTotals outgoings(const OutgoingTable &rows)
{
    OutgoingTotals totals;
    for (const OutgoingRow &row : rows) {
        totals.amounts += centsOrZero(row.sp);
        totals.taxable += centsOrZero(row.impsp);
        totals.nonTaxable += centsOrZero(row.spesp);
        totals.vat += centsOrZero(row.ivsp);
        totals.withholding += centsOrZero(row.ritsp);
        totals.differences += outgoingDifference(row).value_or(0);
    }
    return totals;
}

} // namespace LedgerTotals
