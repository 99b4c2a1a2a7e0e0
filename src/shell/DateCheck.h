#pragma once

#include <QString>

class Dialogs;

// The check of a date typed as "gg/mm/aa" (controlladata). The description
// names the date in the messages and starts with a blank (" dell'incarico").
struct DateCheck
{
    bool passed = false;
    QString message; // the one message to show when the date fails
    int day = 0;
    int month = 0;
    int year = 0;

    static DateCheck check(const QString &date, const QString &description);

    // Runs the check and shows its message (critical icon, check title);
    // returns whether the date passed.
    static bool controlladata(Dialogs &dialogs, const QString &checkTitle, const QString &date,
                              const QString &description);
};

// Amounts are typed with digits and a decimal comma only; the empty text
// passes, and the shape of the number is not checked.
namespace AmountRule {
bool passes(const QString &amount);
}
