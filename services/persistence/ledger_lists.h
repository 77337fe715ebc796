// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

// The record lists of the ledger, each kept as rows under a name that carries the version of
// its records' JSON form, and the preference key each list was kept under, as one JSON text,
// by earlier versions of the data file.
namespace LedgerLists {
inline constexpr QLatin1StringView wallets{"wallets.v2"};
inline constexpr QLatin1StringView transactions{"transactions.v2"};
inline constexpr QLatin1StringView budgets{"budgets.v2"};
inline constexpr QLatin1StringView goals{"goals.v1"};

struct LegacyKey
{
    QLatin1StringView key;
    QLatin1StringView list;
};
inline constexpr LegacyKey legacyKeys[] = {
    {QLatin1StringView("kovani.wallets.v2"), wallets},
    {QLatin1StringView("kovani.transactions.v2"), transactions},
    {QLatin1StringView("kovani.budgets.v2"), budgets},
    {QLatin1StringView("kovani.goals.v1"), goals},
};
} // namespace LedgerLists
