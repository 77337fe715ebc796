// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/budget_status.h"
#include "analytics/goal_status.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

// Amounts are in minor units, at 100 per rupee, so a target of 100000 is ₹1,000.00.
Goal goal(qint64 target, qint64 saved, std::optional<QDate> date = std::nullopt)
{
    Goal g;
    g.name = QStringLiteral("Goa trip");
    g.currency = QStringLiteral("INR");
    g.targetMinor = target;
    g.savedMinor = saved;
    g.targetDate = date;
    return g;
}

// Late in the evening of 15 March 2025, local time: "today" must be the local date.
const QDateTime kNow(QDate(2025, 3, 15), QTime(23, 30));

TEST(GoalStatusLine, NamesEveryCase)
{
    struct Case
    {
        const char *what;
        Goal goal;
        const char *line;
    };
    // In the month counts, the target month and the current month both count. From March, a June
    // date gives Mar to May as 3 months, so 100000 / 3 = 33333.33 rounds up to ₹333.34. A February
    // 2026 date gives 12 months, so 1200000 / 12 = ₹1,000.00.
    const Case cases[] = {
        {"reached exactly", goal(100000, 100000, QDate(2025, 6, 1)), "Reached. Well done!"},
        {"beyond the target", goal(100000, 250000), "Reached. Well done!"},
        {"no date", goal(100000, 40000), "₹600.00 to go"},
        {"date passed yesterday", goal(100000, 70000, QDate(2025, 3, 14)), "₹300.00 to go · the date has passed"},
        {"due today: this month counts", goal(100000, 70000, QDate(2025, 3, 15)),
         "Save ₹300.00 a month to reach it by Mar 2025"},
        {"due next month: two months", goal(100000, 70000, QDate(2025, 4, 2)),
         "Save ₹150.00 a month to reach it by Apr 2025"},
        {"rounded up", goal(100000, 0, QDate(2025, 5, 31)), "Save ₹333.34 a month to reach it by May 2025"},
        {"next year", goal(1200000, 0, QDate(2026, 2, 1)), "Save ₹1,000.00 a month to reach it by Feb 2026"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(goalStatusLine(c.goal, kNow), QString::fromUtf8(c.line)) << c.what;
}

TEST(BudgetStatus, StepsOfCategoriesAndTheTotal)
{
    struct Case
    {
        qint64 spent;
        qint64 limit;
        const char *category;
        const char *total;
    };
    // Category labels start at 50%, 75% and 90% of the limit, and spending equal to the limit is
    // already over budget. The total shows nothing below 75%. So 4999 of 10000 gets no label, and
    // 7499 stays at "50% used".
    const Case cases[] = {
        {0, 10000, "", ""},
        {4999, 10000, "", ""},
        {5000, 10000, "50% used", ""},
        {7499, 10000, "50% used", ""},
        {7500, 10000, "75% used", "75% used"},
        {9000, 10000, "90% used", "90% used"},
        {9999, 10000, "90% used", "90% used"},
        {10000, 10000, "Over budget", "Over budget"},
        {25000, 10000, "Over budget", "Over budget"},
        {500, 0, "", ""}, // no limit, no label
    };
    for (const Case &c : cases) {
        // The third argument selects the category rules when true and the total rules when false.
        EXPECT_EQ(BudgetStatusRules::label(BudgetStatusRules::of(c.spent, c.limit, true)), QString::fromUtf8(c.category))
            << c.spent << " of " << c.limit;
        EXPECT_EQ(BudgetStatusRules::label(BudgetStatusRules::of(c.spent, c.limit, false)), QString::fromUtf8(c.total))
            << c.spent << " of " << c.limit;
    }
}

} // namespace
