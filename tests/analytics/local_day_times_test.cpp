// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoped_time_zone.h"
#include "statements/local_day_times.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

LocalDayTimes::Day convertedDay(QDate date)
{
    return {Instant::fromDateTime(date.startOfDay()), Instant::fromDateTime(date.addDays(1).startOfDay()),
            Instant::fromDateTime(QDateTime(date, QTime(12, 0), Qt::LocalTime))};
}

} // namespace

// Days share their midnights with their neighbours and most take their noon from their
// midnight; whatever order the days are asked in, each must say what a full conversion says,
// across clock changes, one at midnight (Santiago) and one of half an hour (Lord Howe).
TEST(LocalDayTimes, AgreeWithTheFullConversionInAnyOrder)
{
    QList<QDate> days;
    for (QDate d(2021, 1, 1); d < QDate(2024, 1, 1); d = d.addDays(1))
        days.append(d);
    QList<QDate> backwards(days.crbegin(), days.crend());
    QList<QDate> shuffled = days;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));

    for (const char *zone : {"Europe/London", "America/Santiago", "Australia/Lord_Howe", "Asia/Kolkata"}) {
        ScopedTimeZone pinned(zone);
        for (const QList<QDate> *order : {&days, &backwards, &shuffled}) {
            LocalDayTimes times;
            for (const QDate d : *order) {
                const LocalDayTimes::Day got = times.of(d);
                const LocalDayTimes::Day want = convertedDay(d);
                ASSERT_EQ(got.start, want.start) << zone << " " << d.toString(Qt::ISODate).toStdString();
                ASSERT_EQ(got.end, want.end) << zone << " " << d.toString(Qt::ISODate).toStdString();
                ASSERT_EQ(got.noon, want.noon) << zone << " " << d.toString(Qt::ISODate).toStdString();
            }
        }
    }
}
