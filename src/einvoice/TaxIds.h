#pragma once

#include <QString>

// The forms of the Italian tax identifiers and their check characters, as
// the exchange system verifies them before accepting an invoice.
namespace TaxIds {

// A VAT number: eleven digits, the last one the check digit of the first ten
// (odd places added as they are, even places doubled with 9 taken off a
// result above 9; the check digit brings the sum to a multiple of ten).
bool isVatNumber(const QString &text);

// The tax code of a natural person: sixteen characters (surname, name, year,
// month letter, day, place, check letter; digits of the year, day and place
// may be replaced by the letters of the homocode table), the last letter the
// check character of the first fifteen.
bool isPersonTaxCode(const QString &text);

// The tax code of anyone else (companies, entities, associations): eleven
// digits with the same check digit as a VAT number.
bool isEntityTaxCode(const QString &text);

bool isTaxCode(const QString &text);

// The check letter of the first fifteen characters of a person's tax code.
QChar personCheckLetter(const QString &first15);

} // namespace TaxIds
