// SPDX-License-Identifier: GPL-3.0-or-later
#include "budget_dialog_form.h"

#include "categories/categories.h"
#include "finance/finance_store.h"
#include "money/currencies.h"
#include "money/money.h"

#include <QLocale>

namespace {

QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// The budget of `key` in force in the month of `date`. The store answers for the total and
// for categories through different calls.
std::optional<Budget> inForce(const FinanceStore &store, const QString &key, const QDate &date)
{
    return key == Budget::kTotal ? store.totalBudgetIn(date) : store.budgetForIn(key, date);
}

} // namespace

BudgetDialogForm::BudgetDialogForm(QObject *parent) : AmountForm(parent) {}

void BudgetDialogForm::start(const QString &key, const QDate &month)
{
    m_key = key;
    // Any day selects its month: 17 March becomes 1 March, and both the prefill below and save()
    // look budgets up by this first day.
    m_month = QDate(month.year(), month.month(), 1);
    m_monthOnly = false;
    // Clears the amount first, so a key with no budget in force, or a dialog with no store, opens
    // empty and set to every month.
    resetAmount();
    if (m_store) {
        if (const auto budget = inForce(*m_store, key, m_month)) {
            // Prefills the limit in force, and ticks month-only when that limit is this month's
            // own budget (it carries a month) rather than the every-month one.
            resetAmount(Money::formatPlain(budget->monthlyLimitMinor, currency()));
            m_monthOnly = budget->month.has_value();
        }
    }
    // scopeChanged follows the announcement so fieldLabel and fieldHelp pick up the monthOnly
    // value just set.
    announceStart();
    Q_EMIT scopeChanged();
}

bool BudgetDialogForm::isTotal() const
{
    return m_key == Budget::kTotal;
}

QString BudgetDialogForm::currency() const
{
    // Without a store or wallet it falls back to INR, so formatting and parsing still have a
    // currency.
    return m_store && m_store->hasWallet() ? m_store->baseCurrency() : QStringLiteral("INR");
}

QString BudgetDialogForm::fullMonth() const
{
    return english().toString(m_month, QStringLiteral("MMMM"));
}

QString BudgetDialogForm::title() const
{
    if (isTotal())
        return QStringLiteral("Total monthly budget");
    return Categories::byId(m_key).label + QStringLiteral(" budget");
}

QString BudgetDialogForm::monthOnlyLabel() const
{
    return QStringLiteral("Only ") + english().toString(m_month, QStringLiteral("MMM yyyy"));
}

void BudgetDialogForm::setMonthOnly(bool monthOnly)
{
    // Returns early on no change, so scopeChanged fires only when the scope really flips.
    if (m_monthOnly == monthOnly)
        return;
    m_monthOnly = monthOnly;
    Q_EMIT scopeChanged();
}

QString BudgetDialogForm::fieldLabel() const
{
    return m_monthOnly ? QStringLiteral("Limit for ") + fullMonth() : QStringLiteral("Monthly limit");
}

QString BudgetDialogForm::fieldHelp() const
{
    if (m_monthOnly) {
        return QStringLiteral("Used in ") + fullMonth()
               + QStringLiteral(" instead of the every-month budget. Leave empty to go back to the every-month budget.");
    }
    if (!isTotal())
        return QStringLiteral("Leave empty to remove");
    // The total's help names what category budgets already take this month. A missing store counts
    // as 0 and gives the "optional" text instead.
    const qint64 allocated = m_store ? m_store->allocatedIn(m_month) : 0;
    if (allocated < 1) {
        return QStringLiteral("Category budgets are optional. If you add them later they can never add up to more "
                              "than this. Leave empty to remove.");
    }
    return QStringLiteral("At least ") + Money::format(allocated, currency())
           + QStringLiteral(", which your category budgets already add up to. Leave empty to remove.");
}

bool BudgetDialogForm::save()
{
    // Refuses without a store, a wallet or a key (start not called). It returns false with no
    // error set, so the dialog stays open without a message.
    if (!m_store || !m_store->hasWallet() || m_key.isEmpty())
        return false;
    const QString text = amountText().trimmed();
    qint64 amount = 0;
    // Empty text leaves the amount at 0, and the store's budget rules are not asked. That zero
    // limit is what gets written below.
    if (!text.isEmpty()) {
        const auto parsed = Money::parseMinor(text, currency());
        if (!parsed) {
            setError(QStringLiteral("Enter a positive amount"));
            return false;
        }
        amount = *parsed;
        if (const auto problem = m_store->budgetProblem(m_key, amount, m_month)) {
            setError(*problem);
            return false;
        }
    }
    // Clears an earlier refusal before writing.
    setError({});
    // Read before any write: afterwards the budget in force would be the one just saved, and this
    // tells whether a month-only budget was in place.
    const std::optional<Budget> before = inForce(*m_store, m_key, m_month);
    Budget budget;
    budget.walletId = m_store->activeWalletId();
    budget.categoryId = m_key;
    budget.monthlyLimitMinor = amount;
    budget.currency = currency();
    if (m_monthOnly) {
        // A month-only save stamps the month key and leaves the every-month budget as it was.
        budget.month = Budget::monthKey(m_month);
        m_store->setBudget(budget);
        return true;
    }
    m_store->setBudget(budget);
    // If a month-only budget was in force, it is written again with limit 0 so the new every-month
    // limit governs this month. Example: March has ₹5,000 for March only, and the user saves
    // ₹4,000 every month. The ₹4,000 budget is written, then the March one is rewritten at 0.
    if (before && before->month) {
        Budget drop = *before;
        drop.monthlyLimitMinor = 0;
        m_store->setBudget(drop);
    }
    return true;
}
