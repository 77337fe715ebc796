// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/duplicate_finding.h"
#include "records/transaction_type.h"
#include "statements/statement_row.h"

#include <QString>

#include <optional>

// Where a statement row stands against the ledger and the rest of its file.
enum class StatementStatus {
    fresh, // not recorded yet: ticked
    duplicate, // an existing transaction has its reference, or its date, amount and merchant
    repeated, // an earlier row of the same file has its date, amount and payee (and reference)
    unreadable, // cannot become a transaction: `reason` says why
};

namespace StatementStatuses {
// "new", "duplicate", "repeated", "unreadable"
[[nodiscard]] QString jsonText(StatementStatus status);
}

// One row of a statement under review before it becomes a transaction.
struct StatementEntry
{
    // As the file gives them; the rest of the row lives on in the fields below.
    std::optional<QDate> date{};
    std::optional<ExactAmount> amount{}; // signed
    QString currency{};
    // From the amount's sign: money out is an expense.
    TransactionType type = TransactionType::expense;
    // Positive; 0 while the amount cannot be recorded.
    qint64 amountMinor = 0;
    QString merchant{};
    QString note{};
    std::optional<QString> reference{};
    QString categoryId{};
    // The category came from the merchant memory.
    bool fromHistory = false;
    bool categoryChosen = false;
    StatementStatus status = StatementStatus::fresh;
    // Why the row is not new; empty for a new row.
    QString reason{};
    // The recorded transaction the row repeats (its id), and why; the id keeps rows
    // small, which matters at a hundred thousand of them.
    std::optional<DuplicateReason> duplicateReason{};
    QString duplicateOf{};
    // The earlier row of the file this one repeats.
    std::optional<int> repeatOf{};
    bool selected = false;
};

Q_DECLARE_TYPEINFO(StatementEntry, Q_RELOCATABLE_TYPE);
