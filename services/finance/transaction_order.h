// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finance/record_list.h"
#include "records/transaction.h"

#include <QList>
#include <QString>

#include <optional>

// The live transactions, newest occurredAt first (ties in list order), as indices
// into the store's records: of every wallet, and of the active wallet. Rebuilt lazily
// after bulk changes; kept up to date in place when one record is added or replaced,
// which is what nearly every change is. Costs ints, never record copies.
class TransactionOrder
{
public:
    using Records = RecordList<Transaction>;

    // Sorts from scratch.
    void rebuild(const Records &records, const QString &activeWalletId);

    // The record at `index` was appended.
    void appended(const Records &records, qint32 index);
    // The record at `index` replaced `previous` at the same index.
    void replaced(const Records &records, qint32 index, const Transaction &previous);

    [[nodiscard]] const QList<qint32> &all() const { return m_all; }
    [[nodiscard]] const QList<qint32> &active() const { return m_active; }
    [[nodiscard]] const QString &activeWalletId() const { return m_activeWalletId; }

private:
    void insert(QList<qint32> &order, const Records &records, qint32 index) const;
    static void erase(QList<qint32> &order, qint32 index);

    QList<qint32> m_all;
    QList<qint32> m_active;
    QString m_activeWalletId;
};
