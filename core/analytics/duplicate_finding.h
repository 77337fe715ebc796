// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"
#include "records/transaction_view.h"
#include "time/instant.h"

#include <QString>

#include <optional>

// Why a message looks already recorded.
enum class DuplicateReason {
    reference, // the message's bank reference stands in a recorded transaction's note
    sameMoment, // same amount, type and merchant on the same local calendar day
};

// A recorded transaction that a new one would repeat, and why.
struct DuplicateFinding
{
    Transaction transaction{};
    DuplicateReason reason = DuplicateReason::reference;
};

// The first of `candidates` (deleted ones skipped) that the new transaction would
// repeat: one whose note holds `reference` (compared in upper case), else one with the
// same amount and type, a matching merchant (merchantKeysMatch) and the same local
// calendar date as `when`. An empty reference counts as none.
[[nodiscard]] std::optional<DuplicateFinding> findDuplicate(qint64 amountMinor, const TransactionView &candidates,
                                                            const QString &merchant,
                                                            const std::optional<QString> &reference,
                                                            TransactionType type, Instant when);
// The same, with the local day of `when` given as the instants [dayStart, dayEnd): a caller
// that knows the day already saves a time-zone conversion per call.
[[nodiscard]] std::optional<DuplicateFinding> findDuplicateOnDay(qint64 amountMinor, const TransactionView &candidates,
                                                                 const QString &merchant,
                                                                 const std::optional<QString> &reference,
                                                                 TransactionType type, Instant dayStart, Instant dayEnd);
