// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/duplicate_finding.h"
#include "statements/local_day_times.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The transactions of one wallet, arranged so that each row of a statement finds what
// it repeats without reading the whole ledger: findDuplicate is asked only about the
// few transactions that can match, so a row costs a hash look-up, not a pass over a
// hundred thousand transactions.
//
// A reference matches a transaction whose note cites it as "ref <reference>" (as
// imports write it), not any note that happens to contain its characters: an OFX
// FITID may be as short as "1".
class DuplicateIndex
{
public:
    // `records` (the store's list, tombstones included) must outlive the index and
    // stay unchanged while it is used.
    DuplicateIndex(const QList<Transaction> &records, const QString &walletId);

    // What findDuplicate says of a transaction on `day` (dated at its noon) among the
    // wallet's transactions.
    [[nodiscard]] std::optional<DuplicateFinding> find(qint64 amountMinor, const QString &merchant,
                                                       const std::optional<QString> &reference, TransactionType type,
                                                       const LocalDayTimes::Day &day) const;

private:
    using DayAndAmount = std::pair<qint64, qint64>;

    [[nodiscard]] const QList<qint32> &citing(const QString &reference) const;

    const QList<Transaction> *m_records;
    QList<qint32> m_live;
    QHash<DayAndAmount, QList<qint32>> m_byDayAndAmount;
    // Built on the first look-up by reference: most files have no references.
    mutable std::optional<QHash<QString, QList<qint32>>> m_byReference;
};
