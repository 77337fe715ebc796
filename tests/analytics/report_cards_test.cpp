// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the report cards: change badges, averages, the highest bucket, shares, the
// weekday peak, stacks with "Other categories", and the spending calendar
// with its month navigation and drill-down days across clock changes.
#include "analytics/change_badge.h"
#include "analytics/insight_buckets.h"
#include "analytics/report_card_figures.h"
#include "analytics/spending_breakdown.h"
#include "analytics/spending_calendar.h"
#include "analytics/stacked_spending.h"
#include "periods_test_support.h"
#include "records/transaction_view.h"
#include "scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace PeriodsTest;
using Tone = ChangeBadge::Tone;

// A current amount above zero after a previous one at or below zero reads "New". If neither is
// above zero it reads "—". Within half a percent either way it reads "Same". Changes below 10 %
// keep one decimal, and changes from 10 % on are shown as whole numbers.
TEST(ChangeBadge, NamesTheChangeFromBeforeToNow)
{
    struct Case
    {
        qint64 current, previous;
        const char *text;
        Tone tone;
    };
    const Case cases[] = {
        {0, 0, "—", Tone::muted},
        {-5, 0, "—", Tone::muted},       // a refund-only period is not "New"
        {100, 0, "New", Tone::fresh},
        {100, -20, "New", Tone::fresh},
        {50, 100, "▼ 50%", Tone::down},
        {0, 100, "▼ 100%", Tone::down},
        {1004, 1000, "Same", Tone::muted}, // 0.4 %
        {1005, 1000, "Same", Tone::muted}, // exactly half a percent is still the same
        {995, 1000, "Same", Tone::muted},
        {1006, 1000, "▲ 0.6%", Tone::up},
        {1095, 1000, "▲ 9.5%", Tone::up},  // one decimal below 10 %
        {1100, 1000, "▲ 10%", Tone::up},   // none from 10 % on
        {1120, 1000, "▲ 12%", Tone::up},
        {3000, 1000, "▲ 200%", Tone::up},
    };
    for (const Case &c : cases) {
        const ChangeBadge badge = changeBadge(c.current, c.previous);
        EXPECT_EQ(badge.text, QString::fromUtf8(c.text)) << c.current << " after " << c.previous;
        EXPECT_EQ(badge.tone, c.tone) << c.current << " after " << c.previous;
    }
}

// Averages round halves away from zero: 5/2 = 2.5 gives 3, -5/2 gives -3, 10/3 gives 3 and 2/3
// gives 1. Zero buckets give 0 rather than a division by zero.
TEST(ReportCardFigures, AveragesRoundHalvesAwayFromZero)
{
    struct Case
    {
        qint64 total;
        qsizetype buckets;
        qint64 average;
    };
    for (const Case c : {Case{10, 3, 3}, Case{5, 2, 3}, Case{-5, 2, -3}, Case{7, 0, 0}, Case{0, 4, 0}, Case{2, 3, 1}})
        EXPECT_EQ(averagePerBucket(c.total, c.buckets), c.average) << c.total << " / " << c.buckets;
}

// The result is the index of the bucket that spent most, taking the first on a tie. An empty list
// gives -1, and all-empty buckets give 0.
TEST(ReportCardFigures, HighestBucketIsTheEarliestOfEqualOnes)
{
    auto bucket = [](int day, qint64 spent) {
        BucketTotal b(midnight(2025, 3, day), midnight(2025, 3, day + 1));
        if (spent > 0)
            b.add(tx(spent, instant(at(2025, 3, day))));
        return b;
    };
    EXPECT_EQ(highestBucket({}), -1);
    EXPECT_EQ(highestBucket({bucket(1, 0), bucket(2, 0)}), 0) << "all empty: the first";
    EXPECT_EQ(highestBucket({bucket(1, 10), bucket(2, 30), bucket(3, 30), bucket(4, 20)}), 1);
}

// Shares are percentages: 95 of 1000 is 9.5 %, so it keeps a decimal, while 120 of 1000 is 12 %. 1
// of 3000 is 0.03 %, shown as "0.0". A zero total gives "0".
TEST(ReportCardFigures, SharesShowADecimalBelowATenth)
{
    EXPECT_EQ(shareText(95, 1000), QStringLiteral("9.5"));
    EXPECT_EQ(shareText(120, 1000), QStringLiteral("12"));
    EXPECT_EQ(shareText(100, 1000), QStringLiteral("10"));
    EXPECT_EQ(shareText(1, 3000), QStringLiteral("0.0"));
    EXPECT_EQ(shareText(5, 0), QStringLiteral("0"));
}

TEST(ReportCardFigures, WeekdayPeakAndWeekendShare)
{
    struct Case
    {
        WeekdaySpend days;
        int peak;
        qint64 weekend;
    };
    // Index 0 is Monday and indexes 5 and 6 are the weekend. In the tie case the weekend is 300 of
    // 1000, so 30 %. In the last case it is 2 of 3, which rounds to 67 %.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 700}, 6, 100},          // only Sunday
        {{0, 0, 0, 0, 0, 0, 0}, -1, 0},
        {{100, 300, 300, 0, 0, 100, 200}, 1, 30},    // ties go to the earlier day
        {{-50, 0, 0, 0, 0, 0, 0}, -1, 0},            // refunds only: no peak, weekend 0 of -50
        {{100, 0, 0, 0, 0, 0, 0}, 0, 0},
        {{1, 0, 0, 0, 0, 1, 1}, 0, 67},
    };
    for (const Case &c : cases) {
        const WeekdayPeak peak = weekdayPeak(c.days);
        EXPECT_EQ(peak.peak, c.peak);
        EXPECT_EQ(peak.weekendPercent, c.weekend);
    }
}

// Category i spends 100·(i+1) on the 1st and 10 on the 2nd. That ranks travel (710) above health
// (610), bills (510), shopping (410) and transport (310), and folds food (110) and groceries (210)
// into "Other".
TEST(StackedSpending, FoldsAllButTheLargestIntoOther)
{
    // Seven categories over two days, ranked by their amounts above zero: five keep their names.
    const QStringList ids{u"food"_qs, u"groceries"_qs, u"transport"_qs, u"shopping"_qs, u"bills"_qs, u"health"_qs, u"travel"_qs};
    QList<Transaction> list;
    for (int i = 0; i < ids.size(); ++i) {
        list << tx(100 * (i + 1), instant(at(2025, 3, 1)), TransactionType::expense, ids[i]);
        list << tx(10, instant(at(2025, 3, 2)), TransactionType::expense, ids[i]);
    }
    // The 695 refund leaves travel 685 below zero on the 2nd: 10 minus 695.
    list << tx(695, instant(at(2025, 3, 2)), TransactionType::refund, u"travel"_qs); // travel nets 15 on day 2
    const QList<BucketTotal> buckets = bucketTotals(u"INR"_qs, BreakdownBucket::day,
                                                    PeriodRange::days(QDate(2025, 3, 1), QDate(2025, 3, 3)),
                                                    TransactionView::of(list));
    const StackedSpending stacked = stackSpending(buckets, 5);
    EXPECT_EQ(stacked.namedIds, (QStringList{u"travel"_qs, u"health"_qs, u"bills"_qs, u"shopping"_qs, u"transport"_qs}))
        << "travel's refund the next day does not lower its rank";
    EXPECT_TRUE(stacked.folded);
    ASSERT_EQ(stacked.stacks.size(), 3);
    EXPECT_EQ(stacked.stacks[0].named.first().categoryId, u"travel"_qs) << "bottom up in ranking order";
    // Day 1's other is 100 for food plus 200 for groceries. On day 2 each folded category adds 10,
    // giving 20.
    EXPECT_EQ(stacked.stacks[0].other, 300);                // food and groceries
    EXPECT_EQ(stacked.stacks[1].other, 20);
    EXPECT_EQ(stacked.stacks[1].named.size(), 4) << "travel is below zero that day";
    EXPECT_EQ(stacked.stacks[2], SpendingStack{});          // an empty bucket stays a stack
    // The largest stack is day 1's total: 100 + 200 + … + 700 = 2800.
    EXPECT_EQ(stacked.largest, 2800);

    // With room for nine names, all seven categories stay named, so nothing folds.
    const StackedSpending few = stackSpending(buckets, 9);
    EXPECT_FALSE(few.folded);
    EXPECT_EQ(few.stacks[0].other, 0);
    EXPECT_EQ(stackSpending({}, 5).largest, 0);
}

TEST(SpendingCalendar, MonthAroundTheSpringClockChange)
{
    const ScopedTimeZone zone("Europe/London"); // 30 March 2025 has 23 hours
    const QList<Transaction> list{
        tx(3000, instant(at(2025, 3, 30, 0, 30))), // before the change
        tx(1000, instant(at(2025, 3, 30, 23, 30))), // after it, the same day
        tx(1500, instant(at(2025, 3, 3))),
        tx(1500, instant(at(2025, 3, 3)), TransactionType::refund), // a day with nothing net spent
        tx(9000, instant(at(2025, 3, 31, 9))),
    };
    // The month shown comes from any date within it (the 17th), and the 30th is today, so the 31st
    // counts as future.
    const CalendarMonth month = spendingCalendar(u"INR"_qs, QDate(2025, 3, 17), QDate(2025, 3, 30), TransactionView::of(list));
    EXPECT_EQ(month.first, QDate(2025, 3, 1));
    // The grid starts on Monday, so a Saturday 1st needs five blank cells before it.
    EXPECT_EQ(month.leadingBlanks, 5) << "1 March 2025 is a Saturday";
    ASSERT_EQ(month.days.size(), 31);
    const CalendarDay &change = month.days[29];
    EXPECT_EQ(change.date, QDate(2025, 3, 30));
    // Both records land on the short day: 3000 before the change and 1000 after it.
    EXPECT_EQ(change.netSpend, 4000);
    EXPECT_EQ(change.count, 2);
    // Heat is measured against the biggest day, the future 31st at 9000, not against today.
    EXPECT_DOUBLE_EQ(change.heat, 4000.0 / 9000.0) << "against the month's largest day";
    EXPECT_EQ(month.days[2].count, 2);
    EXPECT_EQ(month.days[2].netSpend, 0);
    EXPECT_TRUE(month.days[30].future);
    EXPECT_EQ(month.days[30].netSpend, 9000);
    // The total is 3000 + 1000 + 9000. The 3rd adds nothing because its 1500 refund cancels its
    // 1500 expense.
    EXPECT_EQ(month.total, 13000);
    // The 1st to the 30th make 30 days. Only the 30th has net spending; the 3rd nets zero and so
    // counts as a no-spend day, and the future 31st is not counted.
    EXPECT_EQ(month.noSpendDays, 29) << "every day up to today but the 30th";
}

// The step lands on the first of the target month and is capped at today's month, so stepping
// forward from March, or from any later month with a step of 0, gives 1 March 2025.
TEST(SpendingCalendar, MovesAMonthAtATimeAndNotPastToday)
{
    const QDate today(2025, 3, 14);
    EXPECT_EQ(calendarMonthAfter(QDate(2025, 3, 1), -1, today), QDate(2025, 2, 1));
    EXPECT_EQ(calendarMonthAfter(QDate(2025, 1, 31), -1, today), QDate(2024, 12, 1));
    EXPECT_EQ(calendarMonthAfter(QDate(2024, 12, 1), 1, today), QDate(2025, 1, 1));
    EXPECT_EQ(calendarMonthAfter(QDate(2025, 3, 1), 1, today), QDate(2025, 3, 1));
    EXPECT_EQ(calendarMonthAfter(QDate(2026, 8, 1), 0, today), QDate(2025, 3, 1));
}

// Day buckets on the London clock-change days (30 March and 26 October) must still be labelled as
// single days and drill down to exactly that one day.
TEST(ReportBuckets, LabelsAndDrillDownDaysAcrossClockChanges)
{
    const ScopedTimeZone zone("Europe/London");
    struct Case
    {
        BreakdownBucket bucket;
        QDate first, last; // the range
        int index;
        const char *label;
        QDate from, to; // the bucket's drill-down days
    };
    const Case cases[] = {
        {BreakdownBucket::day, {2025, 3, 29}, {2025, 3, 31}, 1, "Sun, 30 Mar", {2025, 3, 30}, {2025, 3, 30}},
        {BreakdownBucket::day, {2025, 3, 29}, {2025, 3, 31}, 2, "Mon, 31 Mar", {2025, 3, 31}, {2025, 3, 31}},
        {BreakdownBucket::day, {2025, 10, 25}, {2025, 10, 27}, 1, "Sun, 26 Oct", {2025, 10, 26}, {2025, 10, 26}},
        {BreakdownBucket::month, {2025, 3, 1}, {2025, 4, 30}, 0, "March 2025", {2025, 3, 1}, {2025, 3, 31}},
        {BreakdownBucket::month, {2025, 9, 1}, {2025, 11, 30}, 1, "October 2025", {2025, 10, 1}, {2025, 10, 31}},
        {BreakdownBucket::year, {2025, 1, 1}, {2025, 12, 31}, 0, "2025", {2025, 1, 1}, {2025, 12, 31}},
    };
    for (const Case &c : cases) {
        // An empty view is enough here, because only the buckets' bounds are checked.
        const QList<BucketTotal> buckets = bucketTotals(u"INR"_qs, c.bucket, PeriodRange::days(c.first, c.last), {});
        ASSERT_GT(buckets.size(), c.index) << c.label;
        EXPECT_EQ(bucketLabel(buckets[c.index], c.bucket), QString::fromUtf8(c.label));
        const PeriodSelection days = selectionFor(buckets[c.index]);
        EXPECT_EQ(days.firstDay(), c.from) << c.label;
        EXPECT_EQ(days.lastDay(), c.to) << c.label;
    }
}
