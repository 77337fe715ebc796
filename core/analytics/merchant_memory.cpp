// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/merchant_memory.h"

#include "analytics/merchant_key.h"

#include <algorithm>
#include <vector>

void MerchantMemory::Learned::add(const Transaction &transaction)
{
    // Expenses and refunds both go to the spending list; only income is kept apart. A category
    // seen for the first time is appended with count 0, so the increment below gives it 1.
    QList<Use> &side = transaction.type == TransactionType::income ? m_income : m_spend;
    auto it = std::find_if(side.begin(), side.end(),
                           [&](const Use &use) { return use.categoryId == transaction.categoryId; });
    if (it == side.end()) {
        side.append(Use{transaction.categoryId, 0, transaction.occurredAt});
        // After append the old iterator may no longer be valid, so it is pointed again at the new
        // last element.
        it = side.end() - 1;
    }
    ++it->count;
    it->lastUsed = transaction.occurredAt;

    // The first transaction always names the merchant, even one dated before 1970;
    // otherwise an empty name would be offered and replace what the user typed.
    if (!m_latest || transaction.occurredAt >= *m_latest) {
        // The >= lets a later-added transaction at the same moment take the name; because from()
        // adds oldest first, the name ends as the latest one's.
        m_latest = transaction.occurredAt;
        m_displayName = transaction.merchant.trimmed();
    }
}

// Sums the per-category counts of one side, so it equals the number of transactions added to that
// side.
int MerchantMemory::Learned::count(bool income) const
{
    int total = 0;
    for (const Use &use : income ? m_income : m_spend)
        total += use.count;
    return total;
}

std::optional<QString> MerchantMemory::Learned::bestCategory(bool income) const
{
    const QList<Use> &side = income ? m_income : m_spend;
    if (side.isEmpty())
        return std::nullopt;
    // Strict comparisons keep the earlier entry on a full tie. Example: food 3 uses, last in
    // March, and travel 3 uses, last in April; travel wins.
    const Use *best = &side.first();
    for (const Use &use : side) {
        if (use.count > best->count || (use.count == best->count && use.lastUsed > best->lastUsed))
            best = &use;
    }
    return best->categoryId;
}

MerchantMemory MerchantMemory::from(const TransactionView &transactions)
{
    // Deleted records and merchants that are blank after trimming teach nothing and are dropped
    // before sorting.
    std::vector<const Transaction *> learnable;
    learnable.reserve(size_t(transactions.size()));
    for (const Transaction &t : transactions) {
        if (!t.deleted && !t.merchant.trimmed().isEmpty())
            learnable.push_back(&t);
    }
    // Stable, so records at the same moment keep their view order; oldest first makes each
    // lastUsed and display name end at the newest record.
    std::stable_sort(learnable.begin(), learnable.end(),
                     [](const Transaction *a, const Transaction *b) { return a->occurredAt < b->occurredAt; });

    MerchantMemory memory;
    for (const Transaction *t : learnable) {
        const QString key = merchantKey(t->merchant);
        // A text with no letters or digits gives an empty key and is not learned.
        if (!key.isEmpty())
            memory.m_merchants[key].add(*t);
    }
    return memory;
}

std::optional<MerchantMemory::Suggestion> MerchantMemory::suggest(const QString &merchant, TransactionType type) const
{
    // An unknown key, including an empty one, finds nothing and gives no suggestion.
    const Learned *known = learned(merchantKey(merchant));
    if (!known)
        return std::nullopt;
    const bool income = type == TransactionType::income;
    const std::optional<QString> category = known->bestCategory(income);
    if (!category)
        return std::nullopt;
    return Suggestion{*category, known->displayName(), known->count(income)};
}

const MerchantMemory::Learned *MerchantMemory::learned(const QString &key) const
{
    const auto it = m_merchants.constFind(key);
    // The pointer refers into this object's hash and must not outlive it.
    return it == m_merchants.cend() ? nullptr : &*it;
}
