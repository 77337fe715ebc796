// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"
#include "records/transaction_view.h"
#include "time/instant.h"

#include <QList>

// The payees a form offers as one-tap chips: those paid (or paid by) at least twice in the
// last 90 days, most frequent first.
class FrequentPayees
{
public:
    FrequentPayees() = delete;

    static constexpr int kMaxPayees = 6;
    static constexpr int kWindowDays = 90;

    // `transactions` newest first. An income form looks at income; an expense or refund form
    // at expenses only, since refunds are money coming back rather than someone paid.
    // Each payee is its newest transaction.
    [[nodiscard]] static QList<Transaction> of(const TransactionView &transactions, TransactionType formType,
                                               Instant now);
};
