// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/elapsed_days.h"
#include "analytics/insight_buckets.h"
#include "analytics/insights.h"

#include "ledger_fixtures.h"
#include "scoped_time_zone.h"

#include <gtest/gtest.h>

namespace {

// Builds a local date-time on the hour h, noon unless given, so most cases sit well away from a
// midnight boundary.
QDateTime at(int y, int mo, int d, int h = 12)
{
    return QDateTime(QDate(y, mo, d), QTime(h, 0));
}

// One table row: name doubles as the gtest case name, and days is the count elapsedDays must
// return for range at now.
struct ElapsedCase
{
    const char *name;
    PeriodRange range;
    QDateTime now;
    int days;
};

class ElapsedDays : public ::testing::TestWithParam<ElapsedCase>
{ };

TEST_P(ElapsedDays, CountsTheDaysBegunByNow)
{
    const ElapsedCase c = GetParam();
    EXPECT_EQ(elapsedDays(c.range, c.now), c.days) << c.name;
}

// Worked rows: noon on 15 March is the 15th begun day of March; a past February counts whole at
// 28; a range still ahead counts 1, not 0 or less; an invalid now counts the whole range; all time
// runs from 1 January 1970 through 15 March inclusive, hence daysTo the 16th.
INSTANTIATE_TEST_SUITE_P(Cases, ElapsedDays,
    ::testing::Values(ElapsedCase{"month so far", PeriodRange::monthRange(2025, 3), at(2025, 3, 15), 15},
        ElapsedCase{"month on its first day", PeriodRange::monthRange(2025, 3), at(2025, 3, 1, 0), 1},
        ElapsedCase{"past month whole", PeriodRange::monthRange(2025, 2), at(2025, 3, 15), 28},
        ElapsedCase{"today", PeriodRange::forPeriod(ReportPeriod::today, at(2025, 3, 15)), at(2025, 3, 15, 23), 1},
        ElapsedCase{"all time up to today", PeriodRange::forPeriod(ReportPeriod::allTime, at(2025, 3, 15)),
            at(2025, 3, 15), int(QDate(1970, 1, 1).daysTo(QDate(2025, 3, 16)))},
        ElapsedCase{"future range", PeriodRange::monthRange(2025, 5), at(2025, 3, 15), 1},
        ElapsedCase{"invalid now", PeriodRange::monthRange(2025, 2), QDateTime(), 28}),
    [](const auto &info) {
        // gtest parameter names may hold only letters, digits and underscores, so spaces become
        // underscores.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST(ElapsedDaysDst, CountsCalendarDaysNotHours)
{
    const ScopedTimeZone zone("Europe/London"); // 30 March 2025 has 23 hours
    // Counting whole 24-hour spans across the 23-hour day would come up short; 23:00 on 31 March
    // must still give all 31 days.
    EXPECT_EQ(elapsedDays(PeriodRange::monthRange(2025, 3), at(2025, 3, 31, 23)), 31);
    // A past range of 29 to 31 March counts its three calendar days although it spans only 71
    // hours.
    EXPECT_EQ(elapsedDays(PeriodRange::days(QDate(2025, 3, 29), QDate(2025, 3, 31)), at(2025, 4, 2)), 3);
}

TEST(InsightBuckets, LabelsAndSelectsABucket)
{
    // Buckets are half-open, each ending at the next period's midnight, and selectionFor maps the
    // end back to the last included day: 1 March to 1 April selects 1 to 31 March.
    const BucketTotal day(at(2025, 3, 7, 0), at(2025, 3, 8, 0));
    const BucketTotal month(at(2025, 3, 1, 0), at(2025, 4, 1, 0));
    const BucketTotal year(at(2025, 1, 1, 0), at(2026, 1, 1, 0));
    EXPECT_EQ(bucketLabel(day, BreakdownBucket::day), QStringLiteral("Fri, 7 Mar"));
    EXPECT_EQ(bucketLabel(month, BreakdownBucket::month), QStringLiteral("March 2025"));
    EXPECT_EQ(bucketLabel(year, BreakdownBucket::year), QStringLiteral("2025"));

    EXPECT_EQ(selectionFor(day), PeriodSelection::custom(QDate(2025, 3, 7), QDate(2025, 3, 7)));
    EXPECT_EQ(selectionFor(month), PeriodSelection::custom(QDate(2025, 3, 1), QDate(2025, 3, 31)));
    EXPECT_EQ(selectionFor(year), PeriodSelection::custom(QDate(2025, 1, 1), QDate(2025, 12, 31)));
}

TEST(InsightBucketsDst, ADayBucketOnAShortDayIsStillOneDay)
{
    const ScopedTimeZone zone("America/Santiago"); // 8 September 2024 begins at 01:00
    // Midnight does not exist that day in this zone, so startOfDay gives 01:00 and the bucket
    // lasts 23 hours; it must still read and select as the single day.
    const BucketTotal day(QDate(2024, 9, 8).startOfDay(), QDate(2024, 9, 9).startOfDay());
    EXPECT_EQ(bucketLabel(day, BreakdownBucket::day), QStringLiteral("Sun, 8 Sep"));
    EXPECT_EQ(selectionFor(day), PeriodSelection::custom(QDate(2024, 9, 8), QDate(2024, 9, 8)));
}

TEST(InsightsDst, NoSpendDaysFollowLocalDaysAcrossTheChange)
{
    const ScopedTimeZone zone("Europe/London"); // clocks go forward at 01:00 on 30 March 2025
    QList<Transaction> list;
    for (const Instant when : {Fixtures::local(2025, 3, 1), Fixtures::local(2025, 3, 30, 0, 30)})
        list.append(Fixtures::transaction(QStringLiteral("w"), 1000, when));
    // Rebuilds the insights on each call, so it sees later edits to list; yields an empty string
    // when no no-spend insight is produced.
    const auto noSpendText = [&] {
        for (const Insight &i : buildInsights(QStringLiteral("INR"), at(2025, 3, 31, 20), TransactionView::of(list))) {
            if (i.text.contains(QStringLiteral("no-spend")))
                return i.text;
        }
        return QString();
    };
    // With now on 31 March, 31 days have begun and only the 1st and the 30th have spending,
    // leaving 29.
    EXPECT_EQ(noSpendText(), QStringLiteral("29 no-spend days so far this month."));
    // The same spending just after the change: the 30th is still the one spending day.
    list[1].occurredAt = Fixtures::local(2025, 3, 30, 23, 30);
    EXPECT_EQ(noSpendText(), QStringLiteral("29 no-spend days so far this month."));
}

} // namespace
