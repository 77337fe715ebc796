// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/bucket_total.h"
#include "analytics/spending_breakdown.h"

#include <QList>
#include <QString>

// The small figures of the report cards, each one rule.

// A period's spending spread over its buckets, rounded half away from zero; 0 without buckets.
[[nodiscard]] qint64 averagePerBucket(qint64 total, qsizetype buckets);

// The bucket with the largest net spending, the earliest on equal amounts; -1 when empty.
[[nodiscard]] qsizetype highestBucket(const QList<BucketTotal> &buckets);

// A category's share of a total as shown beside it: "9.5" below a tenth, "12" from there;
// "0" when the total is not above zero.
[[nodiscard]] QString shareText(qint64 amount, qint64 total);

// Where a period's spending falls in the week.
struct WeekdayPeak
{
    // 0 is Monday; -1 when no day is above zero.
    int peak = -1;
    // Saturday and Sunday as a whole percentage of the week's sum; 0 when that is 0.
    qint64 weekendPercent = 0;
};

[[nodiscard]] WeekdayPeak weekdayPeak(const WeekdaySpend &days);
