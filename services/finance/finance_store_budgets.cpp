// SPDX-License-Identifier: GPL-3.0-or-later
// Budget and goal rules of the finance store.
#include "finance/finance_store.h"

#include "money/money.h"

#include <algorithm>

// Gathers the active wallet's live budgets that apply in the month of `date`, keyed by category. A
// budget set for that month wins over one with no month, and the first monthless budget of a
// category is the one kept. For example, a monthless Food budget of 500 followed by a March Food
// budget of 300 gives 300 in March and 500 in April. `order`, when given, gets each category once,
// at its first kept budget in list order.
QHash<QString, Budget> FinanceStore::budgetsInEffect(const QDate &date, QList<QString> *order) const
{
    const QString month = Budget::monthKey(date);
    const QString wallet = activeWalletId();
    QHash<QString, Budget> byCategory;
    for (const Budget &b : m_budgets.records()) {
        if (b.walletId != wallet || b.deleted)
            continue;
        const bool known = byCategory.contains(b.categoryId);
        if (b.month == month) {
            byCategory.insert(b.categoryId, b);
        } else if (!b.month && !known) {
            byCategory.insert(b.categoryId, b);
        } else {
            continue;
        }
        // `known` was read before the insert, so a month budget replacing a monthless one keeps
        // that category's first place.
        if (!known && order)
            order->append(b.categoryId);
    }
    return byCategory;
}

// Budgets are matched by id(), not by category.
void FinanceStore::setBudget(const Budget &budget)
{
    const QString id = budget.id();
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_budgets.size(); ++i) {
        if (m_budgets.at(i).id() == id) {
            index = i;
            break;
        }
    }
    // A non-positive limit removes the budget by turning it into a tombstone with a fresh stamp,
    // so the removal is pushed like any other change. With no stored budget there is nothing to
    // remove, and no commit is made.
    const Instant s = stamp();
    if (budget.monthlyLimitMinor <= 0) {
        if (index < 0)
            return;
        m_budgets.replace(index, m_budgets.at(index).copyWith({.updatedAt = s, .deleted = true}));
    } else {
        // Saving clears `deleted`, so setting a limit again on a removed budget brings it back.
        const Budget stored = budget.copyWith({.updatedAt = s, .deleted = false});
        if (index < 0)
            m_budgets.append(stored);
        else
            m_budgets.replace(index, stored);
    }
    commit();
}

// Only category budgets, in the order their categories first appear; the total budget is left out.
QList<Budget> FinanceStore::budgetsIn(const QDate &date) const
{
    QList<QString> order;
    const QHash<QString, Budget> inEffect = budgetsInEffect(date, &order);
    QList<Budget> out;
    for (const QString &category : std::as_const(order)) {
        if (category != Budget::kTotal)
            out.append(inEffect.value(category));
    }
    return out;
}

std::optional<Budget> FinanceStore::totalBudgetIn(const QDate &date) const
{
    const QHash<QString, Budget> inEffect = budgetsInEffect(date, nullptr);
    const auto it = inEffect.constFind(QString(Budget::kTotal));
    if (it == inEffect.constEnd())
        return std::nullopt;
    return *it;
}

// The total budget is not counted, because budgetsIn leaves it out.
qint64 FinanceStore::allocatedIn(const QDate &date) const
{
    qint64 sum = 0;
    for (const Budget &b : budgetsIn(date))
        sum += b.monthlyLimitMinor;
    return sum;
}

std::optional<Budget> FinanceStore::budgetForIn(const QString &categoryId, const QDate &date) const
{
    if (categoryId == Budget::kTotal)
        return std::nullopt;
    const QHash<QString, Budget> inEffect = budgetsInEffect(date, nullptr);
    const auto it = inEffect.constFind(categoryId);
    if (it == inEffect.constEnd())
        return std::nullopt;
    return *it;
}

// Empty when the budget in effect is the category's monthless one.
std::optional<Budget> FinanceStore::monthOnlyBudget(const QString &categoryId, const QDate &date) const
{
    const auto b = budgetForIn(categoryId, date);
    if (b && b->month)
        return b;
    return std::nullopt;
}

// Checks a proposed limit against the month's budgets and returns a message, or nothing when the
// limit fits. A non-positive limit removes the budget, so it always passes.
std::optional<QString> FinanceStore::budgetProblem(const QString &categoryId, qint64 limitMinor,
                                                   const QDate &date) const
{
    if (limitMinor <= 0)
        return std::nullopt;
    const QString currency = baseCurrency();
    const auto money = [&](qint64 minor) { return Money::format(minor, currency); };

    // A total budget must cover what the category budgets already add up to.
    if (categoryId == Budget::kTotal) {
        const qint64 allocated = allocatedIn(date);
        if (limitMinor < allocated)
            return QStringLiteral("Your category budgets already add up to ") + money(allocated)
                   + QStringLiteral(". Lower some of them first, or choose at least that much.");
        return std::nullopt;
    }

    const auto total = totalBudgetIn(date);
    if (!total)
        return std::nullopt;
    // The category's own current budget is left out of `others`, so the proposed limit is measured
    // in its place.
    qint64 others = 0;
    for (const Budget &b : budgetsIn(date)) {
        if (b.categoryId != categoryId)
            others += b.monthlyLimitMinor;
    }
    const qint64 t = total->monthlyLimitMinor;
    // For example, with a total of 1000 and other categories at 700, a limit of 400 fails: the
    // category can have at most 300. With other categories at 1000, nothing is left, and the
    // second message is shown.
    if (t >= limitMinor + others)
        return std::nullopt;
    if (t - others < 1)
        return QStringLiteral("Your total budget of ") + money(t)
               + QStringLiteral(" is already fully given to other categories.");
    return QStringLiteral("That would take the category budgets past your total budget of ") + money(t)
           + QStringLiteral(". You can give this category up to ") + money(t - others)
           + QStringLiteral(".");
}

QList<Budget> FinanceStore::budgets() const
{
    return budgetsIn(today());
}

std::optional<Budget> FinanceStore::totalBudget() const
{
    return totalBudgetIn(today());
}

QList<Goal> FinanceStore::goals() const
{
    const QString wallet = activeWalletId();
    QList<Goal> out;
    for (const Goal &g : m_goals.records()) {
        if (g.walletId == wallet && !g.deleted)
            out.append(g);
    }
    // Unreached goals come first. Then goals with target dates, earliest first, come before goals
    // without one, and ties fall back to the name, ignoring case. The stable sort keeps list order
    // for equal names.
    std::stable_sort(out.begin(), out.end(), [](const Goal &a, const Goal &b) {
        if (a.isReached() != b.isReached())
            return !a.isReached();
        if (a.targetDate && b.targetDate && *a.targetDate != *b.targetDate)
            return *a.targetDate < *b.targetDate;
        if (a.targetDate.has_value() != b.targetDate.has_value())
            return a.targetDate.has_value();
        return a.name.toLower() < b.name.toLower();
    });
    return out;
}

std::optional<Goal> FinanceStore::goalById(const QString &id) const
{
    for (const Goal &g : m_goals.records()) {
        if (g.id == id && !g.deleted)
            return g;
    }
    return std::nullopt;
}

void FinanceStore::saveGoal(const Goal &goal)
{
    // Saving clears `deleted`, so saving under a removed goal's id brings it back.
    const Goal stored = goal.copyWith({.updatedAt = stamp(), .deleted = false});
    const qsizetype i = indexOf(m_goals, goal.id);
    if (i < 0)
        m_goals.append(stored);
    else
        m_goals.replace(i, stored);
    commit();
}

void FinanceStore::addToGoal(const QString &id, qint64 amountMinor)
{
    const qsizetype i = indexOf(m_goals, id);
    // A zero amount or a removed goal changes nothing and makes no commit.
    if (i < 0 || m_goals.at(i).deleted || amountMinor == 0)
        return;
    const Goal &g = m_goals.at(i);
    // The saved amount never drops below zero: 50 saved plus -80 gives 0.
    m_goals.replace(i, g.copyWith({.savedMinor = std::max<qint64>(g.savedMinor + amountMinor, 0),
                                   .updatedAt = stamp()}));
    commit();
}

void FinanceStore::deleteGoal(const QString &id)
{
    const qsizetype i = indexOf(m_goals, id);
    if (i < 0 || m_goals.at(i).deleted)
        return;
    // The goal is kept as a stamped tombstone so that its removal is pushed.
    m_goals.replace(i, m_goals.at(i).copyWith({.updatedAt = stamp(), .deleted = true}));
    commit();
}
