// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/insight.h"
#include "records/transaction_view.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Observations about now's month so far, in a fixed order: the pace against last month,
// the categories that moved most against the same days last month, no-spend days, the most
// frequent merchant, and how much of the income is kept. Amounts are written compactly in
// `currency`; other currencies are left out. Empty for an invalid `now` or an unknown currency.
[[nodiscard]] QList<Insight> buildInsights(const QString &currency, const QDateTime &now,
                                           const TransactionView &transactions);
