// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/transaction_order.h"

#include <algorithm>

void TransactionOrder::rebuild(const Records &records, const QString &activeWalletId)
{
    m_activeWalletId = activeWalletId;
    m_all.clear();
    m_all.reserve(records.size());
    // Records are mostly held oldest first: taken from the back they are nearly in order.
    for (qint32 i = qint32(records.size()) - 1; i >= 0; --i) {
        // Deleted records are kept out of both orders.
        if (!records.at(i).deleted)
            m_all.append(i);
    }
    // Newer occurredAt comes first; at equal times the lower list position wins, so records at
    // positions 4 and 9 keep that order.
    const auto newerFirst = [&](qint32 a, qint32 b) {
        const Instant &ta = records.at(a).occurredAt;
        const Instant &tb = records.at(b).occurredAt;
        return ta > tb || (ta == tb && records.positionAt(a) < records.positionAt(b));
    };
    // Checking first skips the sort entirely when the backward scan already produced the order.
    if (!std::is_sorted(m_all.cbegin(), m_all.cend(), newerFirst))
        std::sort(m_all.begin(), m_all.end(), newerFirst);
    m_active.clear();
    // m_active is filtered from m_all, so it inherits the same order without a second sort.
    for (qint32 i : std::as_const(m_all)) {
        if (records.at(i).walletId == activeWalletId)
            m_active.append(i);
    }
}

void TransactionOrder::insert(QList<qint32> &order, const Records &records, qint32 index) const
{
    // After every record at least as new, and among equal times by list position,
    // which is where a full sort would put it.
    const Transaction &t = records.at(index);
    const qint64 position = records.positionAt(index);
    // partition_point is a binary search, which is valid only because `order` is already sorted by
    // the same rule as in rebuild().
    const auto pos = std::partition_point(order.cbegin(), order.cend(), [&](qint32 other) {
        const Transaction &o = records.at(other);
        return o.occurredAt > t.occurredAt || (o.occurredAt == t.occurredAt && records.positionAt(other) < position);
    });
    order.insert(pos - order.cbegin(), index);
}

void TransactionOrder::erase(QList<qint32> &order, qint32 index)
{
    // This is a linear search, because the order is by time rather than by index.
    const qsizetype at = order.indexOf(index);
    if (at >= 0)
        order.removeAt(at);
}

void TransactionOrder::appended(const Records &records, qint32 index)
{
    const Transaction &t = records.at(index);
    if (t.deleted)
        return;
    insert(m_all, records, index);
    if (t.walletId == m_activeWalletId)
        insert(m_active, records, index);
}

void TransactionOrder::replaced(const Records &records, qint32 index, const Transaction &previous)
{
    // The previous record is taken out only if it was in the lists; the wallet is checked against
    // previous.walletId, since the replacement may belong to another wallet.
    if (!previous.deleted) {
        erase(m_all, index);
        if (previous.walletId == m_activeWalletId)
            erase(m_active, index);
    }
    // Re-inserting uses the new record's time, wallet and deleted flag.
    appended(records, index);
}
