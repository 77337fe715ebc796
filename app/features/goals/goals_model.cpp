// SPDX-License-Identifier: GPL-3.0-or-later
#include "goals_model.h"

#include "analytics/goal_status.h"
#include "categories/goal_icons.h"
#include "context/app_clock.h"
#include "context/app_context.h"
#include "context/ledger_link.h"
#include "controls/money_format.h"
#include "controls/toast_center.h"
#include "finance/finance_store.h"
#include "ledger_actions/deletion_undo.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace {

// Same quoting helper as the money sheet; it puts goal names in straight double quotes.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

GoalsModel::GoalsModel(QObject *parent) : QObject(parent) {}

void GoalsModel::componentComplete()
{
    if (AppContext *context = AppContext::of(qmlEngine(this)))
        setToasts(context->toasts());
    // The store is taken from LedgerLink after the toasts, so the first rebuild already has every
    // service in place.
    setStore(LedgerLink::of(this));
}

void GoalsModel::setToasts(ToastCenter *toasts)
{
    m_toasts = toasts;
}

void GoalsModel::setStore(FinanceStore *store)
{
    // The callback rebuilds both the rows and the totals. Which ledger events run it, and when, is
    // decided by LedgerLink::follow.
    LedgerLink::follow(m_store, store, this, [this] { rebuild(); });
}

QVariantMap GoalsModel::rowOf(const Goal &goal, const QDateTime &now)
{
    // The percent text floors, so a progress of 0.996 shows 99% rather than rounding up to 100%.
    // canTakeOut is true from one saved minor unit upward.
    const double progress = goal.progress();
    return {
        {QStringLiteral("id"), goal.id},
        {QStringLiteral("name"), goal.name},
        {QStringLiteral("icon"), GoalIcons::of(goal.icon)},
        {QStringLiteral("reached"), goal.isReached()},
        {QStringLiteral("progress"), progress},
        {QStringLiteral("percent"), QString::number(int(std::floor(progress * 100))) + QLatin1Char('%')},
        {QStringLiteral("amountLine"), MoneyFormat::format(goal.savedMinor, goal.currency) + QStringLiteral(" of ")
                                           + MoneyFormat::format(goal.targetMinor, goal.currency)},
        {QStringLiteral("status"), goalStatusLine(goal, now)},
        {QStringLiteral("canTakeOut"), goal.savedMinor >= 1},
    };
}

void GoalsModel::rebuild()
{
    m_rows.clear();
    qint64 saved = 0;
    qint64 target = 0;
    // INR is the label when there is no store, or when the store reports no wallet. Goal amounts
    // are summed as they are, with no conversion between currencies.
    QString currency = QStringLiteral("INR");
    if (m_store) {
        const QDateTime now = AppClock::localNow(this, &m_store->clock());
        const QList<Goal> goals = m_store->goals();
        m_rows.reserve(goals.size());
        for (const Goal &goal : goals) {
            m_rows.append(rowOf(goal, now));
            saved += goal.savedMinor;
            target += goal.targetMinor;
        }
        if (m_store->hasWallet())
            currency = m_store->baseCurrency();
    }
    m_totalLine = MoneyFormat::format(saved, currency) + QStringLiteral(" of ") + MoneyFormat::format(target, currency);
    // Example: 12,000 saved of 50,000 gives 0.24. The fraction is clamped to 0..1, and a zero
    // target gives 0 instead of dividing by zero.
    m_totalFraction = target > 0 ? std::clamp(double(saved) / double(target), 0.0, 1.0) : 0.0;
    // Both signals fire on every rebuild, even when the rows and totals come out the same.
    Q_EMIT rowsChanged();
    Q_EMIT totalsChanged();
}

QString GoalsModel::deletePrompt(const QString &id) const
{
    const auto goal = m_store ? m_store->goalById(id) : std::nullopt;
    if (!goal)
        return {};
    return quoted(goal->name) + QStringLiteral(" will be removed. Your transactions are not affected.");
}

bool GoalsModel::deleteWithUndo(const QString &id)
{
    const auto goal = m_store ? m_store->goalById(id) : std::nullopt;
    if (!goal)
        return false;
    // The goal is deleted at once. The undo callback holds a copy of the goal taken before the
    // delete and saves it back unchanged. qmlEngine(this) is null for a model made in C++.
    DeletionUndo::removeWithUndo(
        *m_store, QStringLiteral("Deleted ") + quoted(goal->name),
        [id](FinanceStore &store) { store.deleteGoal(id); },
        [shown = *goal](FinanceStore &store) { store.saveGoal(shown); }, m_toasts, qmlEngine(this));
    return true;
}
