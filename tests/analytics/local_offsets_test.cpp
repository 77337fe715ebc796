// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoped_time_zone.h"
#include "time/local_offsets.h"

#include <gtest/gtest.h>

// The fast date and time lookup must agree with a full conversion at every moment, across
// daylight-saving changes and in zones with half-hour shifts.
TEST(LocalOffsets, AgreesWithTheFullConversion)
{
    for (const char *zone : {"America/New_York", "Europe/London", "Asia/Kolkata", "Australia/Lord_Howe",
                             "America/Santiago", "Pacific/Chatham"}) {
        ScopedTimeZone pinned(zone);
        const Instant from = *Instant::parse(u"2019-01-01T00:00:00Z");
        const Instant to = *Instant::parse(u"2026-01-01T00:00:00Z");
        const LocalOffsets offsets(from, to);
        // A step of 7 minutes 13 seconds lands near every transition over the years.
        for (Instant t = from; t < to; t = t.addMicroseconds(433'000'000)) {
            const QDateTime local = t.toLocal();
            ASSERT_EQ(offsets.dateOf(t), local.date()) << zone << " " << t.toIsoString().toStdString();
            ASSERT_EQ(offsets.timeOf(t), local.time()) << zone << " " << t.toIsoString().toStdString();
        }
        // Outside the span it still answers correctly.
        const Instant before = from.addMicroseconds(-86'400'000'000LL * 40);
        EXPECT_EQ(offsets.dateOf(before), before.toLocal().date()) << zone;
        EXPECT_EQ(offsets.timeOf(before), before.toLocal().time()) << zone;
    }
}
