#pragma once

#include <QString>

// The fifteen options of the statistics window and the explanations of
// their "?" buttons; explanation 16 is the period's.
namespace StatisticsOptions {

enum Option
{
    Totals = 1,
    VatBalance,
    MonthlyAverage,
    Invoiced,
    Counts,
    InvoicesIssued,
    InvoicesToIssue,
    WithholdingSuffered,
    WithholdingMade,
    Certifications,
    NameLists,
    Laws,
    Forum,
    Consultancy,
    Software,
};

inline constexpr int count = 15;
inline constexpr int periodExplanation = 16;

QString caption(int option);
QString explanation(int index);
// The web address an option opens; empty for the others.
QString address(int option);

} // namespace StatisticsOptions
