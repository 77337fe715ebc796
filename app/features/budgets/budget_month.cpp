// SPDX-License-Identifier: GPL-3.0-or-later
#include "budget_month.h"

#include "analytics/ledger_summary.h"
#include "analytics/period_range.h"
#include "categories/categories.h"
#include "finance/finance_store.h"
#include "money/money.h"

#include <QHash>
#include <QLocale>

#include <cstdlib>

namespace {

QString fullMonth(const QDate &month)
{
    // A fixed US English locale, so the month name does not follow the device language.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(month, QStringLiteral("MMMM"));
}

QString cardLine(qint64 spent, qint64 limit, const QString &currency)
{
    const auto money = [&](qint64 minor) { return Money::format(minor, currency); };
    // A zero limit means no budget in force. Otherwise llabs gives the gap either way: spent 1,200
    // of 1,000 reads "… · 200 over", and spent 800 reads "200 left".
    if (limit == 0) {
        return spent == 0 ? QStringLiteral("No limit set · tap to add one")
                          : money(spent) + QStringLiteral(" spent · no limit set");
    }
    return money(spent) + QStringLiteral(" of ") + money(limit) + QStringLiteral(" · ") + money(std::llabs(limit - spent))
           + (limit < spent ? QStringLiteral(" over") : QStringLiteral(" left"));
}

} // namespace

BudgetMonth BudgetMonth::build(const FinanceStore &store, QDate month, QDate today)
{
    BudgetMonth m;
    m.month = QDate(month.year(), month.month(), 1);
    // Only year and month are compared, so any day of the shown month in `today` marks it current.
    m.isCurrentMonth = month.year() == today.year() && month.month() == today.month();
    m.currency = store.baseCurrency();
    const auto money = [&](qint64 minor) { return Money::format(minor, m.currency); };

    // All spending in the base currency over the month's range; byCategory gives the per-category
    // amounts read by the budget and card loops.
    const LedgerSummary summary = LedgerSummary::build(
        m.currency, PeriodRange::monthRange(m.month.year(), m.month.month()), store.transactions());
    QHash<QString, qint64> spentBy;
    for (const CategoryAmount &c : summary.byCategory())
        spentBy.insert(c.categoryId, c.amount);

    // byCategory keeps pointers into this local list, so they are valid only until build returns.
    const QList<Budget> inForce = store.budgetsIn(m.month);
    QHash<QString, const Budget *> byCategory;
    for (const Budget &b : inForce) {
        byCategory.insert(b.categoryId, &b);
        // allocatedMinor sums the limits in force. soFarSpentMinor adds only the spending of
        // categories that have a budget.
        m.allocatedMinor += b.monthlyLimitMinor;
        m.soFarSpentMinor += spentBy.value(b.categoryId);
    }

    if (const auto total = store.totalBudgetIn(m.month)) {
        m.hasTotal = true;
        const qint64 limit = total->monthlyLimitMinor;
        // The total card measures net spending of the whole month, not just budgeted categories. A
        // zero limit gives fraction 0 instead of a division by zero.
        const qint64 spent = summary.netSpend();
        m.total = Card{QString(Budget::kTotal), limit, spent, total->month.has_value(),
                       BudgetStatusRules::of(spent, limit, false), limit ? double(spent) / double(limit) : 0.0, {}};
        m.totalLimitText = QStringLiteral("of ") + money(limit);
        m.totalOver = limit < spent;
        // Past or future months say "left in March" instead of "left this month".
        m.totalLeftLine = m.totalOver ? money(spent - limit) + QStringLiteral(" over the total")
                                      : money(limit - spent)
                                            + (m.isCurrentMonth ? QStringLiteral(" left this month")
                                                                : QStringLiteral(" left in ") + fullMonth(m.month));
        // With a total of 20,000, categories adding up to 25,000 give overTotal, and 12,000 gives
        // given with 8,000 not allocated. Zero allocated leaves allocation at none, as it also
        // stays when there is no total.
        if (limit < m.allocatedMinor) {
            m.allocation = Allocation::overTotal;
            m.allocationLine = QStringLiteral("Category budgets add up to ") + money(m.allocatedMinor)
                               + QStringLiteral(", more than the total. Lower some of them.");
        } else if (m.allocatedMinor != 0) {
            m.allocation = Allocation::given;
            m.allocationLine = money(m.allocatedMinor) + QStringLiteral(" given to categories · ")
                               + money(limit - m.allocatedMinor) + QStringLiteral(" not allocated");
        } else {
            m.allocationLine = QStringLiteral("No category budgets yet. They are optional.");
        }
    }

    // The "so far" block stands in for the total card: only with budgets in force and no total.
    m.showSoFar = !inForce.isEmpty() && !m.hasTotal;
    m.soFarOfLine = QStringLiteral("of ") + Money::compact(m.allocatedMinor, m.currency);
    // Fraction 0 when nothing is allocated, to avoid dividing by zero.
    m.soFarFraction = m.allocatedMinor ? double(m.soFarSpentMinor) / double(m.allocatedMinor) : 0.0;

    for (const Category &category : Categories::spending()) {
        // Investment categories get no card.
        if (category.isInvestment)
            continue;
        Card card;
        card.categoryId = category.id;
        // A category with no spending reads 0 from the hash. Without a budget the card keeps limit
        // 0, fraction 0 and status none.
        card.spentMinor = spentBy.value(category.id);
        if (const Budget *b = byCategory.value(category.id)) {
            card.limitMinor = b->monthlyLimitMinor;
            card.monthOnly = b->month.has_value();
            card.fraction = double(card.spentMinor) / double(card.limitMinor);
            card.status = BudgetStatusRules::of(card.spentMinor, card.limitMinor, true);
        }
        card.line = cardLine(card.spentMinor, card.limitMinor, m.currency);
        m.cards.append(card);
    }
    return m;
}
