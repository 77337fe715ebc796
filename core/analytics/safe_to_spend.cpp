// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/safe_to_spend.h"

#include "analytics/bucket_total.h"
#include "analytics/bucket_total_sum.h"
#include "analytics/local_day.h"
#include "util/rounding.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

constexpr int kIncomeMonths = 3;

[[nodiscard]] Instant startOf(QDate date)
{
    return Instant::fromDateTime(LocalDay::startOf(date));
}

// Spending at the month's pace so far, carried to its last day.
[[nodiscard]] qint64 projectToMonthEnd(qint64 amount, int dayOfMonth, int daysInMonth)
{
    return roundHalfAwayFromZero(double(amount) / dayOfMonth * daysInMonth);
}

// The mean of the months with income, rounded; 0 when none had any.
[[nodiscard]] qint64 usualIncome(const std::array<qint64, kIncomeMonths> &months)
{
    qint64 sum = 0;
    int kept = 0;
    for (const qint64 m : months) {
        if (m > 0) {
            sum = saturatingSum(sum, m);
            ++kept;
        }
    }
    return kept == 0 ? 0 : roundHalfAwayFromZero(double(sum) / kept);
}

// Whether a category budget deserves a heads-up: not used up, and either on pace to pass
// its limit (once the month has run a few days) or mostly used with days to go.
[[nodiscard]] bool needsHeadsUp(const CategoryHeadsUp &h, int dayOfMonth, int daysLeft)
{
    if (h.spent >= h.limit)
        return false;
    const bool pacePasses = dayOfMonth >= 5 && h.projected > h.limit;
    // spent / limit >= 0.7, exactly.
    const bool mostlyUsed = __int128(h.spent) * 10 >= __int128(h.limit) * 7 && daysLeft > 3;
    return pacePasses || mostlyUsed;
}

} // namespace

std::optional<SafeToSpend> computeSafeToSpend(const QList<Budget> &budgets, const QDateTime &now,
    const std::optional<Budget> &totalBudget, const TransactionView &transactions)
{
    if (!now.isValid())
        return std::nullopt;
    const QDate today = now.toLocalTime().date();
    const int dayOfMonth = today.day();
    const int daysInMonth = today.daysInMonth();

    SafeToSpend r;
    r.daysLeft = daysInMonth - dayOfMonth + 1;

    // Bounds converted to instants once, so each transaction costs integer comparisons only.
    std::array<Instant, kIncomeMonths + 1> monthStarts{}; // three months before, then this one
    for (int i = 0; i <= kIncomeMonths; ++i)
        monthStarts[i] = startOf(LocalDay::firstOfMonth(today, i - kIncomeMonths));
    const Instant monthStart = monthStarts.back();
    const Instant monthEnd = startOf(LocalDay::firstOfMonth(today, 1));
    const Instant todayStart = startOf(today);
    const Instant tomorrowStart = startOf(today.addDays(1));

    QList<const Budget *> activeBudgets;
    QHash<QString, qint64> categorySpent; // net spending this month of each budgeted category
    for (const Budget &b : budgets) {
        if (b.deleted || b.monthlyLimitMinor < 1 || b.isTotal())
            continue;
        activeBudgets.append(&b);
        categorySpent.insert(b.categoryId, 0);
    }

    std::array<qint64, kIncomeMonths> incomeBefore{};
    qint64 incomeThisMonth = 0;
    qint64 spentThisMonth = 0;
    for (const Transaction &t : transactions) {
        const Instant at = t.occurredAt;
        if (t.deleted || at < monthStarts.front() || !(at < monthEnd))
            continue;
        if (at < monthStart) {
            if (t.type == TransactionType::income) {
                const auto next = std::upper_bound(monthStarts.begin(), monthStarts.end(), at);
                qint64 &month = incomeBefore[std::distance(monthStarts.begin(), next) - 1];
                month = saturatingSum(month, t.amountMinor);
            }
            continue;
        }
        if (t.type == TransactionType::income) {
            incomeThisMonth = saturatingSum(incomeThisMonth, t.amountMinor);
            continue;
        }
        if (BucketTotal::isInvestmentCategory(t.categoryId))
            continue;
        const qint64 net = t.type == TransactionType::refund ? saturatingDifference(0, t.amountMinor) : t.amountMinor;
        spentThisMonth = saturatingSum(spentThisMonth, net);
        if (todayStart <= at && at < tomorrowStart)
            r.spentToday = saturatingSum(r.spentToday, net);
        if (const auto it = categorySpent.find(t.categoryId); it != categorySpent.end())
            *it = saturatingSum(*it, net);
    }

    qint64 spent = spentThisMonth;
    if (totalBudget && !totalBudget->deleted && totalBudget->monthlyLimitMinor >= 1) {
        r.basis = SpendBasis::total;
        r.limit = totalBudget->monthlyLimitMinor;
    } else if (!activeBudgets.isEmpty()) {
        r.basis = SpendBasis::budgets;
        // Summed per category, so a category listed twice is not counted twice.
        spent = 0;
        for (const qint64 s : std::as_const(categorySpent))
            spent = saturatingSum(spent, s);
        for (const Budget *b : std::as_const(activeBudgets))
            r.limit = saturatingSum(r.limit, b->monthlyLimitMinor);
    } else {
        r.basis = SpendBasis::income;
        const qint64 usual = usualIncome(incomeBefore);
        r.limit = usual < 1 ? incomeThisMonth : std::max(usual, incomeThisMonth);
        if (r.limit < 1)
            return std::nullopt;
    }

    if (r.basis != SpendBasis::income) {
        for (const Budget *b : std::as_const(activeBudgets)) {
            const qint64 used = categorySpent.value(b->categoryId);
            const CategoryHeadsUp h{
                b->categoryId, used, b->monthlyLimitMinor, projectToMonthEnd(used, dayOfMonth, daysInMonth)};
            if (needsHeadsUp(h, dayOfMonth, r.daysLeft))
                r.headsUps.append(h);
        }
        // By share of the limit used, compared exactly; equal shares keep the budgets' order.
        std::stable_sort(r.headsUps.begin(), r.headsUps.end(), [](const CategoryHeadsUp &a, const CategoryHeadsUp &b) {
            return __int128(a.spent) * b.limit > __int128(b.spent) * a.limit;
        });
    }

    r.left = saturatingDifference(r.limit, spent);
    r.perDay = r.left >= 1 ? r.left / r.daysLeft : 0;
    if (r.left < 0)
        r.status = SpendStatus::over;
    else if (projectToMonthEnd(spent, dayOfMonth, daysInMonth) > r.limit)
        r.status = SpendStatus::tight;
    else
        r.status = SpendStatus::good;
    return r;
}
