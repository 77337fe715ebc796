// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/transaction.h"

#include <QString>

// How the ledger counts one transaction, in the words exports use: "Spending", "Invested",
// "Income", "Taken out of investments" or "Refund".
[[nodiscard]] QString countedAsLabel(const Transaction &t);

// "Expense", "Income" or "Refund".
[[nodiscard]] QString transactionTypeLabel(TransactionType type);
