#include "stats/StatisticsPeriod.h"

#include <QDate>

QStringList StatisticsPeriod::monthNames()
{
    return {QStringLiteral("gennaio"), QStringLiteral("febbraio"), QStringLiteral("marzo"),
            QStringLiteral("aprile"),  QStringLiteral("maggio"),   QStringLiteral("giugno"),
            QStringLiteral("luglio"),  QStringLiteral("agosto"),   QStringLiteral("settembre"),
            QStringLiteral("ottobre"), QStringLiteral("novembre"), QStringLiteral("dicembre")};
}

QStringList StatisticsPeriod::yearTexts(int currentYear)
{
    QStringList years;
    for (int year = firstYear; year <= lastYear(currentYear); ++year)
        years.append(QString::number(year));
    return years;
}

StatisticsPeriod StatisticsPeriod::wholeYear(int year)
{
    StatisticsPeriod period;
    period.startYear = year;
    period.endYear = year;
    return period;
}

int StatisticsPeriod::monthIndexOf(const QString &date)
{
    // "gg/mm/aa": the two-digit year is of this century, as everywhere in
    // the ledgers.
    if (date.size() != 8 || date.at(2) != u'/' || date.at(5) != u'/')
        return 0;
    bool dayRead = false;
    bool monthRead = false;
    bool yearRead = false;
    const int day = date.mid(0, 2).toInt(&dayRead);
    const int month = date.mid(3, 2).toInt(&monthRead);
    const int year = date.mid(6, 2).toInt(&yearRead);
    if (!dayRead || !monthRead || !yearRead || !QDate::isValid(2000 + year, month, day))
        return 0;
    return monthIndex(2000 + year, month);
}

bool StatisticsPeriod::contains(const QString &date) const
{
    const int index = monthIndexOf(date);
    return index != 0 && index >= startIndex() && index <= endIndex();
}

QString StatisticsPeriod::prefix() const
{
    const QStringList names = monthNames();
    return QStringLiteral("Nel periodo da %1 %2 a %3 %4 ")
        .arg(names.at(startMonth - 1))
        .arg(startYear)
        .arg(names.at(endMonth - 1))
        .arg(endYear);
}
