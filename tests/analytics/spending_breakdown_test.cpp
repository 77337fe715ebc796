// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/period_range.h"
#include "analytics/spending_breakdown.h"
#include "periods_test_support.h"
#include "scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace PeriodsTest;
using Type = TransactionType;

namespace {

QList<QDateTime> starts(const QList<BucketTotal> &buckets)
{
    QList<QDateTime> out;
    for (const BucketTotal &b : buckets)
        out.append(b.start());
    return out;
}

// Builds a range of `days` calendar days whose last day is included, so `first.addDays(days - 1)`
// is that last day. For example, a start of 1 January with 31 days gives 1 to 31 January, and a
// count of 1 gives a single-day range.
PeriodRange dayCount(QDate first, int days)
{
    return PeriodRange::days(first, first.addDays(days - 1));
}

} // namespace

TEST(BreakdownBucket, Labels)
{
    EXPECT_EQ(BreakdownBuckets::label(BreakdownBucket::day), "Day");
    EXPECT_EQ(BreakdownBuckets::label(BreakdownBucket::month), "Month");
    EXPECT_EQ(BreakdownBuckets::label(BreakdownBucket::year), "Year");
    EXPECT_EQ(BreakdownBuckets::byLabel(BreakdownBucket::day), "By day");
    EXPECT_EQ(BreakdownBuckets::byLabel(BreakdownBucket::month), "By month");
    EXPECT_EQ(BreakdownBuckets::byLabel(BreakdownBucket::year), "By year");
}

// The cases sit on each side of each threshold. Lengths of 1 to 31 days choose day buckets, 32 to
// 1098 choose month, and 1099 or more choose year.
TEST(SuggestedBucket, ByLengthInCalendarDays)
{
    const struct
    {
        int days;
        BreakdownBucket bucket;
    } cases[] = {{1, BreakdownBucket::day},      {31, BreakdownBucket::day},    {32, BreakdownBucket::month},
                 {1098, BreakdownBucket::month}, {1099, BreakdownBucket::year}, {20000, BreakdownBucket::year}};
    for (const auto &c : cases) {
        // Each length is tried from three start dates, so the choice cannot depend on which day
        // the range starts.
        EXPECT_EQ(suggestedBucket(dayCount({2025, 1, 1}, c.days)), c.bucket) << c.days;
        // Ranges holding a 23- or 25-hour day are as many days long as the calendar says.
        EXPECT_EQ(suggestedBucket(dayCount({2025, 3, 1}, c.days)), c.bucket) << c.days;
        EXPECT_EQ(suggestedBucket(dayCount({2025, 10, 1}, c.days)), c.bucket) << c.days;
    }
    // New York's clocks go forward on 9 March 2025. March therefore holds a 23-hour day, yet a
    // 32-day range still picks months and the 31-day month still picks days, so calendar days are
    // counted rather than elapsed hours.
    ScopedTimeZone zone("America/New_York");
    EXPECT_EQ(suggestedBucket(dayCount({2025, 3, 1}, 32)), BreakdownBucket::month);
    EXPECT_EQ(suggestedBucket(PeriodRange::monthRange(2025, 3)), BreakdownBucket::day);
}

// The range runs from 15 March to 14 May. Month buckets widen it to whole months, from 1 March to
// 1 June, but only transactions inside the range reach any bucket.
TEST(BucketTotals, MonthBucketsCoverTheRangeButCountOnlyInside)
{
    // Four entries lie just outside the counted set. The 1 and the 2 at 23:59 on 14 March fall
    // before the range, the 9 at midnight on 15 May falls after the inclusive last day, and the 8
    // is in USD.
    const QList<Transaction> list = {
        tx(1, instant(at(2025, 3, 1)), Type::expense, "food"),
        tx(2, instant(at(2025, 3, 14, 23, 59)), Type::expense, "food"),
        tx(100, instant(midnight(2025, 3, 15)), Type::expense, "food"),
        tx(40, instant(at(2025, 3, 20)), Type::refund, "transport"),
        tx(500, instant(at(2025, 4, 30, 23, 59)), Type::income, "salary"),
        tx(70, instant(midnight(2025, 5, 1)), Type::expense, "investments"),
        tx(30, instant(at(2025, 5, 14, 23, 59)), Type::expense, "food"),
        tx(60, instant(at(2025, 5, 14, 23, 59)), Type::expense, "books"),
        tx(9, instant(midnight(2025, 5, 15)), Type::expense, "food"),
        tx(8, instant(at(2025, 4, 2)), Type::expense, "food", "USD"),
    };
    // Only transactions in the currency passed first, here INR, are totalled.
    const QList<BucketTotal> b = bucketTotals("INR", BreakdownBucket::month,
                                              PeriodRange::days({2025, 3, 15}, {2025, 5, 14}), TransactionView::of(list));
    ASSERT_EQ(starts(b), (QList<QDateTime>{midnight(2025, 3, 1), midnight(2025, 4, 1), midnight(2025, 5, 1)}));
    EXPECT_EQ(b[2].end(), midnight(2025, 6, 1));

    // The March bucket holds the 100 expense and the 40 refund. That makes two entries, 100 spent
    // and 40 refunded.
    EXPECT_EQ(b[0].count(), 2);
    EXPECT_EQ(b[0].spent(), 100);
    EXPECT_EQ(b[0].refunds(), 40);
    // Unlike a summary, a bucket keeps negative entries, in order of first appearance.
    EXPECT_EQ(b[0].byCategory(), (QList<CategoryAmount>{{"food", 100}, {"transport", -40}}));
    // The refunded transport entry is negative, so it is dropped from the positive list.
    EXPECT_EQ(b[0].positiveCategories(), (QList<CategoryAmount>{{"food", 100}}));

    // The one entry counted in April is the 500 income. Income is no category's spending, so no
    // category is listed.
    EXPECT_EQ(b[1].count(), 1); // the USD expense is not counted
    EXPECT_EQ(b[1].income(), 500);
    EXPECT_TRUE(b[1].byCategory().isEmpty());

    // May's 70 in investments goes to `invested`, not `spent`. Spending is the 30 and the 60 at
    // 23:59 on 14 May, the range's last day, which makes 90.
    EXPECT_EQ(b[2].invested(), 70);
    EXPECT_EQ(b[2].spent(), 90);
    // Books (60) comes before food (30) even though food appears first in the list, so this list
    // does not keep the order of first appearance.
    EXPECT_EQ(b[2].positiveCategories(), (QList<CategoryAmount>{{"books", 60}, {"food", 30}}));
}

TEST(BucketTotals, DayAndYearBucketsFollowTheLocalCalendar)
{
    // London's clocks go forward on 30 March 2025, so that local day lasts 23 hours.
    ScopedTimeZone zone("Europe/London");
    const QList<Transaction> list = {
        tx(1, instant(at(2025, 3, 30, 0, 30))),
        tx(2, instant(at(2025, 3, 30, 23, 30))),
        tx(4, instant(midnight(2025, 3, 31))),
    };
    // The charges at 00:30 and 23:30 on 30 March share that day's bucket (1 + 2 = 3). The 4 at
    // midnight opens the 31 March bucket.
    const QList<BucketTotal> days = bucketTotals("INR", BreakdownBucket::day, PeriodRange::days({2025, 3, 29}, {2025, 3, 31}),
                                                 TransactionView::of(list));
    ASSERT_EQ(starts(days), (QList<QDateTime>{midnight(2025, 3, 29), midnight(2025, 3, 30), midnight(2025, 3, 31)}));
    // The 30 March bucket spans one local midnight to the next, which is 82,800 seconds rather
    // than 86,400.
    EXPECT_EQ(days[1].start().secsTo(days[1].end()), 23 * 3600);
    EXPECT_EQ(days[0].spent(), 0);
    EXPECT_EQ(days[1].spent(), 3);
    EXPECT_EQ(days[2].spent(), 4);

    // Year buckets widen 1 June 2023 to 31 January 2025 into the whole years 2023, 2024 and 2025.
    const QList<BucketTotal> years = bucketTotals("INR", BreakdownBucket::year, PeriodRange::days({2023, 6, 1}, {2025, 1, 31}),
                                                  TransactionView::of(list));
    ASSERT_EQ(starts(years), (QList<QDateTime>{midnight(2023, 1, 1), midnight(2024, 1, 1), midnight(2025, 1, 1)}));
    EXPECT_EQ(years[2].count(), 0); // March 2025 lies after the range
}

TEST(BucketTotal, EqualIdsInSeparateBuffersAddUpWithTheirCounts)
{
    // A few ids are scanned and many are indexed; either way an id is found whatever buffer
    // holds its text.
    const auto id = [](int i) { return QStringLiteral("c%1").arg(i); }; // a new buffer each call
    // The loop runs with 3 ids and with 40 ids, so both ways of finding an id are exercised. Each
    // id gets 10 spent and 3 refunded, leaving 7 net.
    for (const int ids : {3, 40}) {
        BucketTotal b(midnight(2025, 3, 1), midnight(2025, 4, 1));
        for (int i = 0; i < ids; ++i)
            b.add(tx(10, instant(at(2025, 3, 2)), Type::expense, id(i)));
        for (int i = 0; i < ids; ++i)
            b.add(tx(3, instant(at(2025, 3, 3)), Type::refund, id(i)));
        // Giving id(0) income and adding an investments expense leaves the category list at
        // exactly `ids` entries. The first entry stays at 7.
        b.add(tx(500, instant(at(2025, 3, 4)), Type::income, id(0)));
        b.add(tx(70, instant(at(2025, 3, 4)), Type::expense, QStringLiteral("investments")));
        ASSERT_EQ(b.byCategory().size(), ids) << ids;
        EXPECT_EQ(b.byCategory().first(), (CategoryAmount{id(0), 7})) << ids;
        EXPECT_EQ(b.byCategory().last(), (CategoryAmount{id(ids - 1), 7})) << ids;
        // Income and invested money are no category's spending, so they count in none.
        EXPECT_EQ(b.countIn(id(0)), 2) << ids;
        // `countIn` counts the expense and the refund of each category, so each id has 2. A name
        // never added gives 0.
        EXPECT_EQ(b.countIn(id(ids - 1)), 2) << ids;
        EXPECT_EQ(b.countIn(QStringLiteral("investments")), 0) << ids;
        EXPECT_EQ(b.countIn(QStringLiteral("unknown")), 0) << ids;
    }
}

TEST(BucketTotals, StopsAtTheBucketCap)
{
    // The all-time range reaches back at least to 1 January 1970, where the first charge sits in
    // the first bucket. `lastBucketDay` is the kMaxBuckets-th day counted from that date.
    const PeriodRange allTime = PeriodRange::forPeriod(ReportPeriod::allTime, at(2025, 3, 15));
    const QDate lastBucketDay = QDate(1970, 1, 1).addDays(kMaxBuckets - 1);
    // The amounts are powers of two, so every sum shows which entries were counted. The 1 and the
    // 2 fall in capped buckets, while the 4 at the midnight after the last capped day and the 8 in
    // 2025 fall past the cap.
    const QList<Transaction> list = {
        tx(1, instant(at(1970, 1, 1, 0, 0))),
        tx(2, instant(at(lastBucketDay.year(), lastBucketDay.month(), lastBucketDay.day(), 23, 0))),
        tx(4, instant(midnight(lastBucketDay.year(), lastBucketDay.month(), lastBucketDay.day()).addDays(1))),
        tx(8, instant(at(2025, 3, 1))),
    };
    const QList<BucketTotal> b = bucketTotals("INR", BreakdownBucket::day, allTime, TransactionView::of(list));
    ASSERT_EQ(b.size(), kMaxBuckets);
    EXPECT_EQ(b.first().spent(), 1);
    EXPECT_EQ(b.last().start().date(), lastBucketDay);
    EXPECT_EQ(b.last().spent(), 2);
    // Summing counts over every bucket gives 2. Transactions past the cap therefore land in no
    // bucket at all.
    qint64 counted = 0;
    for (const BucketTotal &bucket : b)
        counted += bucket.count();
    EXPECT_EQ(counted, 2);

    EXPECT_EQ(bucketTotals("INR", BreakdownBucket::month, allTime, TransactionView::of(list)).size(), 155 * 12);
}

TEST(BucketTotals, EmptyRangeHasNoBuckets)
{
    // A range whose end equals its start gives no buckets, and so does one whose end comes before
    // its start. Both calls pass an empty view.
    EXPECT_TRUE(bucketTotals("INR", BreakdownBucket::day, PeriodRange(midnight(2025, 3, 2), midnight(2025, 3, 2)),
                             TransactionView())
                    .isEmpty());
    EXPECT_TRUE(bucketTotals("INR", BreakdownBucket::day, PeriodRange(midnight(2025, 3, 9), midnight(2025, 3, 2)),
                             TransactionView())
                    .isEmpty());
}

TEST(VisibleRange, NarrowsToTheStretchWithData)
{
    // `now` is 20:00 on 15 March 2025. The end of its local day, midnight on 16 March, bounds
    // ranges that run past today.
    const QDateTime now = at(2025, 3, 15, 20);
    const PeriodRange allTime = PeriodRange::forPeriod(ReportPeriod::allTime, now);
    QList<Transaction> list = {
        tx(1, instant(at(2020, 5, 10, 9))),
        tx(1, instant(at(2025, 3, 3))),
        tx(1, instant(at(2019, 1, 1)), Type::expense, "food", "USD"),
    };
    // All time shrinks to start at the local midnight of the earliest INR transaction, 10 May
    // 2020; the earlier USD charge is ignored. It ends at the midnight after now's day.
    EXPECT_EQ(visibleRange("INR", now, allTime, TransactionView::of(list)),
              PeriodRange(midnight(2020, 5, 10), midnight(2025, 3, 16)));
    // March 2025 keeps its month start even though its first transaction is on 3 March. Its end is
    // cut to the end of today.
    EXPECT_EQ(visibleRange("INR", now, PeriodRange::monthRange(2025, 3), TransactionView::of(list)),
              PeriodRange(midnight(2025, 3, 1), midnight(2025, 3, 16)));
    // May 2020 ends well before now, so it comes back whole.
    EXPECT_EQ(visibleRange("INR", now, PeriodRange::monthRange(2020, 5), TransactionView::of(list)),
              PeriodRange::monthRange(2020, 5));
    // February 2025 holds no INR transaction, so there is nothing to show. Asking for EUR likewise
    // finds no transaction at all.
    EXPECT_EQ(visibleRange("INR", now, PeriodRange::monthRange(2025, 2), TransactionView::of(list)), std::nullopt);
    EXPECT_EQ(visibleRange("EUR", now, allTime, TransactionView::of(list)), std::nullopt);

    // A future-dated transaction stays visible.
    list.append(tx(1, instant(at(2025, 6, 20, 8))));
    // A transaction on 20 June lies past today, and it pushes the all-time end to the midnight
    // after its own day.
    EXPECT_EQ(visibleRange("INR", now, allTime, TransactionView::of(list)),
              PeriodRange(midnight(2020, 5, 10), midnight(2025, 6, 21)));
    // That June transaction lies outside March, so March still ends at the end of today.
    EXPECT_EQ(visibleRange("INR", now, PeriodRange::monthRange(2025, 3), TransactionView::of(list)),
              PeriodRange(midnight(2025, 3, 1), midnight(2025, 3, 16)));
}

// Ranges of whole months step back by the same number of months; Jan to Mar 2025 gives Oct to Dec
// 2024, and a year gives the year before. Other ranges step back by equal days. The 30 days from 2
// to 31 March give 31 January to 2 March, and the single day of 1 March gives 28 February.
TEST(PreviousRange, WholeMonthsOrEqualDays)
{
    const struct
    {
        PeriodRange range;
        PeriodRange previous;
    } cases[] = {
        {PeriodRange(midnight(2025, 1, 1), midnight(2025, 4, 1)), PeriodRange(midnight(2024, 10, 1), midnight(2025, 1, 1))},
        {PeriodRange::days({2025, 3, 10}, {2025, 3, 16}), PeriodRange(midnight(2025, 3, 3), midnight(2025, 3, 10))},
        {PeriodRange::monthRange(2025, 3), PeriodRange::monthRange(2025, 2)},
        {PeriodRange::monthRange(2025, 1), PeriodRange::monthRange(2024, 12)},
        {PeriodRange::forPeriod(ReportPeriod::thisYear, at(2025, 6, 1)), PeriodRange(midnight(2024, 1, 1), midnight(2025, 1, 1))},
        {PeriodRange::days({2025, 3, 2}, {2025, 3, 31}), PeriodRange(midnight(2025, 1, 31), midnight(2025, 3, 2))},
        {PeriodRange::days({2025, 3, 1}, {2025, 3, 1}), PeriodRange(midnight(2025, 2, 28), midnight(2025, 3, 1))},
    };
    for (const auto &c : cases) {
        // The failure message prints the range's two ends, so a failing case can be told apart.
        EXPECT_EQ(previousRange(c.range), c.previous)
            << qPrintable(c.range.start().toString(Qt::ISODate) + " .. " + c.range.end().toString(Qt::ISODate));
    }
}

TEST(PreviousRange, KeepsLocalMidnightsAcrossDaylightSaving)
{
    {
        ScopedTimeZone zone("America/New_York");
        // New York's 23-hour day on 9 March lies inside 10 to 16 March's previous week. The result
        // still starts and ends at local midnights, not an hour off.
        EXPECT_EQ(previousRange(PeriodRange::days({2025, 3, 10}, {2025, 3, 16})),
                  PeriodRange(midnight(2025, 3, 3), midnight(2025, 3, 10)));
        EXPECT_EQ(previousRange(PeriodRange::monthRange(2025, 4)), PeriodRange::monthRange(2025, 3));
    }
    {
        // Paraguay skipped midnight on 1 October 2023: October still compares with September.
        ScopedTimeZone zone("America/Asuncion");
        // Midnight did not exist on 1 October 2023 there, so the October month range starts at
        // 01:00.
        const PeriodRange october = PeriodRange::monthRange(2023, 10);
        ASSERT_EQ(october.start().time(), QTime(1, 0));
        // Stepping back still lands on September's own month range, not on a range shifted by that
        // hour.
        EXPECT_EQ(previousRange(october), PeriodRange::monthRange(2023, 9));
    }
}

TEST(CompareCategories, CurrentFirstThenPreviousOnly)
{
    // The USD games charge and the January games charge fall outside INR March or its previous
    // month, February. Games therefore never appears.
    const QList<Transaction> list = {
        tx(300, instant(at(2025, 3, 2)), Type::expense, "transport"),
        tx(500, instant(at(2025, 3, 3)), Type::expense, "food"),
        tx(300, instant(at(2025, 3, 4)), Type::expense, "books"),
        tx(200, instant(at(2025, 2, 2)), Type::expense, "pets"),
        tx(400, instant(at(2025, 2, 3)), Type::expense, "health"),
        tx(50, instant(at(2025, 2, 4)), Type::expense, "food"),
        tx(100, instant(at(2025, 2, 5)), Type::expense, "books"),
        tx(100, instant(at(2025, 3, 5)), Type::expense, "games", "USD"),
        tx(900, instant(at(2025, 1, 5)), Type::expense, "games"),
    };
    // Categories with March spending come first, from largest to smallest, each paired with its
    // February amount. Categories spent on only in February follow, with 0 current and again from
    // largest to smallest.
    const QList<CategoryChange> expected = {
        {"food", 500, 50}, {"books", 300, 100}, {"transport", 300, 0}, {"health", 0, 400}, {"pets", 0, 200},
    };
    EXPECT_EQ(compareCategories("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list)), expected);
}

TEST(WeekdaySpend, MondayFirstRefundsLowerTheirDay)
{
    // The expected week lists Monday first. Income is left out, and an investments expense and its
    // refund add nothing, so Thursday stays 0. The USD charge leaves Friday at 0, and the Sunday
    // refund lowers that day to -50.
    const QList<Transaction> list = {
        tx(100, instant(midnight(2025, 3, 10))),                            // Monday
        tx(200, instant(at(2025, 3, 12, 23, 59))),                          // Wednesday
        tx(1000, instant(at(2025, 3, 12)), Type::income, "salary"),
        tx(300, instant(at(2025, 3, 12)), Type::expense, "investments"),
        tx(300, instant(at(2025, 3, 13)), Type::refund, "investments"),
        tx(70, instant(at(2025, 3, 14)), Type::expense, "food", "USD"),
        tx(50, instant(at(2025, 3, 16, 23, 59)), Type::refund),           // Sunday
        tx(999, instant(midnight(2025, 3, 17))),                            // next Monday: outside
    };
    const WeekdaySpend spend = weekdaySpend("INR", PeriodRange::days({2025, 3, 10}, {2025, 3, 16}), TransactionView::of(list));
    EXPECT_EQ(spend, (WeekdaySpend{100, 0, 200, 0, 0, 0, -50}));
}

TEST(WeekdaySpend, DaysAcrossAClockChangeInANewestFirstView)
{
    // New York moves its clocks forward on Sunday 9 March 2025: the minutes around each
    // midnight of that week land on their own local day.
    ScopedTimeZone zone("America/New_York");
    // The list runs newest first over the two weeks from 3 to 16 March. Monday gets 2 + 32 = 34,
    // Saturday gets 4, and Sunday gets 8 + 16 + 64 = 88; both 1000 charges lie outside.
    const QList<Transaction> list = {
        tx(1000, instant(midnight(2025, 3, 17))),        // next Monday: outside
        tx(64, instant(at(2025, 3, 16, 23, 59))),        // Sunday
        tx(32, instant(midnight(2025, 3, 10))),          // Monday
        tx(16, instant(at(2025, 3, 9, 23, 59))),         // Sunday, the short day
        tx(8, instant(midnight(2025, 3, 9))),            // Sunday
        tx(4, instant(at(2025, 3, 8, 23, 59))),          // Saturday
        tx(2, instant(midnight(2025, 3, 3))),            // Monday
        tx(1000, instant(at(2025, 3, 2, 23, 59))),       // the Sunday before: outside
    };
    const WeekdaySpend spend = weekdaySpend("INR", PeriodRange::days({2025, 3, 3}, {2025, 3, 16}), TransactionView::of(list));
    EXPECT_EQ(spend, (WeekdaySpend{34, 0, 0, 0, 0, 4, 88}));
}
