// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/elapsed_days.h"

#include "analytics/local_day.h"

#include <algorithm>
#include <limits>

int elapsedDays(const PeriodRange &range, const QDateTime &now)
{
    QDate end = range.end().toLocalTime().date();
    // For a range still running at now, the end becomes tomorrow so today counts whole: start Mar
    // 1, now Mar 10 gives end Mar 11, so 10 days.
    if (now.isValid() && range.end() > now)
        end = now.toLocalTime().date().addDays(1);
    const QDate start = range.start().toLocalTime().date();
    if (!start.isValid() || !end.isValid())
        return 1;
    const qint64 days = start.daysTo(end);
    // Never below 1, even for an empty or reversed range, and never above int's maximum.
    return int(std::clamp<qint64>(days, 1, std::numeric_limits<int>::max()));
}
