// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/month_total.h"
#include "records/transaction_view.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The last `count` calendar months up to and including now's, oldest first, counted as
// LedgerSummary counts them. A count below 1 gives an empty list; counts above
// kMaxTrendMonths are cut to it.
[[nodiscard]] QList<MonthTotal> monthlyTrend(const QString &currency, const QDateTime &now,
                                             const TransactionView &transactions, int count = 6);

inline constexpr int kMaxTrendMonths = 5000;
