#pragma once

#include <QString>

#include <optional>

// Amounts follow the Italian convention whatever the system locale: a full
// stop groups the thousands, a comma separates the decimals ("1.234,56").
namespace Money {

enum class Grouping
{
    None,
    Thousands
};

// The largest amount, in cents: 999.999.999.999,99. Held exactly as a double
// (below 2^53 cents) and, summed over the 100 rows of a ledger with the few
// parts of a row, far within a 64-bit count of cents (about 9.2 x 10^18).
inline constexpr qint64 maxCents = 99'999'999'999'999;

// Reads an amount typed or stored in Italian form; nullopt when the text is
// empty, not a number, or beyond the largest amount either way.
std::optional<double> parse(const QString &text);

// The same amount in whole cents, rounded half away from zero on its decimal
// digits as typed.
std::optional<qint64> parseCents(const QString &text);

// Rounds to the cent, half away from zero, deciding on the value's decimal
// digits, so that 1,005 gives 1,01 although binary floating point holds it a
// hair below.
double roundToCents(double value);

// "##,##0.00" and "###,##0.00" are Thousands; "##0.00" and "0.00" are None.
QString format(double value, Grouping grouping = Grouping::Thousands);
QString formatCents(qint64 cents, Grouping grouping = Grouping::Thousands);

// The numeric value of a text read as far as it forms a number, blanks
// skipped, with the full stop as the only decimal separator; 0 when it
// starts with no digit ("0,50" reads 0, "1.234,56" reads 1.234, "20,5" reads 20).
double leadingNumber(const QString &text);

} // namespace Money
