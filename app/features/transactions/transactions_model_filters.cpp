// SPDX-License-Identifier: GPL-3.0-or-later
// The filter state of the transactions list and the texts that describe it.
#include "transactions_model.h"

#include "transaction_texts.h"

#include "categories/categories.h"
#include "category_choices/category_choices.h"


// --- filter state ---

void TransactionsModel::setQuery(const QString &query)
{
    // An identical query returns before anything is compared or emitted, so setting the same text
    // again is free.
    if (m_filter.query == query)
        return;
    // Refiltering depends only on whether the trimmed, lower-cased query differs from
    // m_filter.searchText(); the raw text is stored either way.
    const bool searchChanged = m_filter.searchText() != query.trimmed().toLower();
    m_filter.query = query;
    if (searchChanged)
        filterWasChanged();
    else
        Q_EMIT filterChanged(); // only blanks around the same search: the list stays
}

int TransactionsModel::type() const
{
    // -1 means no type filter, the same value setType turns back into none.
    return m_filter.type ? int(*m_filter.type) : -1;
}

void TransactionsModel::setType(int type)
{
    std::optional<TransactionType> next;
    // Only ints from expense through refund become a type filter; -1 or any other out-of-range
    // value clears it.
    if (type >= int(TransactionType::expense) && type <= int(TransactionType::refund))
        next = TransactionType(type);
    if (next == m_filter.type)
        return;
    m_filter.type = next;
    filterWasChanged();
}

QStringList TransactionsModel::categoryIds() const
{
    // QSet has no order, so the ids are sorted for a stable list: a set holding "b" and "a" reads
    // back as ["a", "b"].
    QStringList ids(m_filter.categoryIds.cbegin(), m_filter.categoryIds.cend());
    ids.sort();
    return ids;
}

void TransactionsModel::setCategoryIds(const QStringList &ids)
{
    QSet<QString> next(ids.cbegin(), ids.cend());
    // Empty ids are dropped so they never count as a chosen category, and duplicates in the list
    // collapse in the set.
    next.remove(QString());
    // The same ids in any order compare equal, so no refilter runs.
    if (next == m_filter.categoryIds)
        return;
    m_filter.categoryIds = std::move(next);
    filterWasChanged();
}

void TransactionsModel::setPeriod(const PeriodSelection &period)
{
    if (period == m_filter.period)
        return;
    m_filter.period = period;
    filterWasChanged();
}

void TransactionsModel::toggleCategory(const QString &id)
{
    if (id.isEmpty())
        return;
    // remove returns false when the id was absent, so one call flips membership; toggling the same
    // id twice leaves the set as it started.
    if (!m_filter.categoryIds.remove(id))
        m_filter.categoryIds.insert(id);
    filterWasChanged();
}

void TransactionsModel::clearCategories()
{
    setCategoryIds({});
}

void TransactionsModel::resetPeriod()
{
    setPeriod(PeriodSelection(ReportPeriod::allTime));
}

void TransactionsModel::clearFilters()
{
    // The query is checked apart from isFiltered(), so leftover query text still gets cleared.
    if (!m_filter.isFiltered() && m_filter.query.isEmpty())
        return;
    m_filter = TransactionFilter{};
    filterWasChanged();
}

void TransactionsModel::filterWasChanged()
{
    // The list is refiltered before the signal, so anything reading the list or the filter texts
    // on filterChanged sees the new result.
    applyFilter();
    Q_EMIT filterChanged();
}

QString TransactionsModel::categoryChipIcon() const
{
    // With exactly one category chosen, the chip takes that category's icon and colour; with none
    // or several it falls back to the generic "category" icon and no colour.
    if (m_filter.categoryIds.size() == 1)
        return Categories::byId(*m_filter.categoryIds.cbegin()).icon;
    return QStringLiteral("category");
}

QString TransactionsModel::categoryChipColor() const
{
    if (m_filter.categoryIds.size() == 1)
        return CategoryChoices::colorName(Categories::byId(*m_filter.categoryIds.cbegin()).color);
    return {};
}

QVariantList TransactionsModel::categoryOptions() const
{
    QVariantList options;
    for (const Category &c : Categories::forPicking()) {
        QVariantMap option = CategoryChoices::entry(c);
        // Each picker entry gets a "checked" flag from the current set of chosen ids.
        option.insert(QStringLiteral("checked"), m_filter.categoryIds.contains(c.id));
        options.append(option);
    }
    return options;
}

QString TransactionsModel::emptyMessage() const
{
    return m_walletHasTransactions ? QStringLiteral("Nothing matches these filters.")
                                   : QStringLiteral("No transactions yet. Use the + button to add one.");
}

bool TransactionsModel::showClearFilters() const
{
    // The clear button shows only when the filtered list is empty, the wallet has transactions,
    // and a filter is active.
    return m_visible.isEmpty() && m_walletHasTransactions && m_filter.isFiltered();
}
