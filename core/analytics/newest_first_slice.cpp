// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/newest_first_slice.h"

#include "analytics/spending_breakdown.h"

#include <algorithm>

TransactionView newestFirstSlice(const TransactionView &newestFirst, const PeriodRange &range)
{
    const Instant start = range.startInstant();
    const Instant end = range.endInstant();
    // Newest first: the records at or after `end` come first, those before `start` last.
    const auto first = std::partition_point(newestFirst.begin(), newestFirst.end(),
                                            [end](const Transaction &t) { return !(t.occurredAt < end); });
    // Searching on from first, last is the first record before start, so [first, last) is exactly
    // the range.
    const auto last = std::partition_point(first, newestFirst.end(),
                                           [start](const Transaction &t) { return !(t.occurredAt < start); });
    const QList<qint32> &order = newestFirst.indices();
    // The result shares the records and keeps a slice of the index list; the iterator distances
    // are taken as positions in that list.
    return {newestFirst.records(), order.sliced(first - newestFirst.begin(), last - first)};
}

std::optional<PeriodRange> visibleRangeNewestFirst(const QString &currency, const QDateTime &now,
                                                   const PeriodRange &range, const TransactionView &newestFirst)
{
    const TransactionView inRange = newestFirstSlice(newestFirst, range);
    const QList<qint32> &order = inRange.indices();
    // The currency must match exactly.
    const auto inCurrency = [&](qint32 index) { return (*inRange.records())[index].currency == currency; };
    // In newest-first order the first match is the latest record and the first match from the back
    // is the earliest; records between are never read.
    const auto latest = std::find_if(order.cbegin(), order.cend(), inCurrency);
    if (latest == order.cend())
        return std::nullopt;
    const auto earliest = std::find_if(order.crbegin(), order.crend(), inCurrency);
    // The visible range depends only on the earliest and the latest record.
    return visibleRange(currency, now, range, TransactionView(inRange.records(), {*latest, *earliest}));
}
