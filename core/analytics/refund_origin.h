// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"
#include "records/transaction_view.h"
#include "time/instant.h"

#include <QString>

#include <optional>

// The expense that a refund of `amountMinor` at `when` most likely gives money back
// for: among `candidates` that are live expenses of exactly that amount, with a matching
// merchant (merchantKeysMatch), dated at `when` or up to 30 days (2,592,000 s) before,
// the latest; the first found among equal times. None when nothing qualifies.
[[nodiscard]] std::optional<Transaction> findRefundOrigin(qint64 amountMinor, const TransactionView &candidates,
                                                          const QString &merchant, Instant when);
