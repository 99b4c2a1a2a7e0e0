#pragma once

#include <QString>

#include <optional>

// How the ledger reads the amounts of its rows: Italian form, full stop
// between thousands and comma before the decimals. A text that cannot be
// read as a number, or one beyond the largest amount (Money::maxCents),
// counts as 0 until the user corrects it.
namespace LedgerAmount {

// Nullopt for an empty text or one that is not a number.
std::optional<double> value(const QString &text);
// 0 for an empty text or one that is not a number.
double valueOrZero(const QString &text);
// An empty text is readable.
bool isReadable(const QString &text);
// The amount in whole cents, the integer part of (amount x 100 + 0.5); 0
// for an empty text, nullopt for one that is not a number. Within the
// largest amount the result is exact, and so is any sum of 100 rows.
std::optional<qint64> cents(const QString &text);

// An amount as the documents print it, "##,##0.00" ("1220" prints as
// "1.220,00"); a text that is not a number prints as typed.
QString printed(const QString &text);

} // namespace LedgerAmount
