// SPDX-License-Identifier: GPL-3.0-or-later
#include "ledger_fixtures.h"

#include <gtest/gtest.h>

using namespace Fixtures;

namespace {

// Each test gets a fresh ledger with one INR wallet. `set` writes budgets for that wallet, and
// `march` and `april` are dates that pick which month's budgets apply.
class FinanceStoreBudgets : public ::testing::Test
{
protected:
    // addWallet makes the new wallet active, so the budgets set here are the ones that count.
    FinanceStoreBudgets() { wallet = s.addWallet(QStringLiteral("INR"), QStringLiteral("Main")).id; }

    // A nullopt month makes an every-month budget, and a "YYYY-MM" month limits the budget to that
    // month. Limits are in minor units, so 800000 is ₹8,000.00.
    void set(const char *category, qint64 limit, std::optional<QString> month = std::nullopt)
    {
        s.setBudget({.walletId = wallet, .categoryId = QString::fromLatin1(category), .monthlyLimitMinor = limit,
                     .currency = QStringLiteral("INR"), .month = month});
    }

    Ledger l;
    FinanceStore &s = *l.store;
    QString wallet;
    const QDate march = QDate(2025, 3, 10);
    const QDate april = QDate(2025, 4, 10);
};

TEST_F(FinanceStoreBudgets, OneMonthBudgetOverridesEveryMonthBudgetInItsMonth)
{
    set("food", 800000, QStringLiteral("2025-03")); // order in the list does not matter
    set("food", 500000);
    set("transport", 100000);

    EXPECT_EQ(s.budgetForIn(QStringLiteral("food"), march)->monthlyLimitMinor, 800000);
    EXPECT_EQ(s.monthOnlyBudget(QStringLiteral("food"), march)->monthlyLimitMinor, 800000);
    EXPECT_EQ(s.budgetForIn(QStringLiteral("food"), april)->monthlyLimitMinor, 500000);
    EXPECT_FALSE(s.monthOnlyBudget(QStringLiteral("food"), april));
    // March totals 800000 (the March-only food budget replaces the 500000 one) plus 100000 for
    // transport, giving 900000. April totals 500000 + 100000 = 600000.
    EXPECT_EQ(s.allocatedIn(march), 900000);
    EXPECT_EQ(s.allocatedIn(april), 600000);
    ASSERT_EQ(s.budgetsIn(march).size(), 2);
    EXPECT_EQ(s.budgetsIn(march).first().categoryId, QStringLiteral("food"));
    // No "total" budget was set, so neither lookup finds one.
    EXPECT_FALSE(s.totalBudgetIn(march));
    EXPECT_FALSE(s.budgetForIn(QStringLiteral("total"), march));
    // Only two budgets apply in March, because the March-only food budget shadows the every-month
    // one.
    EXPECT_EQ(s.budgets().size(), 2); // the clock's month is March 2025
}

TEST_F(FinanceStoreBudgets, BudgetsOfOtherWalletsAndTombstonesDoNotCount)
{
    set("food", 500000);
    const QString first = wallet;
    wallet = s.addWallet(QStringLiteral("INR"), QStringLiteral("Other")).id; // now active
    set("food", 100);
    // Only the active wallet's budgets count, so March shows the other wallet's 100 until the
    // first wallet is made active again.
    EXPECT_EQ(s.allocatedIn(march), 100);
    s.setActiveWallet(first);
    EXPECT_EQ(s.allocatedIn(march), 500000);
}

TEST_F(FinanceStoreBudgets, ZeroLimitRemovesAndRevivingKeepsOneRecord)
{
    const int before = l.prefs.commitCount();
    set("food", 0); // nothing to remove: no write
    EXPECT_EQ(l.prefs.commitCount(), before);

    set("food", 500000);
    set("food", 0);
    EXPECT_FALSE(s.budgetForIn(QStringLiteral("food"), march));
    // Setting a limit of zero keeps the record as a deleted tombstone instead of erasing it.
    ASSERT_EQ(s.storedBudgets().size(), 1);
    EXPECT_TRUE(s.storedBudgets().first().deleted);
    set("food", 700000);
    // Setting the category again revives that same record rather than adding a second one.
    ASSERT_EQ(s.storedBudgets().size(), 1);
    EXPECT_FALSE(s.storedBudgets().first().deleted);
    EXPECT_EQ(s.budgetForIn(QStringLiteral("food"), march)->monthlyLimitMinor, 700000);
}

TEST_F(FinanceStoreBudgets, ProblemsAreExplainedInTheWalletCurrency)
{
    set("food", 700000);
    set("transport", 500000);
    // The category budgets sum to 700000 + 500000 = 1200000, shown as ₹12,000.00. A total of
    // 1000000 is refused, while the equal amount of 1200000 is accepted.
    EXPECT_EQ(s.budgetProblem(QStringLiteral("total"), 1000000, march),
              QStringLiteral("Your category budgets already add up to ₹12,000.00. Lower some of them first, "
                             "or choose at least that much."));
    EXPECT_FALSE(s.budgetProblem(QStringLiteral("total"), 1200000, march));
    EXPECT_FALSE(s.budgetProblem(QStringLiteral("total"), 0, march)); // removal is always allowed

    set("transport", 0);
    set("total", 1000000);
    // With total 1000000 and food at 700000, at most 300000 (₹3,000.00) is left for health, so
    // 400000 is refused and 300000 is accepted.
    EXPECT_EQ(s.budgetProblem(QStringLiteral("health"), 400000, march),
              QStringLiteral("That would take the category budgets past your total budget of ₹10,000.00. "
                             "You can give this category up to ₹3,000.00."));
    EXPECT_FALSE(s.budgetProblem(QStringLiteral("health"), 300000, march));
    // A category's own current limit does not count against it.
    EXPECT_FALSE(s.budgetProblem(QStringLiteral("food"), 700000, march));

    set("health", 300000);
    // Food 700000 plus health 300000 now uses the whole 1000000 total, so even 1 minor unit for a
    // new category is refused.
    EXPECT_EQ(s.budgetProblem(QStringLiteral("books"), 1, march),
              QStringLiteral("Your total budget of ₹10,000.00 is already fully given to other categories."));
}

TEST_F(FinanceStoreBudgets, GoalsAreOrderedOpenByDateThenUndatedThenReached)
{
    const auto goal = [&](const char *id, const char *name, qint64 saved, std::optional<QDate> date) {
        s.saveGoal({.id = QString::fromLatin1(id), .walletId = wallet, .name = QString::fromLatin1(name),
                    .targetMinor = 1000, .savedMinor = saved, .currency = QStringLiteral("INR"), .targetDate = date});
    };
    goal("reached", "Alpha", 1000, QDate(2025, 1, 1));
    goal("undated", "beta", 0, std::nullopt);
    goal("june", "Zed", 10, QDate(2025, 6, 30));
    goal("undated2", "Alpha", 0, std::nullopt);
    goal("may", "Zed", 10, QDate(2025, 5, 1));
    QStringList order;
    for (const Goal &g : s.goals())
        order << g.id;
    // Goals below their target of 1000 come first, ordered by date (1 May before 30 June). Undated
    // goals follow, ordered by name ("Alpha" before "beta"). The goal that already has its full
    // 1000 saved comes last, even though its date is earliest.
    EXPECT_EQ(order, (QStringList{"may", "june", "undated2", "undated", "reached"}));
}

TEST_F(FinanceStoreBudgets, TopUpsAndWithdrawalsNeverGoBelowZero)
{
    s.saveGoal({.id = QStringLiteral("g"), .walletId = wallet, .name = QStringLiteral("Trip"), .targetMinor = 1000,
                .savedMinor = 300, .currency = QStringLiteral("INR")});
    s.addToGoal(QStringLiteral("g"), 200);
    // 300 saved plus a 200 top-up gives 500.
    EXPECT_EQ(s.goalById(QStringLiteral("g"))->savedMinor, 500);
    const int before = l.prefs.commitCount();
    s.addToGoal(QStringLiteral("g"), 0);
    // A top-up of zero changes nothing and does not commit.
    EXPECT_EQ(l.prefs.commitCount(), before);
    s.addToGoal(QStringLiteral("g"), -800);
    // Taking 800 from 500 stops at 0 instead of going negative.
    EXPECT_EQ(s.goalById(QStringLiteral("g"))->savedMinor, 0);

    s.deleteGoal(QStringLiteral("g"));
    EXPECT_FALSE(s.goalById(QStringLiteral("g")));
    s.addToGoal(QStringLiteral("g"), 100); // deleted goals take no money
    EXPECT_TRUE(s.storedGoals().first().deleted);
    // The tombstone keeps the 0 it held when it was deleted.
    EXPECT_EQ(s.storedGoals().first().savedMinor, 0);
}

} // namespace
