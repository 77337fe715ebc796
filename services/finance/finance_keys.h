// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

// The preference keys the ledger is kept under.
namespace FinanceKeys {
inline constexpr QLatin1StringView wallets{"kovani.wallets.v2"};
inline constexpr QLatin1StringView transactions{"kovani.transactions.v2"};
inline constexpr QLatin1StringView budgets{"kovani.budgets.v2"};
inline constexpr QLatin1StringView goals{"kovani.goals.v1"};
inline constexpr QLatin1StringView themeMode{"kovani.themeMode"};
inline constexpr QLatin1StringView lastPushAt{"kovani.lastPushAt"};
inline constexpr QLatin1StringView activeWallet{"kovani.activeWallet"};
inline constexpr QLatin1StringView syncCursor{"kovani.syncCursor"};
} // namespace FinanceKeys
