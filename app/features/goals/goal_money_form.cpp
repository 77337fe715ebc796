// SPDX-License-Identifier: GPL-3.0-or-later
#include "goal_money_form.h"

#include "context/app_clock.h"
#include "context/app_context.h"
#include "controls/toast_center.h"
#include "finance/finance_store.h"
#include "money/currencies.h"
#include "money/money.h"

#include <QQmlEngine>

#include <algorithm>

namespace {

// Wraps text in straight double quotes, so a goal named Trip appears as "Trip" inside the sheet
// title and the reached toast.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

GoalMoneyForm::GoalMoneyForm(QObject *parent) : AmountForm(parent) {}

void GoalMoneyForm::componentComplete()
{
    // Only a form created by a QML engine whose context is found gets toasts here. Otherwise
    // m_toasts stays whatever setToasts gave it, which may be nothing.
    if (AppContext *context = AppContext::of(qmlEngine(this)))
        setToasts(context->toasts());
    AmountForm::componentComplete();
}

void GoalMoneyForm::setToasts(ToastCenter *toasts)
{
    m_toasts = toasts;
}

void GoalMoneyForm::start(const QString &goalId, bool takeOut)
{
    // With an unknown id or no store, every field is left blank or zero. known() is then false, so
    // line() and suggestions() are empty and submit() refuses.
    const auto goal = m_store ? m_store->goalById(goalId) : std::nullopt;
    m_goalId = goal ? goal->id : QString();
    m_name = goal ? goal->name : QString();
    m_currency = goal ? goal->currency : QString();
    m_target = goal ? goal->targetMinor : 0;
    m_saved = goal ? goal->savedMinor : 0;
    // The monthly need is measured from today's date on the store's clock. This branch runs only
    // when a goal was found, and that needs m_store, so the store is never dereferenced when null.
    m_monthly = goal ? goal->monthlyNeeded(AppClock::localNow(this, &m_store->clock()).date()) : std::nullopt;
    m_takeOut = takeOut;
    // The amount field is cleared before the start is announced, so a sheet reopened for another
    // goal does not keep the last typed amount.
    resetAmount();
    announceStart();
}

bool GoalMoneyForm::known() const
{
    // A goal counts only with an id and a currency that Currencies supports; formatting in line()
    // and suggestions() depends on this.
    return !m_goalId.isEmpty() && Currencies::isSupported(m_currency);
}

QString GoalMoneyForm::title() const
{
    return m_takeOut ? QStringLiteral("Take money out") : QStringLiteral("Add to ") + quoted(m_name);
}

QString GoalMoneyForm::line() const
{
    if (!known())
        return {};
    if (m_takeOut)
        return Money::format(m_saved, m_currency) + QStringLiteral(" is in this goal.");
    // The remainder is clamped at zero: a target of 50,000 with 52,000 saved shows zero to go
    // rather than a negative amount.
    return Money::format(std::max<qint64>(m_target - m_saved, 0), m_currency)
           + QStringLiteral(" to go. This only tracks the goal; it does not add a transaction.");
}

QString GoalMoneyForm::amountLabel() const
{
    return QStringLiteral("Amount (") + m_currency + QLatin1Char(')');
}

QString GoalMoneyForm::submitLabel() const
{
    return m_takeOut ? QStringLiteral("Take out") : QStringLiteral("Add to goal");
}

QVariantList GoalMoneyForm::suggestions() const
{
    // Example in minor units: target 10,000 and saved 7,500 leave 2,500. A monthly need of 1,000
    // adds a "This month's" chip before "All that's left". A need of 3,000 is not below 2,500 and
    // gets no chip.
    const qint64 left = m_target - m_saved;
    if (m_takeOut || !known() || left <= 0)
        return {};
    const auto chip = [&](const QString &label, qint64 minor) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("text"), Money::formatPlain(minor, m_currency)}};
    };
    QVariantList list;
    if (m_monthly && *m_monthly < left)
        list.append(chip(QStringLiteral("This month's ") + Money::format(*m_monthly, m_currency), *m_monthly));
    list.append(chip(QStringLiteral("All that's left (") + Money::format(left, m_currency) + QLatin1Char(')'), left));
    return list;
}

bool GoalMoneyForm::submit()
{
    if (!m_store || !known())
        return false;
    // The trimmed field is parsed as an expression in minor units of the goal's currency. An empty
    // result covers both unparseable and non-positive input.
    const auto amount = Money::parseExpressionMinor(amountText().trimmed(), m_currency);
    if (!amount) {
        setError(QStringLiteral("Enter a positive amount"));
        return false;
    }
    // The goal may have changed since the sheet opened (another device, another window).
    const auto goal = m_store->goalById(m_goalId);
    // If the goal was deleted meanwhile, the sheet closes without changing anything or showing an
    // error.
    if (!goal)
        return true;
    // A withdrawal is checked against the saved amount just re-read, not the one captured in
    // start().
    if (m_takeOut && *amount > goal->savedMinor) {
        setError(QStringLiteral("Only ") + Money::format(goal->savedMinor, m_currency) + QStringLiteral(" is in this goal"));
        return false;
    }
    m_store->addToGoal(m_goalId, m_takeOut ? -*amount : *amount);
    const auto after = m_store->goalById(m_goalId);
    // The toast marks only the crossing: the goal was not reached before this addition and is
    // reached after it. Withdrawals and goals already reached stay silent.
    if (!m_takeOut && !goal->isReached() && after && after->isReached() && m_toasts)
        m_toasts->show(QStringLiteral("You reached ") + quoted(goal->name) + QLatin1Char('!'), ToastCenter::Success,
                       QStringLiteral("celebration"));
    return true;
}
