// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/budget.h"
#include "records/goal.h"
#include "records/transaction.h"
#include "records/wallet.h"

#include <QList>
#include <QString>

#include <optional>

// A whole ledger as one JSON document, for backups:
// {"wallets": [...], "transactions": [...], "budgets": [...], "goals": [...], "activeWallet": id or null}
// with every list in the records' own JSON form, tombstones included.
struct LedgerDocument
{
    QList<Wallet> wallets;
    QList<Transaction> transactions;
    QList<Budget> budgets;
    QList<Goal> goals;
    std::optional<QString> activeWallet;

    [[nodiscard]] QString toJsonText() const;

    // Reads and checks every record. Throws RecordError naming the list and the
    // index of the first record that is unreadable or unsound ("transactions[3]: ...").
    [[nodiscard]] static LedgerDocument fromJsonText(const QString &text);

    [[nodiscard]] bool isEmpty() const
    {
        return wallets.isEmpty() && transactions.isEmpty() && budgets.isEmpty() && goals.isEmpty();
    }
};

// Reads a JSON array of transactions (an import file), checking each one.
// Throws RecordError naming the index of the first bad element.
[[nodiscard]] QList<Transaction> readTransactionArray(const QString &text);
