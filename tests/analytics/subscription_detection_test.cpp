// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/subscription_detection.h"
#include "ledger_fixtures.h"
#include "scoped_time_zone.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Fixtures::local;

// Microseconds in 24 hours. It moves an Instant by elapsed days, which is not the same as calendar
// days across a clock change.
constexpr qint64 kMicrosPerDay = 86'400LL * 1'000'000;

// Builds a 499 INR Netflix expense in entertainment unless told otherwise. The merchant is set
// after the fixture call, which takes no merchant.
Transaction charge(Instant at, qint64 amountMinor = 499, const QString &merchant = QStringLiteral("Netflix"),
                   const QString &categoryId = QStringLiteral("entertainment"), const QString &currency = QStringLiteral("INR"))
{
    Transaction t = Fixtures::transaction(QStringLiteral("w1"), amountMinor, at, TransactionType::expense, categoryId, currency);
    t.merchant = merchant;
    return t;
}

// Charges at noon local time: the first on `first`, each next one `intervals[i]` calendar days on.
QList<Transaction> chargesEvery(QDate first, const std::vector<int> &intervals,
                                const QString &categoryId = QStringLiteral("entertainment"))
{
    // Intervals add up from one charge to the next. With {30, 30} from 1 March the charges fall on
    // 1 March, 31 March and 30 April.
    QList<Transaction> out{charge(local(first.year(), first.month(), first.day()), 499, QStringLiteral("Netflix"), categoryId)};
    QDate day = first;
    for (int interval : intervals) {
        day = day.addDays(interval);
        out.append(charge(local(day.year(), day.month(), day.day()), 499, QStringLiteral("Netflix"), categoryId));
    }
    return out;
}

// Runs detection over a view of the ledger. The dismissed set is empty unless one is given.
QList<DetectedSubscription> detect(const QList<Transaction> &ledger, Instant now, const QSet<QString> &dismissed = {})
{
    return detectSubscriptions(TransactionView::of(ledger), now, dismissed);
}

TEST(SubscriptionDetection, MonthlyChargeWithPriceRise)
{
    // Newest first, as the store hands them over.
    const QList<Transaction> ledger = {
        charge(local(2025, 7, 1, 9, 15), 549, QStringLiteral("  Netflix.com 0042 ")),
        charge(local(2025, 5, 31, 8, 0), 499, QStringLiteral("NETFLIX COM")),
        charge(local(2025, 5, 1, 20, 45), 499, QStringLiteral("netflix com")),
    };
    // The charges are 30 and then 31 calendar days apart, and both gaps fit a monthly period. The
    // merchant spellings all reduce to one key.
    const Instant now = local(2025, 7, 5, 10, 0);
    const auto found = detect(ledger, now);
    ASSERT_EQ(found.size(), 1);
    const DetectedSubscription &s = found.first();
    EXPECT_EQ(s.key, QStringLiteral("netflix com"));
    // The name comes from the latest charge, with its surrounding spaces trimmed.
    EXPECT_EQ(s.name, QStringLiteral("Netflix.com 0042"));
    EXPECT_EQ(s.currency, QStringLiteral("INR"));
    EXPECT_EQ(s.period, BillingPeriod::monthly);
    // The latest amount is the one reported, and the earlier 499 is kept as the previous amount.
    EXPECT_EQ(s.amountMinor, 549);
    EXPECT_EQ(s.previousAmountMinor, 499);
    EXPECT_TRUE(s.priceUp());
    // For a monthly period the monthly equivalent is the amount itself.
    EXPECT_EQ(s.monthlyMinor(), 549);
    // 30 days on (not the same day next month), at the minute of the last charge.
    EXPECT_EQ(s.nextDate, QDateTime(QDate(2025, 7, 31), QTime(9, 15), Qt::LocalTime));
    // Counted in calendar days, 5 July to 31 July is 26.
    EXPECT_EQ(s.daysUntil(now), 26);
}

TEST(SubscriptionDetection, NextDateRollsOverMonthsAndDropsSeconds)
{
    // The two charges are 30 days apart, on 31 January and 1 January 2024.
    QList<Transaction> ledger = {charge(local(2024, 1, 31, 7, 5)), charge(local(2024, 1, 1, 7, 5))};
    // 42.5 seconds are added to the latest charge so that dropping seconds from the next date can
    // be checked.
    ledger[0].occurredAt = ledger[0].occurredAt.addMicroseconds(42'500'000);
    const auto found = detect(ledger, local(2024, 2, 1));
    ASSERT_TRUE(found.isEmpty()) << "two charges outside the subscriptions category are not enough";
    // In the subscriptions category two charges are enough.
    for (Transaction &t : ledger)
        t.categoryId = QStringLiteral("subscriptions");
    const auto listed = detect(ledger, local(2024, 2, 1));
    ASSERT_EQ(listed.size(), 1);
    // 31 January 2024 plus 30 days crosses the 29-day February to reach 1 March. The time is
    // 07:05, with the seconds gone.
    EXPECT_EQ(listed.first().nextDate, QDateTime(QDate(2024, 3, 1), QTime(7, 5), Qt::LocalTime));
}

TEST(SubscriptionDetection, PeriodNeedsSeventyPercentOfIntervalsAndEnoughCharges)
{
    // Each case starts on 10 January 2023, and its charges follow at the listed intervals.
    const QDate start(2023, 1, 10);
    const struct
    {
        const char *name;
        std::vector<int> intervals;
        QString categoryId;
        // The windows the cases probe are weekly 6 to 8 days, monthly 26 to 35, quarterly 84 to 98
        // and yearly 355 to 376. Gaps of 25 and 36 fall outside.
        std::optional<BillingPeriod> period;
    } cases[] = {
        {"two monthly", {30}, QStringLiteral("entertainment"), std::nullopt},
        {"two monthly, subscriptions", {30}, QStringLiteral("subscriptions"), BillingPeriod::monthly},
        {"two yearly, any category", {365}, QStringLiteral("food"), BillingPeriod::yearly},
        {"three weekly", {7, 7}, QStringLiteral("entertainment"), BillingPeriod::weekly},
        {"weekly window edges", {6, 8}, QStringLiteral("entertainment"), BillingPeriod::weekly},
        {"monthly window edges", {26, 35}, QStringLiteral("entertainment"), BillingPeriod::monthly},
        {"quarterly", {84, 98}, QStringLiteral("entertainment"), BillingPeriod::quarterly},
        {"yearly window edges", {355, 376}, QStringLiteral("entertainment"), BillingPeriod::yearly},
        {"just outside monthly", {25, 36}, QStringLiteral("subscriptions"), std::nullopt},
        {"two of three fit (67 %)", {30, 30, 12}, QStringLiteral("entertainment"), std::nullopt},
        {"three of four fit (75 %)", {30, 30, 30, 12}, QStringLiteral("entertainment"), BillingPeriod::monthly},
        {"one of two fits", {30, 60}, QStringLiteral("subscriptions"), std::nullopt},
        {"weekly tried before monthly", {7, 7, 30, 7}, QStringLiteral("entertainment"), BillingPeriod::weekly},
    };
    // Two charges are enough only in subscriptions or for a yearly pair. At least 70 % of the
    // intervals must fit, so 2 of 3 (67 %) or 1 of 2 fails, while 3 of 4 passes. In {7, 7, 30, 7}
    // weekly reaches 75 %.
    for (const auto &c : cases) {
        const QList<Transaction> ledger = chargesEvery(start, c.intervals, c.categoryId);
        // `now` is one day after the last charge, so no period's grace has run out.
        const Instant now = ledger.last().occurredAt.addMicroseconds(kMicrosPerDay);
        const auto found = detect(ledger, now);
        ASSERT_EQ(found.size(), c.period ? 1 : 0) << c.name;
        if (c.period) {
            EXPECT_EQ(found.first().period, *c.period) << c.name;
        }
    }
}

TEST(SubscriptionDetection, OneChargePerLocalDay)
{
    const QList<Transaction> sameDay = {charge(local(2025, 6, 1, 8, 0)), charge(local(2025, 6, 1, 20, 0)),
                                        charge(local(2025, 6, 1, 23, 59))};
    // Three charges on one local day count as one, which leaves no interval to measure.
    EXPECT_TRUE(detect(sameDay, local(2025, 6, 2)).isEmpty());

    // The day's earliest charge stands for it: 999 at night is neither the latest amount
    // nor an outlier that would drop the group.
    const QList<Transaction> ledger = {charge(local(2025, 7, 31, 22, 0), 999), charge(local(2025, 7, 31, 9, 0), 499),
                                       charge(local(2025, 7, 1, 9, 0)), charge(local(2025, 6, 1, 9, 0))};
    // On 31 July the 09:00 charge of 499 stands for the day. The amount is 499, and the next date
    // is 31 July 09:00 plus 30 days, that is 30 August.
    const auto found = detect(ledger, local(2025, 8, 1));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().amountMinor, 499);
    EXPECT_EQ(found.first().nextDate, QDateTime(QDate(2025, 8, 30), QTime(9, 0), Qt::LocalTime));
}

TEST(SubscriptionDetection, SteadyAmountWithinThirtyFivePercentOfTheMedian)
{
    const struct
    {
        std::vector<qint64> amounts;
        bool detected;
    } cases[] = {
        {{600, 600, 1000}, false}, // 400 above a median of 600, 210 allowed
        {{600, 600, 810}, true}, // exactly 35 %
        {{600, 600, 389}, false},
        {{600, 390, 600}, true},
        {{100, 140}, true}, // the upper middle value (140) is the median of an even count
        {{100, 150, 150, 100}, true},
        {{100, 100, 155, 155}, false},
    };
    // Charges fall 30 days apart in subscriptions. `now` ends up 30 days after the last charge.
    for (const auto &c : cases) {
        QList<Transaction> ledger;
        QDate day(2025, 1, 5);
        for (qint64 amount : c.amounts) {
            ledger.append(charge(local(day.year(), day.month(), day.day()), amount, QStringLiteral("Gym"),
                                 QStringLiteral("subscriptions")));
            day = day.addDays(30);
        }
        const auto found = detect(ledger, local(day.year(), day.month(), day.day()));
        // Every amount must lie within 35 % of the median. For {100, 150, 150, 100} the median is
        // 150, which allows 52.5, and 100 is 50 below it. For {100, 100, 155, 155} the allowance
        // is 54.25, and 100 is 55 below.
        EXPECT_EQ(found.size(), c.detected ? 1 : 0) << ::testing::PrintToString(c.amounts);
    }
}

TEST(SubscriptionDetection, PriceChangeAboveTwoPercent)
{
    const struct
    {
        qint64 previous;
        qint64 latest;
        std::optional<qint64> previousAmount;
        bool up;
    } cases[] = {
        {500, 510, std::nullopt, false}, // exactly 2 %
        {500, 511, 500, true},
        {500, 489, 500, false},
        {500, 500, std::nullopt, false},
    };
    for (const auto &c : cases) {
        // The two charges are 30 days apart in subscriptions, so each case is detected. Only the
        // amounts change.
        const QList<Transaction> ledger = {
            charge(local(2025, 6, 1), c.latest, QStringLiteral("Spotify"), QStringLiteral("subscriptions")),
            charge(local(2025, 5, 2), c.previous, QStringLiteral("Spotify"), QStringLiteral("subscriptions")),
        };
        const auto found = detect(ledger, local(2025, 6, 2));
        ASSERT_EQ(found.size(), 1);
        // A previous amount is recorded only when the latest differs by more than 2 %. That
        // happens for both 511 and 489, while exactly 10 on 500 does not count.
        EXPECT_EQ(found.first().previousAmountMinor, c.previousAmount) << c.previous << " -> " << c.latest;
        // A 2.2 % drop to 489 records the previous amount but is no price rise.
        EXPECT_EQ(found.first().priceUp(), c.up) << c.previous << " -> " << c.latest;
    }
}

TEST(SubscriptionDetection, ListedUntilTheGraceRunsOutToTheMinute)
{
    const QList<Transaction> ledger = {
        charge(local(2025, 5, 1, 9, 30), 199, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
        charge(local(2025, 4, 1, 9, 30), 199, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
    };
    // Next charge 31 May 09:30, ten days of grace.
    const Instant lastListed = local(2025, 6, 10, 9, 30);
    // Counted in calendar days, 31 May to 10 June gives -10.
    const auto found = detect(ledger, lastListed);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().daysUntil(lastListed), -10);
    // One minute past the last listed instant the subscription is gone.
    EXPECT_TRUE(detect(ledger, lastListed.addMicroseconds(60'000'000)).isEmpty());

    // Yearly: 365 days and 60 days of grace.
    const QList<Transaction> yearly = {charge(local(2025, 3, 3, 18, 0), 1200, QStringLiteral("Domain")),
                                       charge(local(2024, 3, 3, 18, 0), 1200, QStringLiteral("Domain"))};
    // 3 March 2025 plus 365 days is 3 March 2026. Sixty 24-hour steps on from there is the last
    // instant it is listed.
    const Instant graceEnd = local(2026, 3, 3, 18, 0).addMicroseconds(60 * kMicrosPerDay);
    ASSERT_EQ(detect(yearly, graceEnd).size(), 1);
    EXPECT_EQ(detect(yearly, graceEnd).first().period, BillingPeriod::yearly);
    // One microsecond past the grace drops the yearly subscription.
    EXPECT_TRUE(detect(yearly, graceEnd.addMicroseconds(1)).isEmpty());
}

TEST(SubscriptionDetection, GroupsByMerchantKeyAndCurrency)
{
    const QList<Transaction> sameMerchant = {
        charge(local(2025, 7, 1), 199, QStringLiteral(" MUSIC PLUS ")),
        charge(local(2025, 6, 1), 199, QStringLiteral("music plus.")),
        charge(local(2025, 5, 2), 199, QStringLiteral("Music Plus 4521")),
    };
    // All three spellings share the key "music plus". The name comes from the latest charge,
    // trimmed.
    const auto found = detect(sameMerchant, local(2025, 7, 2));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().key, QStringLiteral("music plus"));
    EXPECT_EQ(found.first().name, QStringLiteral("MUSIC PLUS"));

    QList<Transaction> twoCurrencies = sameMerchant;
    // The USD charge forms its own group. That leaves two INR charges 60 days apart, which fit no
    // period.
    twoCurrencies[1].currency = QStringLiteral("USD");
    EXPECT_TRUE(detect(twoCurrencies, local(2025, 7, 2)).isEmpty());
}

TEST(SubscriptionDetection, OnlyLiveExpensesWithAMerchantOutsideInvestmentsTakePart)
{
    const struct
    {
        const char *name;
        std::function<void(Transaction &)> change;
        bool detected;
    } cases[] = {
        {"unchanged", [](Transaction &) {}, true},
        {"unknown category falls back to other", [](Transaction &t) { t.categoryId = QStringLiteral("no-such-id"); }, true},
        {"refund", [](Transaction &t) { t.type = TransactionType::refund; }, false},
        {"income", [](Transaction &t) { t.type = TransactionType::income; }, false},
        {"investment", [](Transaction &t) { t.categoryId = QStringLiteral("investments"); }, false},
        {"deleted", [](Transaction &t) { t.deleted = true; }, false},
        {"blank merchant", [](Transaction &t) { t.merchant = QStringLiteral("  -  "); }, false},
        {"zero amount", [](Transaction &t) { t.amountMinor = 0; }, false},
    };
    for (const auto &c : cases) {
        // The base is three monthly entertainment charges on 1 March, 31 March and 30 April. When
        // the middle one drops out, the remaining pair is 60 days apart and nothing is found.
        QList<Transaction> ledger = chargesEvery(QDate(2025, 3, 1), {30, 30});
        c.change(ledger[1]);
        // `now` is the last charge itself, well inside any grace.
        EXPECT_EQ(detect(ledger, ledger.last().occurredAt).size(), c.detected ? 1 : 0) << c.name;
    }
}

TEST(SubscriptionDetection, DismissedKeysNeverFormAGroup)
{
    // Three Netflix charges from 1 March and three more from 5 March. The loop below renames the
    // second three "Gym 12", whose key is "gym".
    QList<Transaction> ledger = chargesEvery(QDate(2025, 3, 1), {30, 30});
    ledger.append(chargesEvery(QDate(2025, 3, 5), {30, 30}));
    for (qsizetype i = 3; i < ledger.size(); ++i)
        ledger[i].merchant = QStringLiteral("Gym 12");
    const Instant now = local(2025, 5, 6);
    // With nothing dismissed both groups show. Dismissing "gym" leaves only Netflix.
    ASSERT_EQ(detect(ledger, now).size(), 2);
    const auto active = detect(ledger, now, {QStringLiteral("gym")});
    ASSERT_EQ(active.size(), 1);
    EXPECT_EQ(active.first().key, QStringLiteral("netflix"));
}

TEST(SubscriptionDetection, EarliestNextChargeFirst)
{
    // Three weekly charges on 10, 17 and 24 March.
    QList<Transaction> ledger = chargesEvery(QDate(2025, 3, 10), {7, 7}); // next 31 March
    for (Transaction &t : ledger)
        t.merchant = QStringLiteral("Weekly Box");
    // Netflix charges on 20 January, 19 February and 21 March. 21 March plus 30 days gives the
    // next charge on 20 April.
    ledger.append(chargesEvery(QDate(2025, 1, 20), {30, 30})); // next 20 April
    ledger.append(chargesEvery(QDate(2025, 2, 1), {30, 7, 7, 7}));
    for (qsizetype i = 6; i < ledger.size(); ++i)
        ledger[i].merchant = QStringLiteral("Paper");
    // Paper: intervals 30, 7, 7, 7 -> weekly, next 31 March as well; it comes later in
    // the input, so it is listed after the box.
    const auto found = detect(ledger, local(2025, 3, 25));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].name, QStringLiteral("Weekly Box"));
    EXPECT_EQ(found[1].name, QStringLiteral("Paper"));
    EXPECT_EQ(found[2].name, QStringLiteral("Netflix"));
    // The next date keeps the noon time of the charges built by `chargesEvery`.
    EXPECT_EQ(found[2].nextDate, QDateTime(QDate(2025, 4, 20), QTime(12, 0), Qt::LocalTime));
}

TEST(BillingPeriod, MonthlyEquivalentsRoundHalvesAwayFromZero)
{
    const struct
    {
        BillingPeriod period;
        qint64 amount;
        qint64 monthly;
    } cases[] = {
        {BillingPeriod::weekly, 100, 433}, {BillingPeriod::weekly, 3, 13},     {BillingPeriod::monthly, 499, 499},
        {BillingPeriod::quarterly, 100, 33}, {BillingPeriod::quarterly, 5, 2}, {BillingPeriod::yearly, 1200, 100},
        {BillingPeriod::yearly, 6, 1},       {BillingPeriod::yearly, 18, 2},   {BillingPeriod::yearly, 5, 0},
    };
    // Quarterly amounts are divided by 3 and yearly ones by 12, with halves rounded up: 6 / 12 =
    // 0.5 gives 1, 18 / 12 = 1.5 gives 2, and 5 / 12 gives 0. A weekly 100 becomes 433.
    for (const auto &c : cases)
        EXPECT_EQ(BillingPeriods::monthlyOf(c.period, c.amount), c.monthly) << BillingPeriods::label(c.period).toStdString()
                                                                             << " " << c.amount;

    DetectedSubscription weekly;
    weekly.period = BillingPeriod::weekly;
    weekly.amountMinor = 100;
    DetectedSubscription yearly;
    yearly.period = BillingPeriod::yearly;
    yearly.amountMinor = 1200;
    EXPECT_EQ(monthlyTotal({}), 0);
    // The total sums each monthly equivalent, 433 + 100 = 533. An empty list gives 0.
    EXPECT_EQ(monthlyTotal({weekly, yearly}), 533);
}

TEST(BillingPeriod, TableOfPeriods)
{
    const struct
    {
        BillingPeriod period;
        int days;
        const char *unit;
        const char *label;
        int grace;
    } cases[] = {
        {BillingPeriod::weekly, 7, "week", "Weekly", 5},
        {BillingPeriod::monthly, 30, "month", "Monthly", 10},
        {BillingPeriod::quarterly, 91, "quarter", "Quarterly", 31},
        {BillingPeriod::yearly, 365, "year", "Yearly", 60},
    };
    // `all()` lists exactly four periods, in the order of the table.
    ASSERT_EQ(BillingPeriods::all().size(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        const auto &c = cases[i];
        EXPECT_EQ(BillingPeriods::all()[i], c.period);
        EXPECT_EQ(BillingPeriods::days(c.period), c.days);
        EXPECT_EQ(BillingPeriods::unit(c.period), QLatin1String(c.unit));
        EXPECT_EQ(BillingPeriods::label(c.period), QLatin1String(c.label));
        EXPECT_EQ(BillingPeriods::graceDays(c.period), c.grace);
    }
}

TEST(SubscriptionDaylightSaving, GraceIsCountedInTwentyFourHourSteps)
{
    const ScopedTimeZone zone("America/New_York");
    const QList<Transaction> ledger = {
        charge(local(2024, 9, 28, 10, 0), 199, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
        charge(local(2024, 8, 29, 10, 0), 199, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
    };
    // Next charge 28 October 10:00 EDT; 240 hours later the clocks have gone back, so the
    // grace ends at 09:00 EST on 7 November, an hour before the wall-clock minute.
    const auto found = detect(ledger, local(2024, 11, 7, 9, 0));
    ASSERT_EQ(found.size(), 1);
    // Calendar days still give -10 from 28 October to 7 November.
    EXPECT_EQ(found.first().daysUntil(local(2024, 11, 7, 9, 0)), -10);
    EXPECT_TRUE(detect(ledger, local(2024, 11, 7, 9, 1)).isEmpty());
}

TEST(SubscriptionDaylightSaving, NextChargeInASkippedHourMovesPastTheGap)
{
    const ScopedTimeZone zone("America/New_York");
    const QList<Transaction> ledger = {
        charge(local(2024, 2, 9, 2, 30), 199, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
        charge(local(2024, 1, 10, 2, 30), 199, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
    };
    // 9 February 02:30 plus 30 days is 10 March 02:30, an hour that does not exist in New York
    // that year.
    const auto found = detect(ledger, local(2024, 3, 1));
    ASSERT_EQ(found.size(), 1);
    // 10 March 2024 02:30 does not exist in New York; the charge is expected at 03:30 EDT.
    const QDateTime next = found.first().nextDate;
    ASSERT_TRUE(next.isValid());
    EXPECT_EQ(next.date(), QDate(2024, 3, 10));
    EXPECT_EQ(next.time(), QTime(3, 30));
    // 03:30 EDT is 07:30 UTC, confirming the time moved forward past the gap rather than back.
    EXPECT_EQ(next.toUTC(), QDateTime(QDate(2024, 3, 10), QTime(7, 30), Qt::UTC));
}

TEST(SubscriptionDaylightSaving, IntervalsAndDaysAreCalendarDays)
{
    const ScopedTimeZone zone("Europe/London");
    // 24 February to 31 March 2024 is 36 days, though only 35 days and 23 hours pass.
    const QList<Transaction> tooFarApart = {
        charge(local(2024, 3, 31, 12, 0), 199, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
        charge(local(2024, 2, 24, 12, 0), 199, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
    };
    // Thirty-six calendar days is outside the monthly window, so the pair gives nothing.
    EXPECT_TRUE(detect(tooFarApart, local(2024, 4, 1)).isEmpty());

    // 27 October 2024 has 25 hours: 00:30 and 23:45 are one day, so the later charge
    // does not count, and the earlier one gives the amount.
    const QList<Transaction> longDay = {
        charge(local(2024, 10, 27, 23, 45), 999, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
        charge(local(2024, 10, 27, 0, 30), 199, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
        charge(local(2024, 9, 27, 12, 0), 199, QStringLiteral("Gym"), QStringLiteral("subscriptions")),
    };
    // 27 September to 27 October is 30 days, so the group is monthly. Its amount is 199, from the
    // earlier charge on the long day.
    const auto found = detect(longDay, local(2024, 10, 28));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().amountMinor, 199);

    // Only 22 hours 30 minutes before a next charge on the day the clocks go forward,
    // it is still one calendar day away.
    DetectedSubscription s;
    s.nextDate = QDateTime(QDate(2024, 3, 31), QTime(23, 0), Qt::LocalTime);
    // Calendar dates decide `daysUntil`. From 30 March 23:30 it is 1, from 31 March 00:30 it is 0,
    // and from 1 April it is -1.
    EXPECT_EQ(s.daysUntil(local(2024, 3, 30, 23, 30)), 1);
    EXPECT_EQ(s.daysUntil(local(2024, 3, 31, 0, 30)), 0);
    EXPECT_EQ(s.daysUntil(local(2024, 4, 1, 0, 0)), -1);
}

} // namespace
