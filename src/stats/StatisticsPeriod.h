#pragma once

#include <QString>
#include <QStringList>

// A period of whole months: from the first of the start month to the end of
// the end month. Months run 1 to 12, years are full years. Dates and period
// ends are placed by their month index, 12 x (year - 2000) + month.
class StatisticsPeriod
{
public:
    static constexpr int firstYear = 2001;
    // The years offered: 2001 to ten years past the current one.
    static int lastYear(int currentYear) { return currentYear + 10; }
    static QStringList monthNames();
    static QStringList yearTexts(int currentYear);

    // January to December of one year (how the window opens).
    static StatisticsPeriod wholeYear(int year);

    int startMonth = 1;
    int startYear = 2001;
    int endMonth = 12;
    int endYear = 2001;

    static int monthIndex(int year, int month) { return 12 * (year - 2000) + month; }
    int startIndex() const { return monthIndex(startYear, startMonth); }
    int endIndex() const { return monthIndex(endYear, endMonth); }
    // The months of the period, both ends included.
    int months() const { return endIndex() - startIndex() + 1; }
    // Whether the end comes no earlier than the start.
    bool inSequence() const { return endIndex() >= startIndex(); }
    bool isWholeYear() const { return startMonth == 1 && endMonth == 12 && startYear == endYear; }

    // Whether a stored "gg/mm/aa" date lies in the period; a text that is
    // not a valid date never does.
    bool contains(const QString &date) const;
    // The month index of a stored date, or 0 when it is not a valid date.
    static int monthIndexOf(const QString &date);

    // "Nel periodo da gennaio 2005 a marzo 2005 "
    QString prefix() const;
};
