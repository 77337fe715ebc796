// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/spending_breakdown.h"

#include "analytics/bucket_total_sum.h"
#include "analytics/ledger_summary.h"
#include "analytics/local_day.h"
#include "time/local_offsets.h"
#include "util/text_match.h"

#include <algorithm>
#include <vector>

using LocalDay::startOf;

namespace {

QDate bucketStart(BreakdownBucket bucket, QDate date)
{
    switch (bucket) {
    case BreakdownBucket::day:
        return date;
    case BreakdownBucket::month:
        return LocalDay::firstOfMonth(date);
    case BreakdownBucket::year:
        return LocalDay::normalisedDate(date.year(), 1, 1);
    }
    return date;
}

QDate nextBucketStart(BreakdownBucket bucket, QDate start)
{
    switch (bucket) {
    case BreakdownBucket::day:
        return LocalDay::normalisedDate(start.year(), start.month(), start.day() + 1);
    case BreakdownBucket::month:
        return LocalDay::normalisedDate(start.year(), start.month() + 1, 1);
    case BreakdownBucket::year:
        return LocalDay::normalisedDate(start.year() + 1, 1, 1);
    }
    return start;
}

bool isEmpty(const PeriodRange &range)
{
    return !(range.startInstant() < range.endInstant());
}

// Whether a bound is the first moment of its local day (midnight, or the first real
// moment of a day whose midnight is skipped).
bool isStartOfDay(const QDateTime &t)
{
    const QDateTime local = t.toLocalTime();
    return local == startOf(local.date());
}

} // namespace

QList<BucketTotal> bucketTotals(const QString &currency, BreakdownBucket bucket, const PeriodRange &range,
                                const TransactionView &transactions)
{
    if (isEmpty(range))
        return {};

    // Buckets are contiguous, so a transaction's bucket is found among their bounds by
    // binary search: the same bucket as its local date's bucket start, with one lookup.
    QList<BucketTotal> buckets;
    std::vector<Instant> bounds;
    QDate date = bucketStart(bucket, range.start().toLocalTime().date());
    QDateTime start = startOf(date);
    while (start.isValid() && start < range.end() && buckets.size() < kMaxBuckets) {
        date = nextBucketStart(bucket, date);
        const QDateTime end = startOf(date);
        buckets.append(BucketTotal(start, end));
        bounds.push_back(Instant::fromDateTime(start));
        start = end;
    }
    if (buckets.isEmpty() || !start.isValid())
        return buckets;
    bounds.push_back(Instant::fromDateTime(start));

    TextMatch inCurrency(currency);
    for (const Transaction &t : transactions) {
        if (!range.contains(t.occurredAt) || !(t.occurredAt < bounds.back()) || !inCurrency(t.currency))
            continue;
        const auto next = std::upper_bound(bounds.cbegin(), bounds.cend(), t.occurredAt);
        if (next == bounds.cbegin())
            continue;
        buckets[(next - bounds.cbegin()) - 1].add(t);
    }
    return buckets;
}

BreakdownBucket suggestedBucket(const PeriodRange &range)
{
    // Calendar days, not elapsed time: a 32-day range with a 23-hour day in it is still
    // 32 days long and is broken down by month in every zone.
    const qint64 days = range.start().toLocalTime().date().daysTo(range.end().toLocalTime().date());
    if (days <= 31)
        return BreakdownBucket::day;
    if (days > 1098)
        return BreakdownBucket::year;
    return BreakdownBucket::month;
}

std::optional<PeriodRange> visibleRange(const QString &currency, const QDateTime &now, const PeriodRange &range,
                                        const TransactionView &transactions)
{
    bool any = false;
    Instant earliest;
    Instant latest;
    for (const Transaction &t : transactions) {
        if (t.currency != currency || !range.contains(t.occurredAt))
            continue;
        if (!any || t.occurredAt < earliest)
            earliest = t.occurredAt;
        if (!any || latest < t.occurredAt)
            latest = t.occurredAt;
        any = true;
    }
    if (!any)
        return std::nullopt;

    QDateTime start = range.start();
    if (start.toLocalTime().date().year() <= 1970)
        start = startOf(earliest.toLocal().date());

    QDateTime end = range.end();
    const QDate today = now.toLocalTime().date();
    if (today.isValid())
        end = std::min(end, startOf(today.addDays(1)));
    // Future-dated transactions stay visible even when they lie beyond tomorrow.
    end = std::max(end, startOf(latest.toLocal().date().addDays(1)));
    return PeriodRange(start, end);
}

PeriodRange previousRange(const PeriodRange &range)
{
    const QDate first = range.start().toLocalTime().date();
    const QDate end = range.end().toLocalTime().date();
    if (first.day() == 1 && end.day() == 1 && isStartOfDay(range.start()) && isStartOfDay(range.end())) {
        const int months = 12 * (end.year() - first.year()) + (end.month() - first.month());
        if (months > 0)
            return PeriodRange(startOf(LocalDay::firstOfMonth(first, -months)), range.start());
    }
    const qint64 days = first.daysTo(end);
    return PeriodRange(startOf(first.addDays(-days)), range.start());
}

QList<CategoryChange> compareCategories(const QString &currency, const PeriodRange &range,
                                        const TransactionView &transactions)
{
    const QList<CategoryAmount> now = LedgerSummary::build(currency, range, transactions).byCategory();
    const QList<CategoryAmount> before =
        LedgerSummary::build(currency, previousRange(range), transactions).byCategory();

    const auto amountIn = [](const QList<CategoryAmount> &list, const QString &id) -> qint64 {
        for (const CategoryAmount &e : list) {
            if (e.categoryId == id)
                return e.amount;
        }
        return 0;
    };
    QList<CategoryChange> out;
    out.reserve(now.size() + before.size());
    for (const CategoryAmount &e : now)
        out.append({e.categoryId, e.amount, amountIn(before, e.categoryId)});
    for (const CategoryAmount &e : before) {
        if (amountIn(now, e.categoryId) == 0)
            out.append({e.categoryId, 0, e.amount});
    }
    std::stable_sort(out.begin(), out.end(), [](const CategoryChange &a, const CategoryChange &b) {
        if (a.current != b.current)
            return a.current > b.current;
        return a.previous > b.previous;
    });
    return out;
}

WeekdaySpend weekdaySpend(const QString &currency, const PeriodRange &range, const TransactionView &transactions)
{
    WeekdaySpend out{};
    if (transactions.isEmpty())
        return out;
    // Each day change would cost a time-zone conversion (and the C library re-reads the zone
    // for each): the zone's offsets are looked up once for the span of the records instead.
    // Views come newest first, so their ends bound the span; a record outside it still gets
    // its right day, only more slowly.
    const auto [earliest, latest] = std::minmax(transactions.first().occurredAt, transactions.last().occurredAt);
    const LocalOffsets days(std::max(earliest, range.startInstant()), std::min(latest, range.endInstant()));
    TextMatch inCurrency(currency);
    for (const Transaction &t : transactions) {
        if (t.type == TransactionType::income || !inCurrency(t.currency) || !range.contains(t.occurredAt)
            || BucketTotal::isInvestmentCategory(t.categoryId))
            continue;
        const int slot = days.dateOf(t.occurredAt).dayOfWeek() - 1;
        if (slot < 0 || slot > 6)
            continue;
        qint64 &sum = out[size_t(slot)];
        sum = t.type == TransactionType::expense ? saturatingSum(sum, t.amountMinor)
                                                 : saturatingDifference(sum, t.amountMinor);
    }
    return out;
}
