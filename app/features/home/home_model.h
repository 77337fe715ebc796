// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"
#include "home_texts.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AccountSession;
class DayWatch;
class DismissedSubscriptions;
class FinanceStore;
class GlancePrefs;

// Every figure of the dashboard for its period, computed afresh from the ledger on each rebuild
// with one "now": the greeting, the hero card, the glance tiles, insights, safe to spend, the
// six-month trend, this month's budgets, investments, subscriptions and recent activity. Each
// card's group notifies only when it changed. Rebuilds on ledger, name, tile or dismissal
// changes and when the local day moves on.
class HomeModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(PeriodSelection period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)
    Q_PROPERTY(QDate today READ today NOTIFY greetingChanged)
    // {text, walletLine}.
    Q_PROPERTY(QVariantMap greeting READ greeting NOTIFY greetingChanged)
    // {title, currency, net, income, spentNet, invested, saving, status, spark, gradientStart,
    // gradientEnd, spendingEmpty}; amounts in minor units as reals.
    Q_PROPERTY(QVariantMap hero READ hero NOTIFY heroChanged)
    // Shown tiles in tile order: {tile, caption, icon, tone, amount, count}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    // Every tile in tile order: {tile, caption, icon, tone, shown}.
    Q_PROPERTY(QVariantList tileChoices READ tileChoices NOTIFY tilesChanged)
    // The first four: {icon, text, tone}.
    Q_PROPERTY(QVariantList insights READ insights NOTIFY insightsChanged)
    // Empty when there is nothing to work from; else {perDay, status, statusText, note, fraction,
    // leftText, todayText, todayWarning, basisText, headsUps: [{text, over}]}.
    Q_PROPERTY(QVariantMap safeToSpend READ safeToSpend NOTIFY safeToSpendChanged)
    // {values: [[income, spent], ...], labels, readouts: [[..], ..], top}.
    Q_PROPERTY(QVariantMap trend READ trend NOTIFY trendChanged)
    // {label, text, fraction}, the total first.
    Q_PROPERTY(QVariantList budgets READ budgets NOTIFY budgetsChanged)
    // Empty when nothing was set aside; else {currency, month, year, total, bars: [{height, filled}]}.
    Q_PROPERTY(QVariantMap investments READ investments NOTIFY investmentsChanged)
    // Empty when none was found; else {totalText, line, rows: [{name, due, dueSoon, amount}],
    // changes: [{text, up}]}.
    Q_PROPERTY(QVariantMap subscriptions READ subscriptions NOTIFY subscriptionsChanged)
    // The five newest: {id, merchant, detail, amount, tone, icon, color, hasReceipt}.
    Q_PROPERTY(QVariantList recent READ recent NOTIFY recentChanged)

public:
    static constexpr int kInsights = 4;
    static constexpr int kRecent = 5;
    static constexpr int kSubscriptionRows = 3;
    static constexpr int kPriceChanges = 2;
    static constexpr int kHeadsUps = 2;

    explicit HomeModel(QObject *parent = nullptr);
    ~HomeModel() override;

    // Services for a model made in C++; one made by QML takes them from the app's context.
    void setStore(FinanceStore *store);
    void setSession(AccountSession *session);
    void setDismissed(DismissedSubscriptions *dismissed);
    void setGlancePrefs(GlancePrefs *prefs);

    [[nodiscard]] PeriodSelection period() const { return m_period; }
    void setPeriod(const PeriodSelection &period);
    [[nodiscard]] bool empty() const { return m_empty; }
    [[nodiscard]] QDate today() const { return m_today; }
    [[nodiscard]] QVariantMap greeting() const { return m_greeting; }
    [[nodiscard]] QVariantMap hero() const { return m_hero; }
    [[nodiscard]] QVariantList tiles() const { return m_tiles; }
    [[nodiscard]] QVariantList tileChoices() const { return m_tileChoices; }
    [[nodiscard]] QVariantList insights() const { return m_insights; }
    [[nodiscard]] QVariantMap safeToSpend() const { return m_safe; }
    [[nodiscard]] QVariantMap trend() const { return m_trend; }
    [[nodiscard]] QVariantList budgets() const { return m_budgets; }
    [[nodiscard]] QVariantMap investments() const { return m_investments; }
    [[nodiscard]] QVariantMap subscriptions() const { return m_subscriptions; }
    [[nodiscard]] QVariantList recent() const { return m_recent; }

    // Shows or hides a glance tile (GlanceTile's value); kept with the preferences.
    Q_INVOKABLE void setTileShown(int tile, bool shown);
    // The period a glance tile totals today.
    [[nodiscard]] Q_INVOKABLE PeriodSelection tilePeriod(int tile) const;
    // Whether the page shows two columns at `width`: from 820 px, for a wallet with transactions.
    [[nodiscard]] Q_INVOKABLE static bool wideLayout(qreal width, bool hasTransactions)
    {
        return HomeTexts::wideLayout(width, hasTransactions);
    }
    // Looks at the clock now, as the half-minute watch does; rebuilds when the day moved.
    Q_INVOKABLE void checkDay();

    void classBegin() override {}
    void componentComplete() override;

    void rebuild();

Q_SIGNALS:
    void periodChanged();
    void emptyChanged();
    void greetingChanged();
    void heroChanged();
    void tilesChanged();
    void insightsChanged();
    void safeToSpendChanged();
    void trendChanged();
    void budgetsChanged();
    void investmentsChanged();
    void subscriptionsChanged();
    void recentChanged();

private:
    [[nodiscard]] QDateTime now() const;
    void rebuildTiles(const QDateTime &now);
    void rebuildSubscriptions(const QDateTime &now);

    QPointer<FinanceStore> m_store;
    QPointer<AccountSession> m_session;
    QPointer<DismissedSubscriptions> m_dismissed;
    QPointer<GlancePrefs> m_glancePrefs;
    DayWatch *m_dayWatch = nullptr;
    PeriodSelection m_period;
    bool m_empty = true;
    QDate m_today;
    QVariantMap m_greeting;
    QVariantMap m_hero;
    QVariantList m_tiles;
    QVariantList m_tileChoices;
    QVariantList m_insights;
    QVariantMap m_safe;
    QVariantMap m_trend;
    QVariantList m_budgets;
    QVariantMap m_investments;
    QVariantMap m_subscriptions;
    QVariantList m_recent;
};
