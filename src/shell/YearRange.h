#pragma once

#include <QDate>

// The years the cross-job views can be set to: from 2001, the first year of
// the program's two-digit years, to ten years past the current one, so that
// the views stay usable as the years go by. They open on the current year.
namespace YearRange {

inline constexpr int first = 2001;

inline int current()
{
    return QDate::currentDate().year();
}

inline int last()
{
    return current() + 10;
}

inline int clamped(int year)
{
    return year < first ? first : year > last() ? last() : year;
}

} // namespace YearRange
