// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/ledger_summary.h"
#include "analytics/monthly_trend.h"
#include "analytics/period_kpis.h"
#include "analytics/period_range.h"
#include "money/currencies.h"
#include "periods_test_support.h"
#include "scoped_time_zone.h"

#include <gtest/gtest.h>

#include <limits>

using namespace PeriodsTest;
using Type = TransactionType;

namespace {

// Builds expected category totals from id and amount pairs, in the given order.
QList<CategoryAmount> amounts(std::initializer_list<std::pair<const char *, qint64>> entries)
{
    QList<CategoryAmount> out;
    for (const auto &[id, amount] : entries)
        out.append({QString::fromLatin1(id), amount});
    return out;
}

// One of each kind of transaction in March 2025, plus a few just outside it.
QList<Transaction> marchLedger()
{
    // In-range INR rows: 1000 + 500 + 100 spent, 300 + 400 refunded, 2000 − 2500 invested, 10000 +
    // 700 income. The row at April's midnight lies outside because the end is exclusive, the one a
    // microsecond before 1 March lies outside too, and only the March USD row counts as excluded.
    return {
        tx(1000, instant(at(2025, 3, 5)), Type::expense, "food"),
        tx(300, instant(at(2025, 3, 6)), Type::refund, "food"),
        tx(500, instant(at(2025, 3, 7)), Type::expense, "transport"),
        tx(2000, instant(at(2025, 3, 8)), Type::expense, "investments"),
        tx(2500, instant(at(2025, 3, 9)), Type::refund, "investments"),
        tx(10000, instant(at(2025, 3, 10)), Type::income, "salary"),
        tx(700, instant(at(2025, 3, 11)), Type::income, "investments"),
        tx(400, instant(at(2025, 3, 12)), Type::refund, "shopping"), // more back than spent there
        tx(100, instant(midnight(2025, 3, 1)), Type::expense, "groceries"), // exactly at the start
        tx(999, instant(at(2025, 3, 13)), Type::expense, "food", "USD"),
        tx(999, instant(at(2025, 4, 13)), Type::expense, "food", "USD"),
        tx(888, instant(midnight(2025, 4, 1)), Type::expense, "food"), // exactly at the end
        tx(777, instant(midnight(2025, 3, 1)).addMicroseconds(-1), Type::expense, "food"),
    };
}

} // namespace

TEST(LedgerSummary, CountsByTheSharedRule)
{
    const QList<Transaction> list = marchLedger();
    // Worked: net spend is 1600 − 700 = 900 and cash flow 10700 − 900 − (−500) = 10300; the count
    // of 9 is the thirteen rows less the two USD rows and the two just outside the month.
    const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list));
    EXPECT_EQ(s.income(), 10700); // income in an investment category is still income
    EXPECT_EQ(s.spent(), 1600);
    EXPECT_EQ(s.refunds(), 700);
    EXPECT_EQ(s.invested(), -500); // refunds there can take it below zero
    EXPECT_EQ(s.count(), 9);
    EXPECT_EQ(s.otherCurrencyCount(), 1);
    EXPECT_EQ(s.netSpend(), 900);
    EXPECT_EQ(s.netCashFlow(), 10300);
    EXPECT_EQ(s.netCashFlow(), s.income() - s.netSpend() - s.invested());
    // "shopping" nets to -400 and is left out; the refund still lowered the net spend.
    EXPECT_EQ(s.byCategory(), amounts({{"food", 700}, {"transport", 500}, {"groceries", 100}}));
}

TEST(LedgerSummary, OtherCurrenciesAreOnlyCountedAsExcluded)
{
    const QList<Transaction> list = {
        tx(500, instant(at(2025, 3, 5)), Type::income, "salary", "USD"),
        tx(500, instant(at(2025, 3, 5)), Type::expense, "investments", "EUR"),
        tx(500, instant(at(2025, 2, 5)), Type::expense, "food", "USD"),
    };
    const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list));
    // Only the two March rows count as excluded; the February one lies outside the range and is
    // not counted at all.
    EXPECT_EQ(s.otherCurrencyCount(), 2);
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.income() + s.spent() + s.refunds() + s.invested(), 0);
    EXPECT_TRUE(s.byCategory().isEmpty());
}

TEST(LedgerSummary, CategoriesLargestFirstTiesInFirstSeenOrder)
{
    const QList<Transaction> list = {
        tx(500, instant(at(2025, 3, 1)), Type::expense, "transport"),
        tx(200, instant(at(2025, 3, 2)), Type::expense, "food"),
        tx(800, instant(at(2025, 3, 3)), Type::expense, "books"),
        tx(300, instant(at(2025, 3, 4)), Type::expense, "food"),
        tx(50, instant(at(2025, 3, 4)), Type::refund, "pets"),
        tx(50, instant(at(2025, 3, 5)), Type::expense, "pets"), // nets to zero: left out
    };
    const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list));
    // Food's 200 + 300 = 500 ties transport, which was seen first and so comes first; pets,
    // netting to zero, is dropped.
    EXPECT_EQ(s.byCategory(), amounts({{"books", 800}, {"transport", 500}, {"food", 500}}));
}

TEST(LedgerSummary, CategoryIdsAreTakenAsStored)
{
    // Ids outside the catalogue (retired ones included) are not investments and are
    // not mapped to their successors.
    const QList<Transaction> list = {
        tx(400, instant(at(2025, 3, 1)), Type::expense, "investment_income"),
        tx(300, instant(at(2025, 3, 2)), Type::expense, "no_such_category"),
    };
    const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list));
    // Both ids are treated as plain spending, not as investing.
    EXPECT_EQ(s.spent(), 700);
    EXPECT_EQ(s.invested(), 0);
    EXPECT_EQ(s.byCategory(), amounts({{"investment_income", 400}, {"no_such_category", 300}}));
}

TEST(LedgerSummary, ManyCategoryIdsKeepTheirTotals)
{
    QList<Transaction> list;
    // Category ci gets 1000 + i spent and 1000 refunded, so it nets to i paise.
    for (int i = 0; i < 100; ++i)
        list.append(tx(1000 + i, instant(at(2025, 3, 1 + i % 28)), Type::expense, QStringLiteral("c%1").arg(i)));
    for (int i = 0; i < 100; ++i)
        list.append(tx(1000, instant(at(2025, 3, 1 + i % 28)), Type::refund, QStringLiteral("c%1").arg(i)));
    const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list));
    ASSERT_EQ(s.byCategory().size(), 99); // c0 nets to zero
    EXPECT_EQ(s.byCategory().first(), (CategoryAmount{"c99", 99}));
    EXPECT_EQ(s.byCategory().last(), (CategoryAmount{"c1", 1}));
}

TEST(LedgerSummary, HugeAmountsSaturateInsteadOfWrapping)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    const QList<Transaction> list = {
        tx(kMax, instant(at(2025, 3, 1)), Type::expense, "food"),
        tx(kMax, instant(at(2025, 3, 2)), Type::expense, "food"),
        tx(kMax, instant(at(2025, 3, 3)), Type::refund, "investments"),
    };
    // Spent stops at the maximum; the refund in an investment category drives invested to −max
    // instead of counting as a refund, so net spend is max and cash flow is 0 − max + max.
    const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list));
    EXPECT_EQ(s.spent(), kMax);
    EXPECT_EQ(s.invested(), -kMax);
    EXPECT_EQ(s.byCategory(), amounts({{"food", kMax}}));
    EXPECT_EQ(s.netCashFlow(), 0); // -spent - invested = -max + max, formed without overflow
}

TEST(MonthlyTrend, SixMonthsInFebruaryStartInSeptember)
{
    const QList<Transaction> list = {
        tx(100, instant(midnight(2024, 9, 1)), Type::expense),
        tx(40, instant(at(2024, 9, 30, 23, 59)), Type::refund),
        tx(5000, instant(at(2024, 11, 15)), Type::income, "salary"),
        tx(900, instant(at(2024, 11, 16)), Type::expense, "investments"),
        tx(300, instant(at(2025, 2, 28, 23, 59)), Type::expense),
        tx(7, instant(at(2025, 2, 10)), Type::expense, "food", "USD"),
        tx(1, instant(at(2024, 8, 31, 23, 59)), Type::expense), // before the first month
        tx(1, instant(midnight(2025, 3, 1)), Type::expense), // after the last
    };
    // With no count given, now on 10 February gives six months, September 2024 to February 2025,
    // each as start, income and net spend. September is 100 − 40 = 60, the 23:59 refund on the
    // 30th staying in September; November's investment is not spending; February's USD row is
    // ignored.
    const QList<MonthTotal> trend = monthlyTrend("INR", at(2025, 2, 10), TransactionView::of(list));
    const QList<MonthTotal> expected = {
        {midnight(2024, 9, 1), 0, 60},  {midnight(2024, 10, 1), 0, 0}, {midnight(2024, 11, 1), 5000, 0},
        {midnight(2024, 12, 1), 0, 0}, {midnight(2025, 1, 1), 0, 0},  {midnight(2025, 2, 1), 0, 300},
    };
    EXPECT_EQ(trend, expected);
}

TEST(MonthlyTrend, TwelveMonthsInJanuaryStartInFebruaryOfTheYearBefore)
{
    // A count of 12 in late January reaches back to February 2024; a zero or negative count, or an
    // invalid now, gives an empty list.
    const QList<MonthTotal> trend = monthlyTrend("INR", at(2025, 1, 31, 23, 59), TransactionView(), 12);
    ASSERT_EQ(trend.size(), 12);
    EXPECT_EQ(trend.first().month, midnight(2024, 2, 1));
    EXPECT_EQ(trend.last().month, midnight(2025, 1, 1));
    EXPECT_TRUE(monthlyTrend("INR", at(2025, 1, 31), TransactionView(), 0).isEmpty());
    EXPECT_TRUE(monthlyTrend("INR", at(2025, 1, 31), TransactionView(), -3).isEmpty());
    EXPECT_TRUE(monthlyTrend("INR", QDateTime(), TransactionView()).isEmpty());
}

TEST(MonthlyTrend, AgreesWithMonthSummariesAroundDaylightSaving)
{
    // Three zones with daylight saving, Lord Howe's shift being half an hour; each is checked
    // under its own ScopedTimeZone.
    for (const char *zone : {"Europe/London", "America/New_York", "Australia/Lord_Howe"}) {
        ScopedTimeZone pinned(zone);
        SCOPED_TRACE(zone);
        QList<Transaction> list;
        // Moments on both sides of every month boundary of the year, and mid-month.
        for (int m = 1; m <= 12; ++m) {
            // An expense exactly at each month's first midnight and a refund one microsecond
            // earlier, which belongs to the month before; the trend must split them as the month
            // summaries do.
            const Instant first = instant(midnight(2025, m, 1));
            list << tx(100 + m, first) << tx(10 * m, first.addMicroseconds(-1), Type::refund)
                 << tx(1000 * m, instant(at(2025, m, 15, 1, 30)), Type::income, "salary");
        }
        const QList<MonthTotal> trend = monthlyTrend("INR", at(2025, 12, 31, 22), TransactionView::of(list), 12);
        ASSERT_EQ(trend.size(), 12);
        for (int m = 1; m <= 12; ++m) {
            const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, m), TransactionView::of(list));
            EXPECT_EQ(trend[m - 1], (MonthTotal{midnight(2025, m, 1), s.income(), s.netSpend()})) << "month " << m;
            // Income at 01:30 on the 15th always falls in its own month, whatever the zone.
            EXPECT_EQ(s.income(), 1000 * m);
        }
    }
}

TEST(PeriodKpis, FourTilesInOrder)
{
    const QList<Transaction> list = marchLedger();
    const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list));
    // The third argument is a day count; with one day the spent caption counts transactions.
    const PeriodKpis kpis(s, "INR", 1);
    const QList<PeriodKpiTile> &t = kpis.tiles();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[0].title, "Spent");
    // Spent shows the net spend 1600 − 700; Income shows income, Invested may be negative, and
    // Left over is the net cash flow shown with a sign.
    EXPECT_EQ(t[0].amountMinor, 900);
    EXPECT_EQ(t[0].tone, KpiTone::expense);
    EXPECT_EQ(t[0].icon, "north_east");
    EXPECT_EQ(t[0].caption, "9 transactions");
    EXPECT_EQ(t[1].title, "Income");
    EXPECT_EQ(t[1].amountMinor, 10700);
    EXPECT_EQ(t[1].tone, KpiTone::income);
    EXPECT_TRUE(t[1].caption.isEmpty());
    EXPECT_EQ(t[2].title, "Invested");
    EXPECT_EQ(t[2].amountMinor, -500);
    EXPECT_EQ(t[2].tone, KpiTone::invested);
    EXPECT_EQ(t[2].caption, "Not counted as spending");
    EXPECT_EQ(t[3].title, "Left over");
    EXPECT_EQ(t[3].amountMinor, 10300);
    EXPECT_TRUE(t[3].showSign);
    EXPECT_EQ(t[3].tone, KpiTone::income);
    EXPECT_EQ(t[3].caption, QStringLiteral("Income \u2212 spent \u2212 invested"));
    // The note uses the summary's other-currency count, here 1.
    EXPECT_EQ(kpis.excludedNote(),
              "1 transaction(s) in other currencies are excluded until conversion is available.");
}

TEST(PeriodKpis, SpentCaptionCountsOrAveragesPerDay)
{
    const auto caption = [](const QList<Transaction> &list, int days) {
        const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list));
        return PeriodKpis(s, "INR", days).tiles().first().caption;
    };
    EXPECT_EQ(caption({}, 1), "0 transactions");
    EXPECT_EQ(caption({}, 0), "0 transactions");
    // Over 2 days, 300000 paise is ₹1,500 a day, written in short form.
    EXPECT_EQ(caption({tx(300000, instant(at(2025, 3, 2)))}, 2), QStringLiteral("\u2248 \u20B91.5K a day"));
}

TEST(PeriodKpis, DailyAverageRoundsHalvesAwayFromZero)
{
    const struct
    {
        qint64 expense;
        qint64 refund;
        int days;
        // Rounding: 5 / 2 = 2.5 gives 3 and −2.5 gives −3; 7 / 2 = 3.5 gives 4; 10 / 4 = 2.5 gives
        // 3; 10 / 3 gives 3; zero days give 0 instead of a division.
        qint64 average;
    } cases[] = {{5, 0, 2, 3}, {0, 5, 2, -3}, {7, 0, 2, 4}, {10, 0, 4, 3}, {10, 0, 3, 3}, {5, 0, 0, 0}};
    for (const auto &c : cases) {
        QList<Transaction> list;
        if (c.expense)
            list.append(tx(c.expense, instant(at(2025, 3, 2)), Type::expense));
        if (c.refund)
            list.append(tx(c.refund, instant(at(2025, 3, 2)), Type::refund));
        const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list));
        EXPECT_EQ(PeriodKpis(s, "INR", c.days).dailyAverage(), c.average)
            << c.expense << " - " << c.refund << " over " << c.days;
    }
}

TEST(PeriodKpis, LeftOverToneAndExcludedNote)
{
    const auto leftOver = [](const QList<Transaction> &list) {
        const LedgerSummary s = LedgerSummary::build("INR", PeriodRange::monthRange(2025, 3), TransactionView::of(list));
        return PeriodKpis(s, "INR", 10);
    };
    const PeriodKpis even = leftOver({tx(100, instant(at(2025, 3, 2)), Type::income, "salary"),
                                      tx(100, instant(at(2025, 3, 3)), Type::expense)});
    // A left over of exactly zero keeps the income tone; only a negative one takes the expense
    // tone.
    EXPECT_EQ(even.tiles()[3].amountMinor, 0);
    EXPECT_EQ(even.tiles()[3].tone, KpiTone::income);
    EXPECT_TRUE(even.excludedNote().isEmpty());
    // Investing alone, with no income, leaves −100.
    const PeriodKpis short_ = leftOver({tx(100, instant(at(2025, 3, 3)), Type::expense, "investments")});
    EXPECT_EQ(short_.tiles()[3].amountMinor, -100);
    EXPECT_EQ(short_.tiles()[3].tone, KpiTone::expense);
    // A currency code the code does not support makes the constructor throw UnsupportedCurrency.
    EXPECT_THROW(PeriodKpis(LedgerSummary(), "XYZ", 1), UnsupportedCurrency);
}
