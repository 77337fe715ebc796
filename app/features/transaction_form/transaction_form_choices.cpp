// SPDX-License-Identifier: GPL-3.0-or-later
// The form's choices besides the typed fields: frequent payees, the category and the date.
#include "transaction_form_model.h"

#include "categories/categories.h"
#include "category_choices/category_choices.h"
#include "form_date.h"
#include "money/money.h"

// Builds one chip map per frequent payee, in the same order as m_frequent, so a chip's position is
// the index chooseFrequent receives. The category fields come from CategoryChoices::entry for the
// payee's category, and the merchant name is trimmed for display.
QVariantList TransactionFormModel::frequent() const
{
    QVariantList list;
    for (const Transaction &t : m_frequent) {
        QVariantMap entry = CategoryChoices::entry(Categories::byId(t.categoryId));
        entry.insert(QStringLiteral("merchant"), t.merchant.trimmed());
        list.append(entry);
    }
    return list;
}

// An out-of-range index is ignored, for example a chip still on screen after refreshFrequent
// emptied the list. Choosing a payee counts as the user's own category pick, so suggestCategory
// leaves the category alone afterwards and setType keeps it even when it does not fit the new
// type.
void TransactionFormModel::chooseFrequent(int index)
{
    if (index < 0 || index >= m_frequent.size())
        return;
    const Transaction &payee = m_frequent.at(index);
    m_merchant = payee.merchant.trimmed();
    m_categoryId = payee.categoryId;
    m_categoryPicked = true;
    m_categorySuggested = false;
    Q_EMIT merchantChanged();
    Q_EMIT categoryChanged();
    // The payee's last amount fills only an empty field and never overwrites a typed figure. For
    // example, an amount of "  " trims to empty, so amountMinor is formatted in the form's
    // currency and goes through setAmount, which reads it and emits amountChanged.
    if (m_amount.trimmed().isEmpty())
        setAmount(Money::formatPlain(payee.amountMinor, m_currency));
}

// The id is stored as given, without a catalogue check. Marking it picked stops merchant
// suggestions from replacing it and keeps it through type changes.
void TransactionFormModel::pickCategory(const QString &id)
{
    m_categoryId = id;
    m_categoryPicked = true;
    m_categorySuggested = false;
    Q_EMIT categoryChanged();
}

QVariantMap TransactionFormModel::category() const
{
    return CategoryChoices::entry(Categories::byId(m_categoryId));
}

QVariantList TransactionFormModel::categoryOptions() const
{
    return CategoryChoices::options(m_categoryId);
}

QString TransactionFormModel::investmentHint() const
{
    // The hint is empty for every category except investments. Income gets the withdrawal text,
    // and both expense and refund get the invested text.
    if (m_categoryId != Categories::investmentsId)
        return {};
    return m_type == TransactionType::income
               ? QStringLiteral("Money coming back from savings (a matured FD, a redeemed fund). Shown as taken out "
                                "under Investments.")
               : QStringLiteral("Counted as invested, not spent: it stays out of your spending and budgets, and adds "
                                "to your Investments total.");
}

QString TransactionFormModel::dateLabel() const
{
    return FormDate::label(m_date.date());
}

bool TransactionFormModel::onToday() const
{
    return m_date.date() == today();
}

bool TransactionFormModel::onYesterday() const
{
    return m_date.date() == today().addDays(-1);
}

QDate TransactionFormModel::firstPickable() const
{
    return FormDate::firstPickable(today());
}

// Today is the last pickable day, so the picker never offers a future date.
QDate TransactionFormModel::lastPickable() const
{
    return today();
}

void TransactionFormModel::setToday()
{
    m_date = FormDate::onDay(m_date, today());
    Q_EMIT dateChanged();
}

void TransactionFormModel::setYesterday()
{
    m_date = FormDate::onDay(m_date, today().addDays(-1));
    Q_EMIT dateChanged();
}

void TransactionFormModel::setDay(const QDate &picked)
{
    // An invalid day, or one outside firstPickable..lastPickable, is dropped without emitting. The
    // stored date therefore always stays within the range the picker shows.
    if (!picked.isValid() || picked < firstPickable() || picked > lastPickable())
        return;
    m_date = FormDate::onDay(m_date, picked);
    Q_EMIT dateChanged();
}
