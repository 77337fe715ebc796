// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/budget.h"
#include "records/transaction.h"
#include "records/wallet.h"

#include <QString>

// One readable line per record for the command line's default output.
namespace RecordText {
[[nodiscard]] QString wallet(const Wallet &w, bool active);
[[nodiscard]] QString transaction(const Transaction &t);
[[nodiscard]] QString budget(const Budget &b);
// Local "YYYY-MM-DD HH:MM".
[[nodiscard]] QString localMinute(const Instant &at);
} // namespace RecordText
