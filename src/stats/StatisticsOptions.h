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
// The explanations of the web options name the address they open: the
// program's unless another is given.
QString explanation(int index, const QString &address = QString());
// The key of the web page an option opens (WebAddresses::pages), and the
// program's address for it; empty for the other options.
QString pageKey(int option);
QString address(int option);

} // namespace StatisticsOptions
