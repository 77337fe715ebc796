// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/local_day.h"

#include <limits>

namespace LocalDay {

QDate normalisedDate(int year, int month, int day)
{
    // Months are counted in 64 bits so that any int input folds into a year without overflow;
    // a year QDate cannot hold gives an invalid date rather than a wrapped one.
    const qint64 months = qint64(year) * 12 + (qint64(month) - 1);
    const qint64 y = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const qint64 m = months - y * 12 + 1;
    if (y < std::numeric_limits<int>::min() || y > std::numeric_limits<int>::max())
        return {};
    const QDate first(int(y), int(m), 1);
    return first.isValid() ? first.addDays(qint64(day) - 1) : QDate();
}

QDateTime startOf(QDate date)
{
    // Unlike QDateTime(date, QTime(0, 0)), this finds the first real moment of a day that
    // starts at 01:00 because its midnight was skipped.
    return date.startOfDay(Qt::LocalTime);
}

QDate firstOfMonth(QDate date, int months)
{
    if (!date.isValid())
        return {};
    return normalisedDate(date.year(), date.month() + months, 1);
}

} // namespace LocalDay

