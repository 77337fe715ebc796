// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/budget.h"
#include "records/goal.h"
#include "records/transaction.h"
#include "records/wallet.h"

#include <QString>

#include <optional>

// Checks that records from outside (a backup, an import file) are sound before they
// enter the ledger: safe ids, known currencies, positive amounts. Each gives the
// first problem found, or none.
namespace RecordChecks {

// Record ids end up in file names (receipts), so they are held to ^[A-Za-z0-9_-]{1,64}$.
[[nodiscard]] bool isSafeId(QStringView id);

[[nodiscard]] std::optional<QString> problemWith(const Transaction &t);
[[nodiscard]] std::optional<QString> problemWith(const Wallet &w);
[[nodiscard]] std::optional<QString> problemWith(const Budget &b);
[[nodiscard]] std::optional<QString> problemWith(const Goal &g);

} // namespace RecordChecks
