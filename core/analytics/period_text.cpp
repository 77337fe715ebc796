// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/period_text.h"

#include "time/text_locale.h"

namespace {

QString shortDate(QDate date)
{
    // Uses the text locale, so month names follow it rather than the system locale.
    return textLocale().toString(date, QStringLiteral("d MMM"));
}

QString longDate(QDate date)
{
    return textLocale().toString(date, QStringLiteral("d MMM yyyy"));
}

} // namespace

QString periodTitle(const PeriodSelection &selection)
{
    if (selection.isCustom() && selection.start() && selection.end())
        return dateRangeText(*selection.start(), *selection.end());
    return ReportPeriods::label(selection.period());
}

QString dateRangeText(QDate first, QDate last)
{
    // Same day: one full date, "9 Mar 2025".
    if (first == last)
        return longDate(first);
    QString left;
    // Only the parts that differ are repeated on the left: year differs gives "29 Dec 2024 – 4 Jan
    // 2025", month gives "28 Feb – 6 Mar 2025", else "3 – 9 Mar 2025".
    if (first.year() != last.year())
        left = longDate(first);
    else if (first.month() != last.month())
        left = shortDate(first);
    else
        left = QString::number(first.day());
    return left + QStringLiteral(" \u2013 ") + longDate(last);
}

QString periodDates(const PeriodSelection &selection, const QDateTime &now)
{
    if (selection.period() == ReportPeriod::allTime)
        return QStringLiteral("Everything recorded");
    const PeriodRange range = selection.range(now);
    // The range's end is exclusive, so the last shown day is lastDate, the calendar day before it.
    return dateRangeText(range.start().toLocalTime().date(), range.lastDate());
}
