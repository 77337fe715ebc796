// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/local_day_times.h"

#include <QDateTime>

const LocalDayTimes::Day &LocalDayTimes::of(QDate date)
{
    auto it = m_days.find(date);
    if (it == m_days.end()) {
        const Day day{Instant::fromDateTime(date.startOfDay()), Instant::fromDateTime(date.addDays(1).startOfDay()),
                      Instant::fromDateTime(QDateTime(date, QTime(12, 0), Qt::LocalTime))};
        it = m_days.insert(date, day);
    }
    return *it;
}
