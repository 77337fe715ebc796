// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/transaction_order.h"

#include <algorithm>

void TransactionOrder::rebuild(const QList<Transaction> &records, const QString &activeWalletId)
{
    m_activeWalletId = activeWalletId;
    m_all.clear();
    m_all.reserve(records.size());
    for (qint32 i = 0; i < qint32(records.size()); ++i) {
        if (!records.at(i).deleted)
            m_all.append(i);
    }
    std::stable_sort(m_all.begin(), m_all.end(), [&](qint32 a, qint32 b) {
        return records.at(a).occurredAt > records.at(b).occurredAt;
    });
    m_active.clear();
    for (qint32 i : std::as_const(m_all)) {
        if (records.at(i).walletId == activeWalletId)
            m_active.append(i);
    }
}

void TransactionOrder::insert(QList<qint32> &order, const QList<Transaction> &records, qint32 index) const
{
    // After every record at least as new, and among equal times by list position,
    // which is where a full stable sort would put it.
    const Transaction &t = records.at(index);
    const auto pos = std::partition_point(order.cbegin(), order.cend(), [&](qint32 other) {
        const Transaction &o = records.at(other);
        return o.occurredAt > t.occurredAt || (o.occurredAt == t.occurredAt && other < index);
    });
    order.insert(pos - order.cbegin(), index);
}

void TransactionOrder::erase(QList<qint32> &order, qint32 index)
{
    const qsizetype at = order.indexOf(index);
    if (at >= 0)
        order.removeAt(at);
}

void TransactionOrder::appended(const QList<Transaction> &records, qint32 index)
{
    const Transaction &t = records.at(index);
    if (t.deleted)
        return;
    insert(m_all, records, index);
    if (t.walletId == m_activeWalletId)
        insert(m_active, records, index);
}

void TransactionOrder::replaced(const QList<Transaction> &records, qint32 index, const Transaction &previous)
{
    if (!previous.deleted) {
        erase(m_all, index);
        if (previous.walletId == m_activeWalletId)
            erase(m_active, index);
    }
    appended(records, index);
}
