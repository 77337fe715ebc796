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
    if (t.type == TransactionType::income) {
        m_income = saturatingSum(m_income, amount);
        return;
    }
    // Entries are made only for spending categories, so an id with one is not invested money.
    qsizetype at = _indexOf(t.categoryId);
    if (at < 0) {
        if (isInvestmentCategory(t.categoryId)) {
            m_invested = t.type == TransactionType::expense ? saturatingSum(m_invested, amount)
                                                             : saturatingDifference(m_invested, amount);
            return;
        }
        at = _addCategory(t.categoryId);
    }
    qint64 &entry = m_byCategory[at].amount;
    if (t.type == TransactionType::expense) {
        m_spent = saturatingSum(m_spent, amount);
        entry = saturatingSum(entry, amount);
    } else {
        m_refunds = saturatingSum(m_refunds, amount);
        entry = saturatingDifference(entry, amount);
    }
    ++m_categoryCounts[at];
}

qsizetype BucketTotal::_indexOf(const QString &categoryId) const
{
    if (!m_categoryIndex.isEmpty())
        return m_categoryIndex.value(categoryId, -1);
    // A loaded ledger shares one buffer per id, so the entry is nearly always found by its
    // buffer. All are looked at, without an early way out: which one matches is a guess
    // the processor gets wrong most of the time, and a wrong guess costs more.
    const QChar *text = categoryId.constData();
    qsizetype at = -1;
    for (qsizetype i = 0; i < m_categoryTexts.size(); ++i)
        at = m_categoryTexts[i] == text ? i : at;
    if (at >= 0 && m_byCategory[at].categoryId.size() == categoryId.size())
        return at;
    const auto found = std::find_if(m_byCategory.cbegin(), m_byCategory.cend(),
                                    [&categoryId](const CategoryAmount &e) { return e.categoryId == categoryId; });
    return found != m_byCategory.cend() ? found - m_byCategory.cbegin() : -1;
}

qsizetype BucketTotal::_addCategory(const QString &categoryId)
{
    // The catalogue has a few dozen ids, and a scan of those beats hashing every id; ids
    // from foreign data could be many, so past that size the entries are indexed.
    constexpr qsizetype kScanLimit = 32;
    m_byCategory.append({categoryId, 0});
    m_categoryCounts.append(0);
    m_categoryTexts.append(m_byCategory.last().categoryId.constData()); // the entry keeps the buffer
    if (!m_categoryIndex.isEmpty() || m_byCategory.size() > kScanLimit) {
        for (qsizetype i = m_categoryIndex.size(); i < m_byCategory.size(); ++i)
            m_categoryIndex.insert(m_byCategory[i].categoryId, i);
    }
    return m_byCategory.size() - 1;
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
