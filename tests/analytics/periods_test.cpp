// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/local_day.h"
#include "analytics/period_range.h"
#include "analytics/period_selection.h"
#include "analytics/period_text.h"
#include "analytics/report_period.h"
#include "periods_test_support.h"
#include "scoped_time_zone.h"

#include <QHash>
#include <QMetaProperty>
#include <QSet>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace PeriodsTest;

// The labels must come out in the order that ReportPeriods::all() yields the kinds.
TEST(ReportPeriod, ListsPresetsInSheetOrderWithLabels)
{
    QStringList labels;
    for (ReportPeriod p : ReportPeriods::all())
        labels << ReportPeriods::label(p);
    EXPECT_EQ(labels, (QStringList{"All time", "Today", "This week", "This month", "Last month", "Last 3 months",
                                   "This year", "Custom range"}));
}

// Out-of-range months and days roll over into neighbouring months and years. Month 0 is December
// of the year before, month -12 is December two years back, 29 February 2025 becomes 1 March, and
// day 0 is the last day of the previous month.
TEST(LocalDay, NormalisesOutOfRangeFields)
{
    using LocalDay::normalisedDate;
    EXPECT_EQ(normalisedDate(2025, 0, 1), QDate(2024, 12, 1));
    EXPECT_EQ(normalisedDate(2025, -1, 1), QDate(2024, 11, 1));
    EXPECT_EQ(normalisedDate(2025, -12, 1), QDate(2023, 12, 1));
    EXPECT_EQ(normalisedDate(2025, 13, 1), QDate(2026, 1, 1));
    EXPECT_EQ(normalisedDate(2025, 2, 29), QDate(2025, 3, 1));
    EXPECT_EQ(normalisedDate(2025, 3, 0), QDate(2025, 2, 28));
    EXPECT_EQ(normalisedDate(2024, 12, 32), QDate(2025, 1, 1));
    // Extreme fields give no date rather than an overflowed one.
    EXPECT_FALSE(normalisedDate(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 1).isValid());
    // A huge negative month lands far in the past but still gives a valid date, whereas maximal
    // year and month together give an invalid one.
    EXPECT_TRUE(normalisedDate(2025, std::numeric_limits<int>::min(), 1).isValid());
}

// Each case pairs a preset and a "now" date with the expected first day and the exclusive end day.
struct PresetCase
{
    ReportPeriod period;
    QDate now;
    QDate first;
    QDate endDay; // exclusive
};

TEST(PeriodRange, PresetsFollowTheLocalCalendar)
{
    // Weeks run Monday to Sunday, so Tuesday 31 Dec 2024 falls in the week from 30 Dec to 6 Jan.
    // Last 3 months spans the two months before "now" plus its own month, so 15 Jan gives 1 Nov to
    // 1 Feb. All time uses fixed bounds from 1970 to 2125.
    const PresetCase cases[] = {
        {ReportPeriod::thisWeek, {2025, 3, 16}, {2025, 3, 10}, {2025, 3, 17}}, // Sunday: Monday six days back
        {ReportPeriod::thisWeek, {2025, 3, 10}, {2025, 3, 10}, {2025, 3, 17}}, // Monday: today
        {ReportPeriod::thisWeek, {2024, 12, 31}, {2024, 12, 30}, {2025, 1, 6}},
        {ReportPeriod::thisWeek, {2025, 3, 2}, {2025, 2, 24}, {2025, 3, 3}},
        {ReportPeriod::today, {2024, 12, 31}, {2024, 12, 31}, {2025, 1, 1}},
        {ReportPeriod::today, {2024, 2, 28}, {2024, 2, 28}, {2024, 2, 29}},
        {ReportPeriod::thisMonth, {2024, 2, 10}, {2024, 2, 1}, {2024, 3, 1}},
        {ReportPeriod::thisMonth, {2024, 12, 31}, {2024, 12, 1}, {2025, 1, 1}},
        {ReportPeriod::previousMonth, {2025, 1, 15}, {2024, 12, 1}, {2025, 1, 1}},
        {ReportPeriod::previousMonth, {2025, 3, 31}, {2025, 2, 1}, {2025, 3, 1}},
        {ReportPeriod::last3Months, {2025, 1, 15}, {2024, 11, 1}, {2025, 2, 1}},
        {ReportPeriod::last3Months, {2025, 2, 10}, {2024, 12, 1}, {2025, 3, 1}},
        {ReportPeriod::last3Months, {2025, 12, 31}, {2025, 10, 1}, {2026, 1, 1}},
        {ReportPeriod::thisYear, {2024, 12, 31}, {2024, 1, 1}, {2025, 1, 1}},
        {ReportPeriod::allTime, {2025, 3, 15}, {1970, 1, 1}, {2125, 1, 1}},
    };
    for (const PresetCase &c : cases) {
        // Midnight, noon and one second before midnight must all give the same range, so only the
        // date of "now" may matter.
        for (const QTime time : {QTime(0, 0), QTime(12, 0), QTime(23, 59, 59)}) {
            SCOPED_TRACE((ReportPeriods::label(c.period) + " at " + c.now.toString(Qt::ISODate) + " "
                          + time.toString())
                             .toStdString());
            const PeriodRange r = PeriodRange::forPeriod(c.period, QDateTime(c.now, time, Qt::LocalTime));
            EXPECT_EQ(r.start(), c.first.startOfDay(Qt::LocalTime));
            EXPECT_EQ(r.end(), c.endDay.startOfDay(Qt::LocalTime));
        }
    }
}

// 23:30 local on the 16th can fall on another date in UTC. The range must still be the local 16th.
TEST(PeriodRange, NowInUtcCountsByItsLocalDate)
{
    const QDateTime lateLocal = at(2025, 3, 16, 23, 30);
    const PeriodRange r = PeriodRange::forPeriod(ReportPeriod::today, lateLocal.toUTC());
    EXPECT_EQ(r.start(), midnight(2025, 3, 16));
    EXPECT_EQ(r.end(), midnight(2025, 3, 17));
}

// forPeriod refuses the custom kind by throwing std::invalid_argument with exactly this text.
TEST(PeriodRange, CustomIsRefusedWithItsMessage)
{
    try {
        (void)PeriodRange::forPeriod(ReportPeriod::custom, at(2025, 3, 15));
        FAIL() << "expected an argument error";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "A custom range has its own dates: use PeriodSelection.");
    }
}

// monthRange rolls months over the same way normalisedDate does: month 13 of 2025 is January 2026,
// and month -1 is November 2024.
TEST(PeriodRange, MonthRangeNormalisesTheMonth)
{
    EXPECT_EQ(PeriodRange::monthRange(2025, 0), PeriodRange(midnight(2024, 12, 1), midnight(2025, 1, 1)));
    EXPECT_EQ(PeriodRange::monthRange(2025, 13), PeriodRange(midnight(2026, 1, 1), midnight(2026, 2, 1)));
    EXPECT_EQ(PeriodRange::monthRange(2025, -1), PeriodRange(midnight(2024, 11, 1), midnight(2024, 12, 1)));
    EXPECT_EQ(PeriodRange::monthRange(2024, 2), PeriodRange(midnight(2024, 2, 1), midnight(2024, 3, 1)));
}

// Both days are included, so the end is the midnight after the last day, and lastDate gives that
// last day back.
TEST(PeriodRange, DaysCoverWholeDaysBothIncluded)
{
    const PeriodRange one = PeriodRange::days({2025, 3, 9}, {2025, 3, 9});
    EXPECT_EQ(one.start(), midnight(2025, 3, 9));
    EXPECT_EQ(one.end(), midnight(2025, 3, 10));
    EXPECT_EQ(one.lastDate(), QDate(2025, 3, 9));
    // Reversed days are read in order instead of making a range that holds nothing.
    EXPECT_EQ(PeriodRange::days({2025, 3, 9}, {2025, 3, 3}), PeriodRange::days({2025, 3, 3}, {2025, 3, 9}));
    EXPECT_EQ(PeriodRange::days({2024, 12, 31}, {2024, 12, 31}).end(), midnight(2025, 1, 1));
}

// The range is half-open: the first microsecond is inside, and the microsecond at the end is
// outside.
TEST(PeriodRange, ContainsItsStartButNotItsEnd)
{
    const PeriodRange r = PeriodRange::days({2025, 3, 10}, {2025, 3, 16});
    const Instant start = instant(midnight(2025, 3, 10));
    const Instant end = instant(midnight(2025, 3, 17));
    EXPECT_TRUE(r.contains(start));
    EXPECT_FALSE(r.contains(start.addMicroseconds(-1)));
    EXPECT_TRUE(r.contains(end.addMicroseconds(-1)));
    EXPECT_FALSE(r.contains(end));
    // A moment given in UTC is placed by its local time.
    EXPECT_TRUE(r.contains(midnight(2025, 3, 10).toUTC()));
    EXPECT_FALSE(r.contains(midnight(2025, 3, 17).toUTC()));
    EXPECT_FALSE(r.contains(QDateTime()));
}

// Unlike days(), the constructor does not reorder its bounds. A reversed range, a default range,
// or a range with an invalid start contains nothing.
TEST(PeriodRange, InvalidOrReversedBoundsHoldNothing)
{
    const PeriodRange reversed(midnight(2025, 3, 17), midnight(2025, 3, 10));
    EXPECT_FALSE(reversed.contains(instant(at(2025, 3, 12))));
    EXPECT_FALSE(PeriodRange().contains(Instant::epoch()));
    const PeriodRange invalid(QDateTime(), midnight(2025, 3, 10));
    EXPECT_FALSE(invalid.contains(Instant::epoch()));
    EXPECT_FALSE(invalid.contains(instant(at(2025, 3, 1))));
}

// In London, March 2025 loses an hour (743 hours instead of 744), and October gains one (745
// hours). Both bounds still fall at local midnight.
TEST(PeriodRange, MonthBoundsAreLocalAcrossDaylightSaving)
{
    {
        ScopedTimeZone zone("Europe/London");
        const PeriodRange march = PeriodRange::monthRange(2025, 3);
        // 1 April 00:30 BST is still 31 March in UTC, and belongs to April.
        EXPECT_FALSE(march.contains(instant(at(2025, 4, 1, 0, 30))));
        EXPECT_TRUE(march.contains(instant(at(2025, 3, 31, 23, 30))));
        EXPECT_EQ(march.start().secsTo(march.end()), (31 * 24 - 1) * 3600);
        const PeriodRange october = PeriodRange::monthRange(2025, 10);
        EXPECT_EQ(october.start().secsTo(october.end()), (31 * 24 + 1) * 3600);
        EXPECT_EQ(october.end(), QDateTime(QDate(2025, 11, 1), QTime(0, 0), Qt::LocalTime));
    }
    {
        // New York shifts at 02:00, so March still ends at local midnight, and 23:59 on the 31st
        // is inside the month.
        ScopedTimeZone zone("America/New_York");
        const PeriodRange march = PeriodRange::monthRange(2025, 3);
        EXPECT_EQ(march.end().time(), QTime(0, 0));
        EXPECT_TRUE(march.contains(instant(at(2025, 3, 31, 23, 59))));
        EXPECT_FALSE(march.contains(instant(at(2025, 4, 1, 0, 0))));
    }
}

// 9 March 2025 lasts 23 hours in New York. Going back 24 hours from the end at 10 March 00:00
// would land on 8 March 23:00, yet lastDate must still report the 9th.
TEST(PeriodRange, LastDayOfTwentyThreeHoursIsStillTheLastDay)
{
    ScopedTimeZone zone("America/New_York");
    // 9 March 2025 has 23 hours there.
    const PeriodSelection week = PeriodSelection::custom({2025, 3, 3}, {2025, 3, 9});
    const PeriodRange r = week.range(at(2025, 3, 20));
    EXPECT_EQ(r.end(), midnight(2025, 3, 10));
    EXPECT_EQ(r.lastDate(), QDate(2025, 3, 9));
    EXPECT_EQ(periodDates(week, at(2025, 3, 20)), QStringLiteral("3 \u2013 9 Mar 2025"));
    // 23:30 on that short day is still the 9th, so "today" shows a single date.
    EXPECT_EQ(periodDates(PeriodSelection(ReportPeriod::today), at(2025, 3, 9, 23, 30)),
              QStringLiteral("9 Mar 2025"));
}

// The day's start moves to 01:00. The day before ends at that same moment, and the day lasts 23
// hours. 8 September 2024 is a Sunday, which makes its week 2 to 8 September.
TEST(PeriodRange, DayWhoseMidnightIsSkippedStartsAtItsFirstMoment)
{
    // Chile moves its clocks from 00:00 to 01:00; 8 September 2024 has no midnight.
    ScopedTimeZone zone("America/Santiago");
    const PeriodRange day = PeriodRange::forPeriod(ReportPeriod::today, at(2024, 9, 8, 12));
    ASSERT_TRUE(day.start().isValid());
    EXPECT_EQ(day.start().date(), QDate(2024, 9, 8));
    EXPECT_EQ(day.start().time(), QTime(1, 0));
    EXPECT_TRUE(day.contains(instant(at(2024, 9, 8, 1, 30))));
    const PeriodRange dayBefore = PeriodRange::days({2024, 9, 7}, {2024, 9, 7});
    EXPECT_EQ(dayBefore.end(), day.start());
    EXPECT_EQ(day.start().secsTo(day.end()), 23 * 3600);
    EXPECT_EQ(periodDates(PeriodSelection(ReportPeriod::thisWeek), at(2024, 9, 8)),
              QStringLiteral("2 \u2013 8 Sep 2024"));
}

// A custom selection ignores "now" (here 2030). A default selection is This month, with no start
// day.
TEST(PeriodSelection, CustomResolvesToItsOwnDays)
{
    const PeriodSelection s = PeriodSelection::custom({2025, 2, 28}, {2025, 3, 6});
    EXPECT_EQ(s.period(), ReportPeriod::custom);
    EXPECT_EQ(s.range(at(2030, 1, 1)), PeriodRange::days({2025, 2, 28}, {2025, 3, 6}));
    EXPECT_EQ(PeriodSelection(ReportPeriod::thisMonth).range(at(2025, 3, 15)), PeriodRange::monthRange(2025, 3));
    EXPECT_EQ(PeriodSelection().period(), ReportPeriod::thisMonth);
    EXPECT_FALSE(PeriodSelection().start().has_value());
}

// Reversed days are swapped, and a missing last day takes the first day's value. Missing both days
// gives the same selection as the plain custom kind, which covers the day of "now" and is titled
// "Custom range".
TEST(PeriodSelection, ToleratesIncompleteOrReversedDays)
{
    const PeriodSelection reversed = PeriodSelection::custom({2025, 3, 6}, {2025, 2, 28});
    EXPECT_EQ(reversed, PeriodSelection::custom({2025, 2, 28}, {2025, 3, 6}));
    EXPECT_EQ(PeriodSelection::custom({2025, 3, 6}, QDate()), PeriodSelection::custom({2025, 3, 6}, {2025, 3, 6}));
    // A custom selection without days covers the day of "now".
    const PeriodSelection dateless(ReportPeriod::custom);
    EXPECT_EQ(dateless.range(at(2025, 3, 15, 18)), PeriodRange::days({2025, 3, 15}, {2025, 3, 15}));
    EXPECT_EQ(PeriodSelection::custom(QDate(), QDate()), dateless);
    EXPECT_EQ(periodTitle(dateless), QStringLiteral("Custom range"));
    EXPECT_EQ(periodDates(dateless, at(2025, 3, 15)), QStringLiteral("15 Mar 2025"));
}

// Selections that compare equal must hash equal, so the set keeps `a` and its copy as a single
// entry plus All time, giving 2.
TEST(PeriodSelection, EqualityAndHashUseAllThreeMembers)
{
    const PeriodSelection a = PeriodSelection::custom({2025, 3, 1}, {2025, 3, 9});
    EXPECT_EQ(a, PeriodSelection::custom({2025, 3, 1}, {2025, 3, 9}));
    EXPECT_EQ(qHash(a), qHash(PeriodSelection::custom({2025, 3, 1}, {2025, 3, 9})));
    EXPECT_NE(a, PeriodSelection::custom({2025, 3, 1}, {2025, 3, 10}));
    EXPECT_NE(a, PeriodSelection::custom({2025, 3, 2}, {2025, 3, 9}));
    EXPECT_NE(PeriodSelection(ReportPeriod::thisMonth), PeriodSelection(ReportPeriod::today));
    EXPECT_EQ(PeriodSelection(ReportPeriod::thisMonth), PeriodSelection(ReportPeriod::thisMonth));
    QSet<PeriodSelection> set{a, PeriodSelection(ReportPeriod::allTime), PeriodSelection::custom({2025, 3, 1}, {2025, 3, 9})};
    EXPECT_EQ(set.size(), 2);
}

// Each valid preset kind maps to its own selection. The custom kind's own number and any
// out-of-range number all fall back to This month.
TEST(PeriodSelection, PresetReadsABadKindAsThisMonth)
{
    for (ReportPeriod period : ReportPeriods::all()) {
        if (period != ReportPeriod::custom) {
            EXPECT_EQ(PeriodSelection::preset(int(period)), PeriodSelection(period)) << int(period);
        }
    }
    for (const int bad : {int(ReportPeriod::custom), -1, int(ReportPeriod::custom) + 1, 99})
        EXPECT_EQ(PeriodSelection::preset(bad), PeriodSelection(ReportPeriod::thisMonth)) << bad;
}

// What QML reads of a selection, by property name through the meta-object.
TEST(PeriodSelection, ShowsItsKindLabelTitleAndDaysToQml)
{
    // The lambda looks a property up by name in the static meta-object and reads it off the value
    // with readOnGadget, so an unknown name would not come back as the expected value.
    const auto read = [](const PeriodSelection &s, const char *name) {
        const QMetaObject &meta = PeriodSelection::staticMetaObject;
        return meta.property(meta.indexOfProperty(name)).readOnGadget(&s);
    };
    const struct
    {
        PeriodSelection selection;
        int kind;
        QString label;
        QString title;
        QDate start, end;
        // Kind numbers follow the order of ReportPeriods::all(): All time is 0, Last month is 4,
        // Custom range is 7. Only the custom case has start and end days, and its title is its
        // date range.
        bool custom, allTime;
    } cases[] = {
        {PeriodSelection::custom({2025, 2, 28}, {2025, 3, 6}), 7, QStringLiteral("Custom range"),
         QStringLiteral("28 Feb \u2013 6 Mar 2025"), {2025, 2, 28}, {2025, 3, 6}, true, false},
        {PeriodSelection(ReportPeriod::allTime), 0, QStringLiteral("All time"), QStringLiteral("All time"), {}, {},
         false, true},
        {PeriodSelection(ReportPeriod::previousMonth), 4, QStringLiteral("Last month"), QStringLiteral("Last month"), {},
         {}, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(read(c.selection, "kind").toInt(), c.kind);
        EXPECT_EQ(read(c.selection, "label").toString(), c.label);
        EXPECT_EQ(read(c.selection, "title").toString(), c.title);
        EXPECT_EQ(read(c.selection, "start").toDate(), c.start);
        EXPECT_EQ(read(c.selection, "end").toDate(), c.end);
        EXPECT_EQ(read(c.selection, "custom").toBool(), c.custom);
        EXPECT_EQ(read(c.selection, "allTime").toBool(), c.allTime);
    }
    // The dates follow the "now" they are asked at.
    const PeriodSelection month(ReportPeriod::thisMonth);
    // The same This month selection gives 31 days when asked in March and 30 when asked in April.
    EXPECT_EQ(month.dates(at(2025, 3, 15)), QStringLiteral("1 \u2013 31 Mar 2025"));
    EXPECT_EQ(month.dates(at(2025, 4, 1)), QStringLiteral("1 \u2013 30 Apr 2025"));
}

// dateRangeText writes a shared month and year once ("3 – 9 Mar 2025"). It repeats the year only
// when the years differ, and it writes a single date when the first and last days match.
TEST(PeriodText, DateRangeText)
{
    const struct
    {
        QDate first;
        QDate last;
        const char16_t *text;
    } cases[] = {
        {{2025, 3, 3}, {2025, 3, 9}, u"3 \u2013 9 Mar 2025"},
        {{2025, 2, 28}, {2025, 3, 6}, u"28 Feb \u2013 6 Mar 2025"},
        {{2024, 12, 29}, {2025, 1, 4}, u"29 Dec 2024 \u2013 4 Jan 2025"},
        {{2025, 3, 9}, {2025, 3, 9}, u"9 Mar 2025"},
        {{2025, 3, 7}, {2025, 3, 7}, u"7 Mar 2025"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dateRangeText(c.first, c.last), QString::fromUtf16(c.text));
}

// periodDates describes the span rather than the label. All time reads "Everything recorded", and
// This year covers all of 2025 even when asked in March.
TEST(PeriodText, TitlesAndDatesOfSelections)
{
    const QDateTime sunday = at(2025, 3, 16, 21);
    EXPECT_EQ(periodTitle(PeriodSelection(ReportPeriod::previousMonth)), QStringLiteral("Last month"));
    EXPECT_EQ(periodTitle(PeriodSelection::custom({2025, 3, 3}, {2025, 3, 9})), QStringLiteral("3 \u2013 9 Mar 2025"));

    const struct
    {
        PeriodSelection selection;
        QDateTime now;
        const char16_t *text;
    } cases[] = {
        {PeriodSelection(ReportPeriod::allTime), sunday, u"Everything recorded"},
        {PeriodSelection(ReportPeriod::today), sunday, u"16 Mar 2025"},
        {PeriodSelection(ReportPeriod::thisWeek), sunday, u"10 \u2013 16 Mar 2025"},
        {PeriodSelection(ReportPeriod::thisMonth), sunday, u"1 \u2013 31 Mar 2025"},
        {PeriodSelection(ReportPeriod::previousMonth), at(2025, 1, 2), u"1 \u2013 31 Dec 2024"},
        {PeriodSelection(ReportPeriod::last3Months), at(2025, 1, 2), u"1 Nov 2024 \u2013 31 Jan 2025"},
        {PeriodSelection(ReportPeriod::thisYear), sunday, u"1 Jan \u2013 31 Dec 2025"},
        {PeriodSelection::custom({2025, 3, 9}, {2025, 3, 9}), sunday, u"9 Mar 2025"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(periodDates(c.selection, c.now), QString::fromUtf16(c.text)) << qPrintable(periodTitle(c.selection));
}
