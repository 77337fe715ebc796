// SPDX-License-Identifier: GPL-3.0-or-later
#include "statements/local_day_times.h"

#include <QDateTime>

namespace {

constexpr qint64 kHourUs = 3'600'000'000LL;

} // namespace

const LocalDayTimes::Day &LocalDayTimes::of(QDate date)
{
    auto it = m_days.find(date);
    if (it != m_days.end())
        return *it;
    // Neighbouring days share a midnight, and a day without a clock change has its noon
    // twelve hours in: most days then cost one conversion instead of three.
    const auto before = m_days.constFind(date.addDays(-1));
    const auto after = m_days.constFind(date.addDays(1));
    const Instant start = before != m_days.cend() ? before->end : Instant::fromDateTime(date.startOfDay());
    const Instant end = after != m_days.cend() ? after->start : Instant::fromDateTime(date.addDays(1).startOfDay());
    const Instant noon = end.microseconds() - start.microseconds() == 24 * kHourUs
        ? start.addMicroseconds(12 * kHourUs)
        : Instant::fromDateTime(QDateTime(date, QTime(12, 0), Qt::LocalTime));
    return *m_days.insert(date, Day{start, end, noon});
}
