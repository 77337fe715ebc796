// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/bucket_total.h"

#include "analytics/bucket_total_sum.h"
#include "categories/categories.h"

#include <algorithm>

namespace {

QList<QString> investmentIds()
{
    QList<QString> ids;
    for (const Category &c : Categories::all()) {
        if (c.isInvestment)
            ids.append(c.id);
    }
    return ids;
}

} // namespace

BucketTotal::BucketTotal(const QDateTime &start, const QDateTime &end) : m_start(start), m_end(end) {}

bool BucketTotal::isInvestmentCategory(const QString &categoryId)
{
    // Same answer as Categories::byId(id).isInvestment (an unknown id falls back to "other",
    // which has no flags), without a scan of the whole catalogue for every transaction.
    static const QList<QString> ids = investmentIds();
    return std::find(ids.cbegin(), ids.cend(), categoryId) != ids.cend();
}

void BucketTotal::add(const Transaction &t)
{
    ++m_count;
    const qint64 amount = t.amountMinor;
    if (t.type != TransactionType::income && isInvestmentCategory(t.categoryId)) {
        if (t.type == TransactionType::expense)
            m_invested = saturatingSum(m_invested, amount);
        else
            m_invested = saturatingDifference(m_invested, amount);
        return;
    }
    switch (t.type) {
    case TransactionType::expense:
        m_spent = saturatingSum(m_spent, amount);
        _addToCategory(t.categoryId, amount, false);
        break;
    case TransactionType::income:
        m_income = saturatingSum(m_income, amount);
        break;
    case TransactionType::refund:
        m_refunds = saturatingSum(m_refunds, amount);
        _addToCategory(t.categoryId, amount, true);
        break;
    }
}

qsizetype BucketTotal::_indexOf(const QString &categoryId) const
{
    if (!m_categoryIndex.isEmpty())
        return m_categoryIndex.value(categoryId, -1);
    // A loaded ledger shares one buffer per id, so the match is nearly always found by its
    // buffer; only when it is not are the texts compared.
    const auto sameBuffer = [&categoryId](const CategoryAmount &e) {
        return e.categoryId.constData() == categoryId.constData() && e.categoryId.size() == categoryId.size();
    };
    auto found = std::find_if(m_byCategory.cbegin(), m_byCategory.cend(), sameBuffer);
    if (found == m_byCategory.cend()) {
        found = std::find_if(m_byCategory.cbegin(), m_byCategory.cend(),
                             [&categoryId](const CategoryAmount &e) { return e.categoryId == categoryId; });
    }
    return found != m_byCategory.cend() ? found - m_byCategory.cbegin() : -1;
}

void BucketTotal::_addToCategory(const QString &categoryId, qint64 amount, bool subtract)
{
    // The catalogue has a few dozen ids, and a scan of those beats hashing every id; ids
    // from foreign data could be many, so past that size the entries are indexed.
    constexpr qsizetype kScanLimit = 32;
    qsizetype at = _indexOf(categoryId);
    if (at < 0) {
        at = m_byCategory.size();
        m_byCategory.append({categoryId, 0});
        m_categoryCounts.append(0);
        if (!m_categoryIndex.isEmpty() || m_byCategory.size() > kScanLimit) {
            for (qsizetype i = m_categoryIndex.size(); i < m_byCategory.size(); ++i)
                m_categoryIndex.insert(m_byCategory[i].categoryId, i);
        }
    }
    qint64 &entry = m_byCategory[at].amount;
    entry = subtract ? saturatingDifference(entry, amount) : saturatingSum(entry, amount);
    ++m_categoryCounts[at];
}

qint64 BucketTotal::countIn(const QString &categoryId) const
{
    const qsizetype at = _indexOf(categoryId);
    return at >= 0 ? m_categoryCounts.at(at) : 0;
}

qint64 BucketTotal::netSpend() const
{
    return saturatingDifference(m_spent, m_refunds);
}

QList<CategoryAmount> BucketTotal::positiveCategories() const
{
    QList<CategoryAmount> out;
    for (const CategoryAmount &entry : m_byCategory) {
        if (entry.amount > 0)
            out.append(entry);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const CategoryAmount &a, const CategoryAmount &b) { return a.amount > b.amount; });
    return out;
}
