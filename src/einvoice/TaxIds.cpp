#include "einvoice/TaxIds.h"

#include <QRegularExpression>

namespace TaxIds {

bool isVatNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{11}$"));
    if (!digits.match(text).hasMatch())
        return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        int d = text[i].digitValue();
        if (i % 2 == 1) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return (10 - sum % 10) % 10 == text[10].digitValue();
}

QChar personCheckLetter(const QString &first15)
{
    // Values of the characters in the odd places (1st, 3rd, ...), for the
    // digits 0-9 and the letters A-Z alike (a digit counts as the letter of
    // its rank).
    static const int odd[26] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const QChar c = first15[i];
        const int rank = c.isDigit() ? c.digitValue() : c.unicode() - u'A';
        sum += i % 2 == 0 ? odd[rank] : rank;
    }
    return QChar(u'A' + sum % 26);
}

bool isPersonTaxCode(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^[A-Z]{6}[0-9LMNPQRSTUV]{2}[ABCDEHLMPRST][0-9LMNPQRSTUV]{2}[A-Z]"
                       "[0-9LMNPQRSTUV]{3}[A-Z]$"));
    return form.match(text).hasMatch() && personCheckLetter(text.left(15)) == text[15];
}

bool isEntityTaxCode(const QString &text)
{
    return isVatNumber(text);
}

bool isTaxCode(const QString &text)
{
    return isPersonTaxCode(text) || isEntityTaxCode(text);
}

} // namespace TaxIds
