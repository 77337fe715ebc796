// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/insight_buckets.h"

#include <QLocale>

QString bucketLabel(const BucketTotal &total, BreakdownBucket bucket)
{
    // Month and day names are English whatever the system's locale, like every other text.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const QDate date = total.start().toLocalTime().date();
    switch (bucket) {
    case BreakdownBucket::year:
        return QString::number(date.year());
    case BreakdownBucket::month:
        return locale.toString(date, QStringLiteral("MMMM yyyy"));
    case BreakdownBucket::day:
        break;
    }
    return locale.toString(date, QStringLiteral("ddd, d MMM"));
}

PeriodSelection selectionFor(const BucketTotal &total)
{
    const QDate first = total.start().toLocalTime().date();
    const QDate last = total.end().toLocalTime().date().addDays(-1);
    // A bucket always spans at least one day; an empty one still opens its first day.
    return PeriodSelection::custom(first, last < first ? first : last);
}
