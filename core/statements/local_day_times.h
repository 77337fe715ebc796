// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "time/instant.h"

#include <QDate>
#include <QHash>

// The instants of local calendar days, each found once: statements list many rows
// per day, and a time-zone conversion per row would cost more than the rest of a row.
class LocalDayTimes
{
public:
    struct Day
    {
        Instant start; // local midnight
        Instant end; // the next local midnight
        // A statement gives no time of day; noon keeps the day whatever the daylight
        // saving shifts, and the same file always gives the same moments.
        Instant noon;
    };

    [[nodiscard]] const Day &of(QDate date);

private:
    QHash<QDate, Day> m_days;
};
