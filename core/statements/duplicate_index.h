// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/duplicate_finding.h"
#include "records/transaction_view.h"
#include "statements/local_day_times.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The transactions of one wallet, arranged so that each row of a statement finds what
// it repeats without reading the whole ledger: findDuplicate is asked only about the
// few transactions that can match, so a row costs a binary search, not a pass over a
// hundred thousand transactions.
//
// A reference matches a transaction whose note cites it as "ref <reference>" (as
// imports write it), not any note that happens to contain its characters: an OFX
// FITID may be as short as "1".
class DuplicateIndex
{
public:
    // `stored` (the store's list in list order, tombstones included) must stay unchanged
    // while the index is used.
    DuplicateIndex(const TransactionView &stored, const QString &walletId);

    // What findDuplicate says of a transaction on `day` (dated at its noon) among the
    // wallet's transactions.
    [[nodiscard]] std::optional<DuplicateFinding> find(qint64 amountMinor, const QString &merchant,
                                                       const std::optional<QString> &reference, TransactionType type,
                                                       const LocalDayTimes::Day &day) const;

private:
    // A transaction's UTC day and amount, and its place in m_live.
    struct Slot
    {
        qint64 day;
        qint64 amountMinor;
        qint32 place;
        friend auto operator<=>(const Slot &, const Slot &) = default;
    };

    [[nodiscard]] const QList<qint32> &citing(const QString &reference) const;

    const QList<Transaction> *m_records;
    QList<qint32> m_live; // indices into the records, in list order
    // Sorted, so that the transactions of one day and amount sit together in list order. One
    // sorted block costs far less to build than a hash of a list per day and amount.
    std::vector<Slot> m_byDayAndAmount;
    // Built on the first look-up by reference: most files have no references.
    mutable std::optional<QHash<QString, QList<qint32>>> m_byReference;
};
