// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_model.h"

#include "analytics/insights.h"
#include "analytics/investment_summary.h"
#include "analytics/ledger_summary.h"
#include "analytics/monthly_trend.h"
#include "analytics/safe_to_spend.h"
#include "analytics/subscription_detection.h"
#include "categories/categories.h"
#include "category_choices/category_choices.h"
#include "context/account_session.h"
#include "context/app_clock.h"
#include "context/app_context.h"
#include "context/day_watch.h"
#include "context/ledger_link.h"
#include "finance/finance_store.h"
#include "home_texts.h"
#include "money/money.h"
#include "overview_prefs/dismissed_subscriptions.h"
#include "overview_prefs/glance_prefs.h"
#include "records/transaction_type.h"
#include "time/clock.h"
#include "util/rounding.h"

#include <QLocale>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace {

// A fixed US English locale, built once, so month abbreviations and times in the trend and recent
// rows do not follow the device language.
const QLocale &english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Replaces `field` and tells `changed` only when the value moved.
template <typename T>
void replace(T &field, T value, HomeModel *model, void (HomeModel::*changed)())
{
    // QVariantMap and QVariantList compare by content, so a rebuild that produces identical data
    // leaves the field alone and emits nothing.
    if (field == value)
        return;
    field = std::move(value);
    // The change signal is passed as a member-function pointer and called on the model, so one
    // helper serves every card's signal.
    Q_EMIT (model->*changed)();
}

// Maps each insight tone to the colour role name the page uses: good becomes "income" and info
// becomes "primary".
QString toneName(InsightTone tone)
{
    switch (tone) {
    case InsightTone::good: return QStringLiteral("income");
    case InsightTone::warning: return QStringLiteral("warning");
    case InsightTone::info: return QStringLiteral("primary");
    }
    return {};
}

// The same phrase ends both the over-budget note and basisText in safeOf.
QString basisPhrase(SpendBasis basis)
{
    switch (basis) {
    case SpendBasis::total: return QStringLiteral("your total budget");
    case SpendBasis::budgets: return QStringLiteral("your category budgets");
    case SpendBasis::income: return QStringLiteral("your usual monthly income");
    }
    return {};
}

QVariantMap heroOf(const LedgerSummary &summary, const PeriodSelection &period, const QString &currency,
                   const QList<MonthTotal> &trend, int colorIndex)
{
    const qint64 net = summary.netCashFlow();
    QVariantList spark;
    // The sparkline gets one point per trend month, income minus spent, in the order monthlyTrend
    // returns them.
    for (const MonthTotal &month : trend)
        spark << qreal(month.income - month.spent);
    const auto [start, end] = HomeTexts::heroGradient(colorIndex);
    // A net of exactly zero still counts as saving, both in the saving flag and in the status
    // text.
    return {{QStringLiteral("title"), QStringLiteral("Net cash flow · ") + period.title()},
            {QStringLiteral("currency"), currency},
            {QStringLiteral("net"), qreal(net)},
            {QStringLiteral("income"), qreal(summary.income())},
            {QStringLiteral("spentNet"), qreal(summary.netSpend())},
            {QStringLiteral("invested"), qreal(summary.invested())},
            {QStringLiteral("saving"), net >= 0},
            {QStringLiteral("status"), (net < 0 ? QStringLiteral("Overspending") : QStringLiteral("Saving"))
                                           + QStringLiteral(" · ") + HomeTexts::transactionCount(summary.count())},
            {QStringLiteral("spark"), spark},
            {QStringLiteral("gradientStart"), start},
            {QStringLiteral("gradientEnd"), end},
            {QStringLiteral("spendingEmpty"), summary.byCategory().isEmpty()}};
}

QVariantMap safeOf(const std::optional<SafeToSpend> &result, const QString &currency)
{
    // With no safe-to-spend result the card's map is empty.
    if (!result)
        return {};
    const SafeToSpend &s = *result;
    const auto money = [&](qint64 minor) { return Money::format(minor, currency); };
    const QString basis = basisPhrase(s.basis);
    QString statusText;
    QString statusTone;
    switch (s.status) {
    case SpendStatus::good: statusText = QStringLiteral("On track"); statusTone = QStringLiteral("income"); break;
    case SpendStatus::tight: statusText = QStringLiteral("Running tight"); statusTone = QStringLiteral("warning"); break;
    case SpendStatus::over: statusText = QStringLiteral("Over for this month"); statusTone = QStringLiteral("expense"); break;
    }
    const bool over = s.left < 0;
    // Example: left of -500 minor units notes 500 past the basis. Otherwise the note reads per
    // day, with "day" used only when daysLeft is exactly 1.
    const QString note = over ? money(-s.left) + QStringLiteral(" past ") + basis
                                    + QStringLiteral(". Nothing left to spend this month.")
                              : QStringLiteral("a day, for the %1 %2 left this month")
                                    .arg(s.daysLeft)
                                    .arg(s.daysLeft == 1 ? QStringLiteral("day") : QStringLiteral("days"));
    // Example: limit 10,000 and left 2,500 give 0.75. Spending past the limit clamps to 1, and a
    // zero limit gives 0.
    const qreal fraction = s.limit == 0 ? 0.0 : std::clamp(qreal(s.limit - s.left) / qreal(s.limit), 0.0, 1.0);
    QVariantList headsUps;
    // At most kHeadsUps category warnings are shown, in the order computeSafeToSpend returned
    // them.
    for (const CategoryHeadsUp &h : s.headsUps.mid(0, HomeModel::kHeadsUps)) {
        const QString name = Categories::byId(h.categoryId).label;
        const bool passing = h.projected > h.limit;
        // A category not yet projected past its limit shows the percent used, rounded half away
        // from zero: 745 spent of 1,000 gives 74.5, shown as 75. A zero limit shows 0%.
        const QString text = passing ? name + QStringLiteral(" is on pace to pass its limit by ") + money(h.projected - h.limit)
                                     : name + QStringLiteral(" is %1% used with %2 days left")
                                                  .arg(h.limit > 0 ? roundHalfAwayFromZero(100.0 * double(h.spent) / double(h.limit)) : 0)
                                                  .arg(s.daysLeft);
        headsUps << QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("over"), passing}};
    }
    // When over, leftText works the spend back from the limit: limit 10,000 and left -1,500 show
    // 11,500 spent of 10,000. todayWarning needs a positive daily amount and today's spending
    // above it.
    return {{QStringLiteral("perDay"), qreal(s.perDay)},
            {QStringLiteral("currency"), currency},
            {QStringLiteral("status"), statusTone},
            {QStringLiteral("statusText"), statusText},
            {QStringLiteral("note"), note},
            {QStringLiteral("fraction"), fraction},
            {QStringLiteral("leftText"), over ? money(s.limit - s.left) + QStringLiteral(" spent of ") + money(s.limit)
                                              : money(s.left) + QStringLiteral(" left of ") + money(s.limit)},
            {QStringLiteral("todayText"), QStringLiteral("Today ") + money(s.spentToday)},
            {QStringLiteral("todayWarning"), s.perDay > 0 && s.perDay < s.spentToday},
            {QStringLiteral("basisText"), QStringLiteral("Based on ") + basis + QStringLiteral(".")},
            {QStringLiteral("headsUps"), headsUps}};
}

QVariantMap trendOf(const QList<MonthTotal> &months, const QString &currency)
{
    QVariantList values;
    QStringList labels;
    QVariantList readouts;
    qint64 top = 0;
    for (const MonthTotal &m : months) {
        // A month whose refunds outweigh its spending is charted as zero spent, not as a negative
        // bar.
        const qint64 spent = std::max<qint64>(0, m.spent);
        values << QVariant(QVariantList{qreal(m.income), qreal(spent)});
        labels << english().toString(m.month.date(), QStringLiteral("MMM"));
        readouts << QVariant(QVariantList{QStringLiteral("Income\n") + Money::compact(m.income, currency),
                                          QStringLiteral("Spent\n") + Money::compact(spent, currency)});
        // The chart ceiling is 1.2 times the largest income or spend, leaving 20% headroom. With
        // no months or all zeros it is 1.0, so the scale is never zero.
        top = std::max({top, m.income, spent});
    }
    return {{QStringLiteral("values"), values},
            {QStringLiteral("labels"), labels},
            {QStringLiteral("readouts"), readouts},
            {QStringLiteral("top"), top > 0 ? 1.2 * qreal(top) : 1.0}};
}

// The fraction is not clamped, so an overspent budget reports more than 1. A zero limit gives 0.
QVariantMap budgetRow(const QString &label, qint64 spent, const Budget &budget)
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("text"), Money::compact(spent, budget.currency) + QStringLiteral(" / ")
                                         + Money::compact(budget.monthlyLimitMinor, budget.currency)},
            {QStringLiteral("fraction"), budget.monthlyLimitMinor > 0 ? qreal(spent) / qreal(budget.monthlyLimitMinor) : 0.0}};
}

QVariantList budgetsOf(const FinanceStore &store, const LedgerSummary &month, QDate today)
{
    QVariantList rows;
    // The total budget row comes first and uses the month's whole net spend.
    if (const std::optional<Budget> total = store.totalBudgetIn(today))
        rows << budgetRow(QStringLiteral("Total budget"), month.netSpend(), *total);
    for (const Budget &b : store.budgetsIn(today)) {
        qint64 spent = 0;
        // A category with no spending this month reports zero. If the id appears more than once,
        // the last match wins.
        for (const CategoryAmount &c : month.byCategory()) {
            if (c.categoryId == b.categoryId)
                spent = c.amount;
        }
        rows << budgetRow(Categories::byId(b.categoryId).label, spent, b);
    }
    return rows;
}

QVariantMap investmentsOf(const InvestmentSummary &summary, const QString &currency)
{
    if (summary.isEmpty())
        return {};
    // Bars are scaled against the largest month. Each bar is at least 0.04 high, so empty months
    // still show a stub, and a bar is filled only from one minor unit upward.
    qint64 largest = 0;
    for (const InvestmentMonth &m : summary.monthly())
        largest = std::max(largest, m.amount);
    QVariantList bars;
    for (const InvestmentMonth &m : summary.monthly()) {
        const qreal share = largest > 0 ? qreal(m.amount) / qreal(largest) : 0.0;
        bars << QVariantMap{{QStringLiteral("height"), std::max<qreal>(0.04, share)},
                            {QStringLiteral("filled"), m.amount >= 1}};
    }
    // The total is net invested minus withdrawn.
    return {{QStringLiteral("currency"), currency},
            {QStringLiteral("month"), Money::format(summary.thisMonth(), currency)},
            {QStringLiteral("year"), Money::format(summary.thisYear(), currency)},
            {QStringLiteral("total"), Money::format(summary.netInvested() - summary.withdrawn(), currency)},
            {QStringLiteral("bars"), bars}};
}

QVariantMap recentRow(const Transaction &t)
{
    const Category &category = Categories::byId(t.categoryId);
    // Expenses are shown with a negative sign; every other type keeps its stored sign.
    const qint64 signedAmount = t.type == TransactionType::expense ? -t.amountMinor : t.amountMinor;
    // A blank or whitespace-only merchant falls back to the category label.
    const QString merchant = t.merchant.trimmed();
    return {{QStringLiteral("id"), t.id},
            {QStringLiteral("merchant"), merchant.isEmpty() ? category.label : merchant},
            {QStringLiteral("detail"), category.label + QStringLiteral(" · ")
                                           + english().toString(t.occurredAt.toLocal(), QStringLiteral("MMM d, h:mm AP"))},
            {QStringLiteral("amount"), Money::format(signedAmount, t.currency, true)},
            {QStringLiteral("tone"), TransactionTypes::jsonText(t.type)},
            {QStringLiteral("icon"), category.icon},
            {QStringLiteral("color"), CategoryChoices::colorName(category.color)}};
}

// Points `field` at `source`, running `refresh` now and whenever `source` sends `signal`.
template <typename Source, typename Refresh>
void follow(HomeModel *model, QPointer<Source> &field, Source *source, void (Source::*signal)(), Refresh refresh)
{
    // Passing the source already followed does nothing, not even a refresh.
    if (field == source)
        return;
    // This drops every connection from the old source to the model, not only the one signal made
    // below.
    if (field)
        QObject::disconnect(field, nullptr, model, nullptr);
    field = source;
    if (source)
        QObject::connect(source, signal, model, refresh);
    // The refresh runs immediately, even when the new source is null, so the model reflects the
    // change at once.
    refresh();
}

} // namespace

HomeModel::HomeModel(QObject *parent) : QObject(parent) {}

HomeModel::~HomeModel() = default;

void HomeModel::componentComplete()
{
    // Each setter refreshes straight away. The session setter therefore runs a full rebuild with
    // no store yet, which only sets the greeting and marks the page empty until setStore rebuilds
    // it.
    if (AppContext *context = AppContext::of(qmlEngine(this))) {
        setSession(context->session());
        setDismissed(context->dismissedSubscriptions());
        setGlancePrefs(context->glancePrefs());
    }
    setStore(LedgerLink::of(this));
}

void HomeModel::setStore(FinanceStore *store)
{
    LedgerLink::follow(m_store, store, this, [this] { rebuild(); });
    // Made once the ledger's clock is known, so that the watch starts on the ledger's day.
    if (!m_dayWatch) {
        // The watch is made on the first setStore call, whatever store it receives. Its time comes
        // from now(), which uses the store's clock whenever a store is set.
        m_dayWatch = new DayWatch([this] { return now(); }, this);
        connect(m_dayWatch, &DayWatch::dayChanged, this, &HomeModel::rebuild);
    }
}

void HomeModel::setSession(AccountSession *session)
{
    // A session change rebuilds the whole page, because the greeting includes the display name.
    follow(this, m_session, session, &AccountSession::changed, [this] { rebuild(); });
}

void HomeModel::setDismissed(DismissedSubscriptions *dismissed)
{
    // Dismissing a subscription rebuilds only the subscriptions card.
    follow(this, m_dismissed, dismissed, &DismissedSubscriptions::changed, [this] { rebuildSubscriptions(now()); });
}

void HomeModel::setGlancePrefs(GlancePrefs *prefs)
{
    follow(this, m_glancePrefs, prefs, &GlancePrefs::changed, [this] { rebuildTiles(now()); });
}

void HomeModel::setPeriod(const PeriodSelection &period)
{
    // Setting the same period again does nothing. Otherwise periodChanged fires before the rebuild
    // that uses the new period.
    if (period == m_period)
        return;
    m_period = period;
    Q_EMIT periodChanged();
    rebuild();
}

QDateTime HomeModel::now() const
{
    // The time is read from the store's clock, converted to local time. With no store, the app
    // clock is used instead.
    return m_store ? m_store->clock().now().toLocal() : AppClock::localNow(this);
}

void HomeModel::setTileShown(int tile, bool shown)
{
    // An out-of-range tile index is ignored.
    if (tile < 0 || tile >= int(GlanceTiles::all.size()))
        return;
    // Without the preferences (a bare engine) the choice still shows, for as long as the model lives.
    if (!m_glancePrefs)
        setGlancePrefs(new GlancePrefs(nullptr, this));
    m_glancePrefs->setShown(GlanceTile(tile), shown);
}

PeriodSelection HomeModel::tilePeriod(int tile) const
{
    // An invalid tile index falls back to this month's period.
    if (tile < 0 || tile >= int(GlanceTiles::all.size()))
        return PeriodSelection(ReportPeriod::thisMonth);
    return GlanceTileInfo::period(GlanceTile(tile), now().date());
}

void HomeModel::checkDay()
{
    // Before the first setStore there is no watch, so this does nothing.
    if (m_dayWatch)
        m_dayWatch->check();
}

void HomeModel::rebuildTiles(const QDateTime &now)
{
    QVariantList tiles;
    QVariantList choices;
    const QString currency = m_store ? m_store->baseCurrency() : QString();
    for (const GlanceTile tile : GlanceTiles::all) {
        // Without preferences, every tile is shown except yesterday.
        const bool shown = m_glancePrefs ? m_glancePrefs->isShown(tile) : tile != GlanceTile::yesterday;
        QVariantMap entry{{QStringLiteral("tile"), int(tile)},
                          {QStringLiteral("caption"), GlanceTileInfo::caption(tile)},
                          {QStringLiteral("icon"), GlanceTileInfo::icon(tile)},
                          {QStringLiteral("tone"), GlanceTileInfo::tone(tile)}};
        // choices lists every tile with its shown flag, for picking which tiles appear. tiles
        // holds only the shown ones, each with its amounts.
        QVariantMap choice = entry;
        choice.insert(QStringLiteral("shown"), shown);
        choices << choice;
        if (!shown)
            continue;
        // Without a store the summary stays default-built, so the tile shows the amount and count
        // of an empty summary.
        LedgerSummary summary;
        if (m_store)
            summary = LedgerSummary::build(currency, GlanceTileInfo::period(tile, now.date()).range(now),
                                           m_store->transactions());
        entry.insert(QStringLiteral("amount"), qreal(summary.netSpend()));
        entry.insert(QStringLiteral("currency"), currency);
        entry.insert(QStringLiteral("count"), HomeTexts::transactionCount(summary.count()));
        tiles << entry;
    }
    // Both lists are stored on every pass, but tilesChanged fires only when at least one of them
    // differs.
    const bool changed = tiles != m_tiles || choices != m_tileChoices;
    m_tiles = std::move(tiles);
    m_tileChoices = std::move(choices);
    if (changed)
        Q_EMIT tilesChanged();
}

void HomeModel::rebuildSubscriptions(const QDateTime &now)
{
    QVariantMap card;
    if (m_store) {
        const Instant at = Instant::fromDateTime(now);
        const QList<DetectedSubscription> found =
            detectSubscriptions(m_store->transactions(), at, m_dismissed ? m_dismissed->keys() : QSet<QString>());
        if (!found.isEmpty()) {
            const QString currency = m_store->baseCurrency();
            const qint64 total = monthlyTotal(found);
            QVariantList rows;
            // Only the first kSubscriptionRows become rows. dueSoon covers due today through three
            // days ahead; overdue, negative days do not count.
            for (const DetectedSubscription &s : found.mid(0, kSubscriptionRows)) {
                const qint64 days = s.daysUntil(at);
                rows << QVariantMap{{QStringLiteral("name"), s.name},
                                    {QStringLiteral("due"), HomeTexts::dueLabel(days, s.nextDate.date())},
                                    {QStringLiteral("dueSoon"), days >= 0 && days <= 3},
                                    {QStringLiteral("amount"), Money::format(s.amountMinor, s.currency)}};
            }
            QVariantList changes;
            // Price changes are looked for among all detected subscriptions, not only the shown
            // rows. Entries without a previous amount are skipped, and the scan stops at
            // kPriceChanges.
            for (const DetectedSubscription &s : found) {
                if (changes.size() >= kPriceChanges)
                    break;
                if (!s.previousAmountMinor)
                    continue;
                const bool up = s.priceUp();
                changes << QVariantMap{
                    {QStringLiteral("text"), s.name + (up ? QStringLiteral(" went up") : QStringLiteral(" went down"))
                                                 + QStringLiteral(" from ") + Money::format(*s.previousAmountMinor, s.currency)
                                                 + QStringLiteral(" to ") + Money::format(s.amountMinor, s.currency)},
                    {QStringLiteral("up"), up}};
            }
            // The yearly figure is twelve times the monthly total. When nothing is detected, the
            // card stays an empty map.
            card = {{QStringLiteral("totalText"), Money::format(total, currency) + QStringLiteral(" a month")},
                    {QStringLiteral("line"), QString::number(found.size()) + QStringLiteral(" recurring · ")
                                                 + Money::format(12 * total, currency) + QStringLiteral(" a year")},
                    {QStringLiteral("rows"), rows},
                    {QStringLiteral("changes"), changes}};
        }
    }
    replace(m_subscriptions, std::move(card), this, &HomeModel::subscriptionsChanged);
}

void HomeModel::rebuild()
{
    const QDateTime now = this->now();
    const QDate today = now.date();
    // A new day re-emits the greeting even when its text is unchanged, so the page can refresh
    // anything tied to the date.
    const bool newDay = today != m_today;
    m_today = today;

    const std::optional<Wallet> wallet = m_store ? m_store->activeWallet() : std::nullopt;
    const QString name = m_session ? m_session->displayName() : QString();
    const QVariantMap greeting{{QStringLiteral("text"), HomeTexts::greeting(now.time().hour(), name)},
                               {QStringLiteral("walletLine"), HomeTexts::walletLine(wallet ? wallet->name : QString())}};
    if (newDay || greeting != m_greeting) {
        m_greeting = greeting;
        Q_EMIT greetingChanged();
    }

    // Without a store only the greeting and empty flag update; the other cards keep their last
    // values.
    if (!m_store) {
        replace(m_empty, true, this, &HomeModel::emptyChanged);
        return;
    }
    const TransactionView transactions = m_store->transactions();
    const QString currency = m_store->baseCurrency();

    const LedgerSummary summary = LedgerSummary::build(currency, m_period.range(now), transactions);
    // The trend covers six months ending at the current time.
    const QList<MonthTotal> months = monthlyTrend(currency, now, transactions, 6);
    replace(m_hero, heroOf(summary, m_period, currency, months, wallet ? wallet->color : 0), this, &HomeModel::heroChanged);
    replace(m_trend, trendOf(months, currency), this, &HomeModel::trendChanged);

    QVariantList insights;
    for (const Insight &insight : buildInsights(currency, now, transactions).mid(0, kInsights))
        insights << QVariantMap{{QStringLiteral("icon"), insight.icon},
                                {QStringLiteral("text"), insight.text},
                                {QStringLiteral("tone"), toneName(insight.tone)}};
    replace(m_insights, std::move(insights), this, &HomeModel::insightsChanged);

    replace(m_safe,
            safeOf(computeSafeToSpend(m_store->budgetsIn(today), now, m_store->totalBudgetIn(today), transactions), currency),
            this, &HomeModel::safeToSpendChanged);

    // When the selected period is this month, its summary is reused. Otherwise a separate summary
    // over the default PeriodSelection's range feeds the budget rows.
    const LedgerSummary month = m_period == PeriodSelection(ReportPeriod::thisMonth)
                                    ? summary
                                    : LedgerSummary::build(currency, PeriodSelection().range(now), transactions);
    replace(m_budgets, budgetsOf(*m_store, month, today), this, &HomeModel::budgetsChanged);
    replace(m_investments, investmentsOf(InvestmentSummary::build(currency, now, transactions), currency), this,
            &HomeModel::investmentsChanged);

    QVariantList recent;
    // The first kRecent transactions are taken in the order the store's view returns them.
    for (qsizetype i = 0; i < std::min<qsizetype>(kRecent, transactions.size()); ++i)
        recent << recentRow(transactions.at(i));
    replace(m_recent, std::move(recent), this, &HomeModel::recentChanged);

    // Tiles and subscriptions are rebuilt last, with the same now. The empty flag is set last of
    // all.
    rebuildTiles(now);
    rebuildSubscriptions(now);
    replace(m_empty, transactions.isEmpty(), this, &HomeModel::emptyChanged);
}
