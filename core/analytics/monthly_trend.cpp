// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/monthly_trend.h"

#include "analytics/bucket_total.h"
#include "analytics/local_day.h"
#include "util/text_match.h"

#include <algorithm>
#include <vector>

QList<MonthTotal> monthlyTrend(const QString &currency, const QDateTime &now,
                               const TransactionView &transactions, int count)
{
    const QDate today = now.toLocalTime().date();
    // Clamping comes first, so a huge count still does at most kMaxTrendMonths of work.
    count = std::min(count, kMaxTrendMonths);
    if (count < 1 || !today.isValid())
        return {};

    // The months are contiguous, so one pass that finds each transaction's month among
    // their bounds counts exactly what a summary per month would.
    std::vector<Instant> bounds;
    QList<BucketTotal> months;
    bounds.reserve(size_t(count) + 1);
    months.reserve(count);
    // Builds count + 1 bounds, one more than months. Example: count 3 in May gives starts of
    // March, April, May and June; the last bound only closes May.
    for (int k = count - 1; k >= -1; --k) {
        const QDateTime start = LocalDay::startOf(LocalDay::firstOfMonth(today, -k));
        // A month start that is not a real moment gives an empty list, not a gap.
        if (!start.isValid())
            return {};
        bounds.push_back(Instant::fromDateTime(start));
        if (k >= 0)
            months.append(BucketTotal(start, LocalDay::startOf(LocalDay::firstOfMonth(today, -k + 1))));
    }

    TextMatch inCurrency(currency);
    for (const Transaction &t : transactions) {
        if (t.occurredAt < bounds.front() || !(t.occurredAt < bounds.back()) || !inCurrency(t.currency))
            continue;
        // upper_bound finds the first bound after the transaction; the one before it is its month.
        // A mid-April record stops at the May bound, index 2, month 1.
        const auto next = std::upper_bound(bounds.cbegin(), bounds.cend(), t.occurredAt);
        months[(next - bounds.cbegin()) - 1].add(t);
    }

    QList<MonthTotal> out;
    out.reserve(count);
    for (const BucketTotal &m : months)
        out.append({m.start(), m.income(), m.netSpend()});
    return out;
}
