#include "shell/DateCheck.h"

#include "shell/Dialogs.h"
#include "shell/Money.h"

DateCheck DateCheck::check(const QString &date, const QString &description)
{
    DateCheck result;
    const QString format = QStringLiteral(": usare il formato gg/mm/aa.");
    if (date.size() != 8) {
        result.message = QStringLiteral("Correggere la data") + description + format;
        return result;
    }
    result.month = int(Money::leadingNumber(date.mid(3, 2)));
    result.day = int(Money::leadingNumber(date.mid(0, 2)));
    result.year = int(Money::leadingNumber(date.mid(6, 2)));
    const QChar firstSeparator = date.at(2);
    const QChar secondSeparator = date.at(5);
    const QString extended = description + format;
    const int day = result.day;
    const int month = result.month;

    const bool thirtyDayMonth = month == 4 || month == 6 || month == 9 || month == 11;
    if (day < 1 || day > 31)
        result.message = QStringLiteral("Correggere il giorno nella data") + extended;
    else if (month < 1 || month > 12)
        result.message = QStringLiteral("Correggere il mese nella data") + extended;
    else if ((thirtyDayMonth && day > 30) || (!thirtyDayMonth && month != 2 && day > 31))
        result.message = QStringLiteral("Giorni e mese incompatibili nella data") + extended;
    else if (firstSeparator != u'/' || secondSeparator != u'/')
        result.message = QStringLiteral("Errore nella data") + extended;
    else if (month == 2 && (day > 29 || (day > 28 && result.year % 4 != 0)))
        result.message = QStringLiteral("Giorni e mese incompatibili nella data") + extended;
    else
        result.passed = true;
    return result;
}

bool DateCheck::controlladata(Dialogs &dialogs, const QString &checkTitle, const QString &date,
                              const QString &description)
{
    const DateCheck result = check(date, description);
    if (!result.passed)
        dialogs.message(Dialogs::Icon::Critical, checkTitle, result.message);
    return result.passed;
}

namespace AmountRule {

bool passes(const QString &amount)
{
    for (QChar c : amount) {
        if (!((c >= u'0' && c <= u'9') || c == u','))
            return false;
    }
    return true;
}

} // namespace AmountRule
