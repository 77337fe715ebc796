// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/budget.h"
#include "records/goal.h"
#include "records/transaction.h"
#include "records/wallet.h"

#include <QByteArray>
#include <QList>

#include <optional>

// One answer of the service's sync exchange: the records changed since the cursor sent, the
// new cursor, whether more pages follow, and what the service refused of the push.
struct SyncPage
{
    QList<Wallet> wallets;
    QList<Transaction> transactions;
    QList<Budget> budgets;
    QList<Goal> goals;
    std::optional<QString> cursor; // none keeps the old one
    bool hasMore = false;
    qsizetype rejectedCount = 0;
    QByteArray rejected; // the refused items as compact JSON, for the diagnostic line

    // Reads the answer's text with the records' own reader, without building a JSON document
    // first. A list that is missing or not a list counts as empty; an element that is not a
    // readable record, or a text that is not a JSON object, throws RecordError naming it.
    [[nodiscard]] static SyncPage fromJsonText(const QByteArray &body);
};
