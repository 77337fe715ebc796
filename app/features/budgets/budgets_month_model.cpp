// SPDX-License-Identifier: GPL-3.0-or-later
#include "budgets_month_model.h"

#include "categories/categories.h"
#include "context/app_clock.h"
#include "context/ledger_link.h"
#include "finance/finance_store.h"

#include <QColor>
#include <QLocale>

namespace {

QString toneOf(BudgetStatus status)
{
    // Over and almostOver share the "expense" tone. none, and any status not listed, gives an
    // empty tone.
    switch (status) {
    case BudgetStatus::over:
    case BudgetStatus::almostOver:
        return QStringLiteral("expense");
    case BudgetStatus::nearLimit:
        return QStringLiteral("warning");
    case BudgetStatus::halfUsed:
        return QStringLiteral("muted");
    case BudgetStatus::none:
        break;
    }
    return {};
}

QString allocationName(BudgetMonth::Allocation allocation)
{
    // Names QML compares against. Anything but given or overTotal reads "none".
    switch (allocation) {
    case BudgetMonth::Allocation::given:
        return QStringLiteral("given");
    case BudgetMonth::Allocation::overTotal:
        return QStringLiteral("overTotal");
    case BudgetMonth::Allocation::none:
        break;
    }
    return QStringLiteral("none");
}

QVariantMap cardMap(const BudgetMonth::Card &card)
{
    // Name, icon and colour come from the category catalogue by id. hasLimit is derived from a
    // non-zero limit.
    const Category &category = Categories::byId(card.categoryId);
    return {
        {QStringLiteral("categoryId"), card.categoryId},
        {QStringLiteral("name"), category.label},
        {QStringLiteral("icon"), category.icon},
        {QStringLiteral("color"), QColor::fromRgb(category.color)},
        {QStringLiteral("monthOnly"), card.monthOnly},
        {QStringLiteral("hasLimit"), card.limitMinor != 0},
        {QStringLiteral("fraction"), card.fraction},
        {QStringLiteral("status"), BudgetStatusRules::label(card.status)},
        {QStringLiteral("tone"), toneOf(card.status)},
        {QStringLiteral("line"), card.line},
    };
}

} // namespace

BudgetsMonthModel::BudgetsMonthModel(QObject *parent) : QObject(parent) {}

void BudgetsMonthModel::componentComplete()
{
    // Runs after QML has set the properties; the store comes from the context this object lives
    // in.
    setStore(LedgerLink::of(this));
}

void BudgetsMonthModel::setStore(FinanceStore *store)
{
    // Hands LedgerLink both the stored pointer and the new store, with rebuild as the callback.
    LedgerLink::follow(m_store, store, this, [this] { rebuild(); });
}

QDate BudgetsMonthModel::today() const
{
    // Uses the store's clock when there is a store, so "today" follows it.
    return AppClock::localNow(this, m_store ? &m_store->clock() : nullptr).date();
}

void BudgetsMonthModel::setMonth(const QDate &month)
{
    // Invalid dates are ignored. Any day is cut to its first, and the same month returns without a
    // rebuild: setMonth(20 Mar) while showing 1 Mar does nothing.
    if (!month.isValid())
        return;
    const QDate first(month.year(), month.month(), 1);
    if (first == m_month)
        return;
    m_month = first;
    rebuild();
}

QString BudgetsMonthModel::monthTitle() const
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(m_month, QStringLiteral("MMMM yyyy"));
}

int BudgetsMonthModel::columnsFor(qreal width)
{
    // Example: width 1000 gives 2, and 1300 gives 3.
    if (width >= 1300)
        return 3;
    return width >= 900 ? 2 : 1;
}

void BudgetsMonthModel::previousMonth()
{
    // Stepping from a first of the month always lands on a first; 1 Jan goes to 1 Dec of the year
    // before.
    setMonth(m_month.addMonths(-1));
}

void BudgetsMonthModel::nextMonth()
{
    setMonth(m_month.addMonths(1));
}

void BudgetsMonthModel::backToThisMonth()
{
    // setMonth cuts today to its month's first day.
    setMonth(today());
}

void BudgetsMonthModel::rebuild()
{
    // Nothing is built until a store is set. The first build falls back to the current month when
    // none was chosen.
    if (!m_store)
        return;
    if (!m_month.isValid()) {
        const QDate now = today();
        m_month = QDate(now.year(), now.month(), 1);
    }
    // The total map is filled even when hasTotal is false, from the default zero card.
    m_view = BudgetMonth::build(*m_store, m_month, today());
    const BudgetMonth::Card &t = m_view.total;
    m_total = {
        {QStringLiteral("limitMinor"), t.limitMinor},
        {QStringLiteral("spentMinor"), t.spentMinor},
        {QStringLiteral("limitText"), m_view.totalLimitText},
        {QStringLiteral("fraction"), t.fraction},
        {QStringLiteral("monthOnly"), t.monthOnly},
        {QStringLiteral("status"), BudgetStatusRules::label(t.status)},
        {QStringLiteral("tone"), toneOf(t.status)},
        {QStringLiteral("over"), m_view.totalOver},
        {QStringLiteral("leftLine"), m_view.totalLeftLine},
        {QStringLiteral("allocation"), allocationName(m_view.allocation)},
        {QStringLiteral("allocationLine"), m_view.allocationLine},
    };
    m_soFar = {
        {QStringLiteral("spentMinor"), m_view.soFarSpentMinor},
        {QStringLiteral("ofLine"), m_view.soFarOfLine},
        {QStringLiteral("fraction"), m_view.soFarFraction},
    };
    m_cards.clear();
    m_cards.reserve(m_view.cards.size());
    for (const BudgetMonth::Card &card : m_view.cards)
        m_cards.append(cardMap(card));
    // All four signals fire on every rebuild. monthChanged is among them because isCurrentMonth
    // can change with today even when the month does not.
    Q_EMIT monthChanged();
    Q_EMIT totalChanged();
    Q_EMIT soFarChanged();
    Q_EMIT cardsChanged();
}
