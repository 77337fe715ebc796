// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "persistence/ledger_lists.h"

#include <QLatin1StringView>

// The preference keys the ledger's settings and sync bookkeeping are kept under; its record
// lists are rows of their own (LedgerLists).
namespace FinanceKeys {
inline constexpr QLatin1StringView themeMode{"kovani.themeMode"};
inline constexpr QLatin1StringView lastPushAt{"kovani.lastPushAt"};
inline constexpr QLatin1StringView activeWallet{"kovani.activeWallet"};
inline constexpr QLatin1StringView syncCursor{"kovani.syncCursor"};
} // namespace FinanceKeys
