// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_range.h"
#include "records/transaction_view.h"

#include <optional>

// The records of a view sorted newest occurredAt first (as the finance store hands them
// out) that fall in `range`, found by binary search: a figure over one month of a long
// ledger then reads that month's records only, instead of every record.
[[nodiscard]] TransactionView newestFirstSlice(const TransactionView &newestFirst, const PeriodRange &range);

// `visibleRange` for such a view, from the first and last records of the range in the
// currency instead of reading each one.
[[nodiscard]] std::optional<PeriodRange> visibleRangeNewestFirst(const QString &currency, const QDateTime &now,
                                                                 const PeriodRange &range,
                                                                 const TransactionView &newestFirst);
