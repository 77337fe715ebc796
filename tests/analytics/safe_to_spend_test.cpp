// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/safe_to_spend.h"

#include "ledger_fixtures.h"
#include "scoped_time_zone.h"

#include <gtest/gtest.h>

#include <ostream>

// gtest calls this when a CategoryHeadsUp appears in a failure message, so a mismatched heads-up
// list shows each entry's category, spent, limit and projected amount.
void PrintTo(const CategoryHeadsUp &h, std::ostream *os)
{
    *os << '{' << h.categoryId.toStdString() << ", spent " << h.spent << ", limit " << h.limit << ", projected "
        << h.projected << '}';
}

namespace {

using Fixtures::local;
constexpr auto expense = TransactionType::expense;
constexpr auto income = TransactionType::income;
constexpr auto refund = TransactionType::refund;

// The moment passed as now, in the default local zone; the hour defaults to noon, so a date alone
// asks about the middle of that day.
QDateTime at(int y, int mo, int d, int h = 12, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

Budget budget(const QString &categoryId, qint64 limit)
{
    Budget b;
    b.walletId = QStringLiteral("w");
    b.categoryId = categoryId;
    b.monthlyLimitMinor = limit;
    b.currency = QStringLiteral("INR");
    return b;
}

class SafeToSpendTest : public ::testing::Test
{
protected:
    void add(
        qint64 amount, Instant when, TransactionType type = expense, const QString &category = QStringLiteral("food"))
    {
        list.append(Fixtures::transaction(QStringLiteral("w"), amount, when, type, category));
    }
    // Runs the calculation over everything added so far; total is the optional whole-month budget,
    // which takes over as the limit when present and usable.
    std::optional<SafeToSpend> compute(const QDateTime &now, const QList<Budget> &budgets = {},
        const std::optional<Budget> &total = std::nullopt) const
    {
        return computeSafeToSpend(budgets, now, total, TransactionView::of(list));
    }

    QList<Transaction> list;
};

TEST_F(SafeToSpendTest, TotalBudgetCountsAllSpendingOfTheMonthButNotInvestmentsOrIncome)
{
    add(6000, local(2025, 3, 3));
    add(3000, local(2025, 3, 15, 9), expense, QStringLiteral("transport"));
    add(1000, local(2025, 3, 15, 10), refund, QStringLiteral("transport"));
    add(50000, local(2025, 3, 10), expense, QStringLiteral("investments"));
    add(99000, local(2025, 3, 1), income, QStringLiteral("salary"));
    add(7000, local(2025, 2, 28, 23, 59));
    add(7000, local(2025, 4, 1, 0, 0));
    add(7000, local(2025, 3, 12));
    // Only the last entry is deleted, so the 7000 on March 12 drops out while the two entries just
    // outside March stay in the ledger.
    list.last().deleted = true;

    // Spent in March: 6000 food plus 3000 transport minus the 1000 refund is 8000, so left is
    // 30000 − 8000 = 22000; investments, income, the out-of-month and deleted entries add nothing.
    // March 15 to 31 inclusive is 17 days, and today's 3000 − 1000 gives spentToday 2000. Food
    // projects 6000 × 31 / 15 = 12400, past its 10000 limit.
    const auto r
        = compute(at(2025, 3, 15), {budget(QStringLiteral("food"), 10000)}, budget(QString(Budget::kTotal), 30000));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->basis, SpendBasis::total);
    EXPECT_EQ(r->limit, 30000);
    EXPECT_EQ(r->left, 22000);
    EXPECT_EQ(r->daysLeft, 17);
    EXPECT_EQ(r->perDay, 22000 / 17);
    EXPECT_EQ(r->spentToday, 2000);
    EXPECT_EQ(r->status, SpendStatus::good);
    // The category budget does not change the limit but still gets its heads-up.
    EXPECT_EQ(r->headsUps, (QList<CategoryHeadsUp>{{QStringLiteral("food"), 6000, 10000, 12400}}));
}

TEST_F(SafeToSpendTest, CategoryBudgetsCountOnlyTheirOwnCategories)
{
    add(6000, local(2025, 3, 3));
    add(3000, local(2025, 3, 5), expense, QStringLiteral("transport"));
    add(1000, local(2025, 3, 6), refund, QStringLiteral("transport"));
    add(40000, local(2025, 3, 7), expense, QStringLiteral("shopping"));
    add(500, local(2025, 3, 8), expense, QStringLiteral("groceries"));

    Budget deletedTotal = budget(QString(Budget::kTotal), 90000);
    deletedTotal.deleted = true;
    // A deleted budget adds neither its limit nor its category's spending, so the 40000 under
    // shopping never reaches the result.
    Budget deletedFood = budget(QStringLiteral("shopping"), 1);
    deletedFood.deleted = true;
    // The limit is 10000 + 5000 + 0 = 15000, and food 6000 plus transport 3000 − 1000 gives 8000
    // spent; as left shows, the 500 under the zero-limit groceries budget is not counted.
    const QList<Budget> budgets{budget(QStringLiteral("food"), 10000), budget(QStringLiteral("transport"), 5000),
        budget(QStringLiteral("groceries"), 0), deletedFood};
    // A missing, a deleted and a zero total all fall back to the category budgets and give the
    // same result.
    for (const std::optional<Budget> &total : {std::optional<Budget>(), std::optional<Budget>(deletedTotal),
             std::optional<Budget>(budget(QString(Budget::kTotal), 0))}) {
        const auto r = compute(at(2025, 3, 15), budgets, total);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->basis, SpendBasis::budgets);
        EXPECT_EQ(r->limit, 15000);
        EXPECT_EQ(r->left, 15000 - 8000);
        EXPECT_EQ(r->spentToday, 0);
    }
}

TEST_F(SafeToSpendTest, RefundsBeyondExpensesLeaveMoreThanTheLimit)
{
    add(1000, local(2025, 3, 2));
    add(1500, local(2025, 3, 3), refund);
    // Net spending is 1000 − 1500 = −500 and is not clamped at zero, so left is 3100 + 500 = 3600.
    const auto r = compute(at(2025, 3, 10), {}, budget(QString(Budget::kTotal), 3100));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->left, 3600);
    EXPECT_EQ(r->status, SpendStatus::good);
}

struct IncomeCase
{
    const char *name;
    QList<qint64> before; // income one, two and three months back
    qint64 thisMonth;
    std::optional<qint64> limit; // nothing: no result
};

class SafeToSpendIncome : public SafeToSpendTest, public ::testing::WithParamInterface<IncomeCase>
{ };

TEST_P(SafeToSpendIncome, UsesTheUsualIncomeOfTheThreeMonthsBefore)
{
    const IncomeCase c = GetParam();
    // January, so the months before roll into the previous year.
    for (int i = 0; i < c.before.size(); ++i) {
        // A zero month gets no transaction at all; December's income is filed under investments,
        // and the expected limits show it still counts as income.
        if (c.before[i] > 0)
            add(c.before[i], local(2024, 12 - i, 28), income,
                i == 0 ? QStringLiteral("investments") : QStringLiteral("salary"));
    }
    add(100000, local(2024, 9, 30), income, QStringLiteral("salary")); // four months back: not counted
    if (c.thisMonth > 0)
        add(c.thisMonth, local(2025, 1, 2), income, QStringLiteral("salary"));
    add(100, local(2025, 1, 3));

    const auto r = compute(at(2025, 1, 10));
    ASSERT_EQ(r.has_value(), c.limit.has_value()) << c.name;
    if (!r)
        return;
    EXPECT_EQ(r->basis, SpendBasis::income) << c.name;
    EXPECT_EQ(r->limit, *c.limit) << c.name;
    EXPECT_EQ(r->left, *c.limit - 100) << c.name;
    EXPECT_TRUE(r->headsUps.isEmpty()) << c.name;
}

// The limit is the larger of this month's income and the mean of earlier months that had income:
// 300 and 500 give 400, so 450 this month wins and 350 does not; 300 and 501 give 400.5, which
// becomes 401; with no earlier income this month's 200 is used, and with none at all there is no
// result.
INSTANTIATE_TEST_SUITE_P(Cases, SafeToSpendIncome,
    ::testing::Values(IncomeCase{"empty month not averaged", {300, 0, 500}, 0, 400},
        IncomeCase{"more came in this month", {300, 0, 500}, 450, 450},
        IncomeCase{"less came in this month", {300, 0, 500}, 350, 400},
        IncomeCase{"mean rounds half away", {300, 501, 0}, 0, 401}, IncomeCase{"no income before", {0, 0, 0}, 200, 200},
        IncomeCase{"no income at all", {0, 0, 0}, 0, std::nullopt}),
    [](const auto &info) {
        // gtest parameter names allow only letters, digits and underscores, so spaces become
        // underscores.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

struct StatusCase
{
    int day;
    qint64 spent;
    qint64 left;
    qint64 perDay;
    SpendStatus status;
};

class SafeToSpendStatus : public SafeToSpendTest, public ::testing::WithParamInterface<StatusCase>
{ };

TEST_P(SafeToSpendStatus, FollowsThePaceAndWhatIsLeft)
{
    const StatusCase c = GetParam();
    add(c.spent, local(2025, 3, 1, 8));
    // left is 3100 minus spent; perDay is left divided by the days from today to March 31
    // inclusive, rounded down, and 0 once left is negative: day 10 with 1000 spent leaves 2100
    // over 22 days. Spending exactly on pace is good, one unit more is tight, and only passing
    // 3100 is over.
    const auto r = compute(at(2025, 3, c.day), {}, budget(QString(Budget::kTotal), 3100));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->left, c.left);
    EXPECT_EQ(r->perDay, c.perDay);
    EXPECT_EQ(r->status, c.status);
}

// A 3,100 limit in a 31-day month: the pace passes it once spending per day passes 100.
INSTANTIATE_TEST_SUITE_P(Boundaries, SafeToSpendStatus,
    ::testing::Values(StatusCase{10, 1000, 2100, 2100 / 22, SpendStatus::good},
        StatusCase{10, 1001, 2099, 2099 / 22, SpendStatus::tight}, StatusCase{10, 3100, 0, 0, SpendStatus::tight},
        StatusCase{31, 3100, 0, 0, SpendStatus::good}, StatusCase{10, 3101, -1, 0, SpendStatus::over},
        StatusCase{31, 2000, 1100, 1100, SpendStatus::good}, StatusCase{1, 99, 3001, 3001 / 31, SpendStatus::good},
        StatusCase{1, 101, 2999, 2999 / 31, SpendStatus::tight}));

struct HeadsUpCase
{
    const char *name;
    int day;
    qint64 used; // of a 1,000 food budget
    bool raised;
};

class SafeToSpendHeadsUp : public SafeToSpendTest, public ::testing::WithParamInterface<HeadsUpCase>
{ };

TEST_P(SafeToSpendHeadsUp, WarnsBeforeTheLimitIsReached)
{
    const HeadsUpCase c = GetParam();
    add(c.used, local(2025, 3, 1, 8));
    const auto r = compute(at(2025, 3, c.day), {budget(QStringLiteral("food"), 1000)});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->headsUps.size(), c.raised ? 1 : 0) << c.name;
}

// Both triggers need spending under the limit: a projection past the limit, 600 × 31 / 5 = 3720 on
// day 5, counts only from day 5, and reaching 70 percent counts only while at least 4 days remain,
// as on day 28.
INSTANTIATE_TEST_SUITE_P(Cases, SafeToSpendHeadsUp,
    ::testing::Values(HeadsUpCase{"pace passes, day 4 is too early", 4, 600, false},
        HeadsUpCase{"pace passes from day 5", 5, 600, true},
        HeadsUpCase{"just under 70 percent, pace fine", 28, 699, false},
        HeadsUpCase{"70 percent with 4 days left", 28, 700, true},
        HeadsUpCase{"70 percent with 3 days left", 29, 700, false}, HeadsUpCase{"limit reached", 10, 1000, false},
        HeadsUpCase{"limit passed", 10, 1200, false}, HeadsUpCase{"quiet month", 10, 100, false}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u' ', u'_').replace(u',', u'_');
        return name.toStdString();
    });

TEST_F(SafeToSpendTest, HeadsUpsGoMostUsedFirstAndEqualSharesKeepBudgetOrder)
{
    add(800, local(2025, 3, 2));
    add(1800, local(2025, 3, 2), expense, QStringLiteral("transport"));
    add(400, local(2025, 3, 2), expense, QStringLiteral("groceries"));
    add(900, local(2025, 3, 2), expense, QStringLiteral("investments"));
    const QList<Budget> budgets{budget(QStringLiteral("food"), 1000), budget(QStringLiteral("transport"), 2000),
        budget(QStringLiteral("groceries"), 500), budget(QStringLiteral("investments"), 1000)};
    // On day 20 transport has used 90 percent and food and groceries 80 percent each, all
    // projecting past their limits; investments spending is not counted, so it raises nothing, and
    // the 80 percent tie keeps budget order.
    const auto r = compute(at(2025, 3, 20), budgets);
    ASSERT_TRUE(r);
    QStringList order;
    for (const CategoryHeadsUp &h : r->headsUps)
        order.append(h.categoryId);
    EXPECT_EQ(order, (QStringList{QStringLiteral("transport"), QStringLiteral("food"), QStringLiteral("groceries")}));
}

TEST_F(SafeToSpendTest, TodayIsTheWholeLocalDayAcrossADaylightSavingChange)
{
    const ScopedTimeZone zone("Europe/London"); // clocks go forward at 01:00 on 30 March 2025
    // The 29th and 31st entries fall outside today, leaving 200 + 400 = 600 in a 23-hour day; all
    // four are in March, so left drops by 1500.
    add(100, local(2025, 3, 29, 23, 59));
    add(200, local(2025, 3, 30, 0, 30));
    add(400, local(2025, 3, 30, 23, 30));
    add(800, local(2025, 3, 31, 23, 59));
    const auto r = compute(at(2025, 3, 30), {}, budget(QString(Budget::kTotal), 10000));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->spentToday, 600);
    EXPECT_EQ(r->daysLeft, 2);
    EXPECT_EQ(r->left, 10000 - 1500);
}

TEST_F(SafeToSpendTest, ADayWhoseMidnightIsSkippedStillStartsIt)
{
    const ScopedTimeZone zone("America/Santiago"); // 8 September 2024 begins at 01:00
    add(100, local(2024, 9, 7, 23, 30));
    // The first valid local time starts the day, so 01:00 counts as today and 23:30 the night
    // before does not.
    add(200, local(2024, 9, 8, 1, 0));
    const auto r = compute(at(2024, 9, 8), {}, budget(QString(Budget::kTotal), 10000));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->spentToday, 200);
    EXPECT_EQ(r->left, 10000 - 300);
}

TEST_F(SafeToSpendTest, AnInvalidNowGivesNoResult)
{
    // A default-constructed QDateTime is invalid, and the result is empty even with a usable total
    // budget.
    EXPECT_FALSE(compute(QDateTime(), {}, budget(QString(Budget::kTotal), 1000)));
}

} // namespace
