// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finance/finance_store.h"
#include "persistence/memory_preference_store.h"
#include "records/transaction.h"
#include "time/clock.h"

#include <memory>

// Builds records and stores for tests with a fixed clock and in-memory preferences.
namespace Fixtures {

// Local wall-clock time in the test's zone.
[[nodiscard]] Instant local(int y, int mo, int d, int h = 12, int mi = 0);

[[nodiscard]] Transaction transaction(const QString &walletId, qint64 amountMinor, Instant occurredAt,
                                      TransactionType type = TransactionType::expense,
                                      const QString &categoryId = QStringLiteral("food"),
                                      const QString &currency = QStringLiteral("INR"));

// A store over `prefs` (kept by the caller so tests can look at what was written).
struct Ledger
{
    explicit Ledger(Instant now = local(2025, 3, 15));
    // Loads a new store from the same preferences, as the next run would.
    void reload();

    FixedClock clock;
    MemoryPreferenceStore prefs;
    std::unique_ptr<FinanceStore> store;
};

} // namespace Fixtures
