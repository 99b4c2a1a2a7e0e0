#pragma once

#include <QString>

// The check run on every edit of a ledger amount: each character that is
// not a digit, a comma or a full stop is reported with one message.
namespace NumericCheck {

// The offending characters of the text, in order, repeats included.
QString offendingCharacters(const QString &text);

// "Correggere i dati numerici della riga n. 3 delle entrate: ..."; the
// row is the ledger's row number.
QString message(int row, bool income);

} // namespace NumericCheck
