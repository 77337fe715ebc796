// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered local day: stepping onto the day before or after, jumping over days and
// crossing clock changes must give the same date as a full conversion every time.
#include "analytics/local_day_lookup.h"
#include "scoped_time_zone.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

struct Walk
{
    const char *zone;
    QDateTime from; // UTC
    qint64 stepMinutes; // negative: newest first, as the store hands records out
    int steps;
};

} // namespace

TEST(LocalDayLookup, AgreesWithAFullConversionAcrossClockChanges)
{
    const Walk walks[] = {
        {"Europe/London", QDateTime({2025, 3, 28}, {0, 0}, Qt::UTC), 37, 400},   // spring forward, oldest first
        {"Europe/London", QDateTime({2025, 11, 1}, {0, 0}, Qt::UTC), -37, 400},  // fall back, newest first
        {"America/Asuncion", QDateTime({2024, 10, 4}, {0, 0}, Qt::UTC), 53, 300}, // midnight skipped
        {"Asia/Kolkata", QDateTime({2025, 6, 1}, {0, 0}, Qt::UTC), -1'500, 60},   // jumps over whole days
        {"Pacific/Apia", QDateTime({2011, 12, 28}, {0, 0}, Qt::UTC), 61, 150},   // a day that never happened
    };
    for (const Walk &w : walks) {
        ScopedTimeZone zone(w.zone);
        LocalDayLookup lookup;
        for (int i = 0; i < w.steps; ++i) {
            const Instant at = Instant::fromDateTime(w.from.addSecs(60 * w.stepMinutes * i));
            ASSERT_EQ(lookup.dateOf(at), at.toLocal().date()) << w.zone << " " << at.toIsoString().toStdString();
        }
    }
}
