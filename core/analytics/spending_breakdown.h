// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/bucket_total.h"
#include "analytics/period_range.h"
#include "analytics/spending_breakdown_bucket.h"
#include "records/transaction_view.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// A period broken down along time and categories, counted as LedgerSummary counts.

// A category's net spending in a range and in the range of equal length before it.
struct CategoryChange
{
    QString categoryId{};
    qint64 current = 0;
    qint64 previous = 0;

    friend bool operator==(const CategoryChange &, const CategoryChange &) = default;
};

// Net spending per local weekday, Monday first.
using WeekdaySpend = std::array<qint64, 7>;

// A day breakdown of a long range would make too many buckets; later ones are dropped.
inline constexpr int kMaxBuckets = 5000;

// One total per bucket from the bucket holding range.start() to the one before
// range.end(), oldest first, empty buckets included (the first may begin before the
// range, the last end after it; only transactions inside the range count).
[[nodiscard]] QList<BucketTotal> bucketTotals(const QString &currency, BreakdownBucket bucket,
                                              const PeriodRange &range,
                                              const TransactionView &transactions);

// Days for up to 31 days, years beyond 1,098 days, months between.
[[nodiscard]] BreakdownBucket suggestedBucket(const PeriodRange &range);

// The part of `range` that holds data in `currency`, so charts skip empty decades;
// nothing when the range holds no transaction in the currency.
[[nodiscard]] std::optional<PeriodRange> visibleRange(const QString &currency, const QDateTime &now,
                                                      const PeriodRange &range,
                                                      const TransactionView &transactions);

// The range of equal length just before: whole months when both bounds are firsts of a
// month, otherwise the same number of calendar days.
[[nodiscard]] PeriodRange previousRange(const PeriodRange &range);

// Each category's net spending now and in previousRange(range), largest now first.
[[nodiscard]] QList<CategoryChange> compareCategories(const QString &currency, const PeriodRange &range,
                                                      const TransactionView &transactions);

// Expenses minus refunds per local weekday (investments and income left out).
[[nodiscard]] WeekdaySpend weekdaySpend(const QString &currency, const PeriodRange &range,
                                        const TransactionView &transactions);
