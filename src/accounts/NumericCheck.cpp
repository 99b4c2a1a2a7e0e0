#include "accounts/NumericCheck.h"

namespace NumericCheck {

QString offendingCharacters(const QString &text)
{
    QString offending;
    for (QChar c : text) {
        if (!((c >= u'0' && c <= u'9') || c == u',' || c == u'.'))
            offending.append(c);
    }
    return offending;
}

QString message(int row, bool income)
{
    return QStringLiteral("Correggere i dati numerici della riga n. ") + QString::number(row) +
           (income ? QStringLiteral(" delle entrate") : QStringLiteral(" delle uscite")) +
           QStringLiteral(": digitare solo numeri e la virgola per i decimali.");
}

} // namespace NumericCheck
