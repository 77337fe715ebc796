// SPDX-License-Identifier: GPL-3.0-or-later
#include "subscriptions_model.h"

#include "analytics/subscription_detection.h"
#include "context/app_context.h"
#include "context/ledger_link.h"
#include "controls/toast_center.h"
#include "dismissal_undo.h"
#include "finance/finance_store.h"
#include "money/money.h"
#include "overview_prefs/dismissed_subscriptions.h"
#include "subscription_texts.h"
#include "time/clock.h"

#include <QQmlEngine>

namespace {

QString money(qint64 minor, const QString &code)
{
    // Formats an amount in minor units for the given currency code.
    return Money::format(minor, code);
}

} // namespace

SubscriptionsModel::SubscriptionsModel(QObject *parent) : QAbstractListModel(parent) {}

void SubscriptionsModel::componentComplete()
{
    AppContext *context = AppContext::of(qmlEngine(this));
    // With no context from the engine nothing is wired, and the model stays empty until its
    // setters are called.
    if (!context)
        return;
    setToasts(context->toasts());
    setDismissed(context->dismissedSubscriptions());
    setStore(LedgerLink::of(this));
}

void SubscriptionsModel::setStore(FinanceStore *store)
{
    // The lambda handed to LedgerLink::follow is what rebuilds the rows for the followed ledger.
    LedgerLink::follow(m_store, store, this, [this] { rebuild(); });
}

void SubscriptionsModel::setDismissed(DismissedSubscriptions *dismissed)
{
    // The same pointer returns early, so no duplicate connection is made and no needless rebuild
    // runs.
    if (m_dismissed == dismissed)
        return;
    // Drops every connection from the old set to this model, so a replaced set no longer triggers
    // rebuilds.
    if (m_dismissed)
        disconnect(m_dismissed, nullptr, this, nullptr);
    m_dismissed = dismissed;
    if (m_dismissed)
        connect(m_dismissed, &DismissedSubscriptions::changed, this, &SubscriptionsModel::rebuild);
    // Rebuilds even when the new set is null, so rows the old set hid come back.
    rebuild();
}

void SubscriptionsModel::setToasts(ToastCenter *toasts)
{
    m_toasts = toasts;
}

void SubscriptionsModel::rebuild()
{
    // With no store both lists stay empty, so the model resets to zero rows and a zero total.
    QList<DetectedSubscription> visible;
    QList<DetectedSubscription> hidden;
    if (m_store) {
        // Now is read once and kept for data(), so every row's days-until uses the same instant
        // the detection used.
        m_now = m_store->clock().now();
        const TransactionView view = m_store->transactions();
        const QSet<QString> keys = m_dismissed ? m_dismissed->keys() : QSet<QString>{};
        // Detection without the dismissed keys finds the hidden ones exactly as they would show.
        for (DetectedSubscription &s : detectSubscriptions(view, m_now)) {
            // Keys match by exact string; each subscription is moved into one list, so both keep
            // detection order.
            if (keys.contains(s.key))
                hidden << std::move(s);
            else
                visible << std::move(s);
        }
    }
    // Only the visible list feeds the rows, so the reset wraps just its swap; the total and the
    // hidden list follow and are announced by their own signals.
    beginResetModel();
    m_visible = std::move(visible);
    endResetModel();
    // The global ::monthlyTotal function, not the member getter of the same name.
    m_monthlyTotal = ::monthlyTotal(m_visible);
    m_hidden = std::move(hidden);
    Q_EMIT totalsChanged();
    Q_EMIT hiddenChanged();
}

int SubscriptionsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent index has no children.
    return parent.isValid() ? 0 : int(m_visible.size());
}

QVariant SubscriptionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_visible.size())
        return {};
    const DetectedSubscription &s = m_visible.at(index.row());
    // Days come from the stored m_now, not the clock; a next date two days ahead gives "due in 2
    // days" and dueSoon true.
    const qint64 days = s.daysUntil(m_now);
    switch (role) {
    case KeyRole:
        return s.key;
    case NameRole:
        return s.name;
    case PeriodLabelRole:
        return BillingPeriods::label(s.period);
    case DueTextRole:
        return SubscriptionTexts::dueText(days, s.nextDate.date());
    case DueSoonRole:
        return SubscriptionTexts::dueSoon(days);
    case ChangeTextRole:
        // No previous amount means the price held; otherwise the text shows the previous price in
        // the row's own currency.
        if (!s.previousAmountMinor)
            return QString();
        return (s.priceUp() ? QStringLiteral("up from ") : QStringLiteral("down from "))
               + money(*s.previousAmountMinor, s.currency);
    case PriceUpRole:
        return s.priceUp();
    case AmountRole:
        return money(s.amountMinor, s.currency);
    case MonthlyRole:
        // Monthly rows get an empty string; other periods get their monthly equivalent with "/mo".
        return s.period == BillingPeriod::monthly ? QString() : money(s.monthlyMinor(), s.currency) + QStringLiteral("/mo");
    default:
        return {};
    }
}

QHash<int, QByteArray> SubscriptionsModel::roleNames() const
{
    return {{KeyRole, "key"},
            {NameRole, "name"},
            {PeriodLabelRole, "periodLabel"},
            {DueTextRole, "dueText"},
            {DueSoonRole, "dueSoon"},
            {ChangeTextRole, "changeText"},
            {PriceUpRole, "priceUp"},
            {AmountRole, "amount"},
            {MonthlyRole, "monthly"}};
}

QString SubscriptionsModel::currency() const
{
    // With no store, the currency falls back to INR.
    return m_store ? m_store->baseCurrency() : QStringLiteral("INR");
}

QString SubscriptionsModel::yearlyText() const
{
    // Twelve times the monthly total, so a monthly total of 50000 minor units shows as 600000 in
    // the base currency.
    return money(12 * m_monthlyTotal, currency());
}

QString SubscriptionsModel::foundText() const
{
    return QString::number(m_visible.size()) + QStringLiteral(" found");
}

QVariantList SubscriptionsModel::hidden() const
{
    QVariantList out;
    for (const DetectedSubscription &s : m_hidden) {
        // The detail is the amount, a middle dot, and the lowercased period label.
        out << QVariantMap{{QStringLiteral("key"), s.key},
                           {QStringLiteral("name"), s.name},
                           {QStringLiteral("detail"), money(s.amountMinor, s.currency) + QStringLiteral(" · ")
                                                          + BillingPeriods::label(s.period).toLower()}};
    }
    return out;
}

void SubscriptionsModel::setHiddenExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    // hiddenChanged also covers hiddenToggleText, whose wording depends on m_expanded.
    m_expanded = expanded;
    Q_EMIT hiddenChanged();
}

QString SubscriptionsModel::hiddenToggleText() const
{
    // An empty string when nothing is hidden lets the page leave the toggle out.
    if (m_hidden.isEmpty())
        return {};
    // With two hidden and the list closed this gives "Show 2 hidden".
    return m_expanded ? QStringLiteral("Hide the %1 hidden").arg(m_hidden.size())
                      : QStringLiteral("Show %1 hidden").arg(m_hidden.size());
}

void SubscriptionsModel::dismiss(const QString &key)
{
    // Without a dismissed set, dismissing does nothing and shows no toast.
    if (!m_dismissed)
        return;
    // The toast name falls back to the key when no visible row has it; the loop does not break, so
    // the last match wins.
    QString name = key;
    for (const DetectedSubscription &s : std::as_const(m_visible)) {
        if (s.key == key)
            name = s.name;
    }
    // qjsEngine(this) is null for an object not exposed to a JS engine, and then the toast has no
    // Undo.
    DismissalUndo::dismissWithUndo(*m_dismissed, key, name, m_toasts, qjsEngine(this));
}

void SubscriptionsModel::restore(const QString &key)
{
    // Without a dismissed set this does nothing.
    if (m_dismissed)
        m_dismissed->restore(key);
}
