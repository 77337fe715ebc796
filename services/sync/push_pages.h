// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "finance/finance_store.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>

// One request's share of a push: the JSON texts of its records, by kind in the order the
// service reads them (wallets, transactions, budgets, goals), so that a new wallet reaches
// the service before the records that name it.
struct PushPage
{
    std::array<QList<QByteArray>, 4> lists;
};

namespace PushPages {

// The service takes at most this many records in one request...
inline constexpr qsizetype kMaxRecords = 500;
// ...and a request body of about 2 MiB; a page's records stay well below that.
inline constexpr qsizetype kMaxBytes = 1536 * 1024;

// The push split into pages of at most `maxRecords` records and `maxBytes` of record text
// (a single larger record gets a page of its own). Always at least one page, which may be
// empty: every cycle tells the service what it has, even nothing.
[[nodiscard]] QList<PushPage> split(const FinanceStore::Push &push, qsizetype maxRecords = kMaxRecords,
                                    qsizetype maxBytes = kMaxBytes);

// The request body of one exchange: "since", then the page of the push it carries, if any.
[[nodiscard]] QByteArray requestBody(const std::optional<QString> &since, const PushPage *page);

} // namespace PushPages
