// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/bucket_total.h"

#include <QList>
#include <QString>
#include <QStringList>

// Buckets of spending as stacks of categories: the largest categories over all buckets keep
// their names, the rest fold into one "Other categories" segment on top of each stack.
struct SpendingStack
{
    // Amounts of the named categories present in the bucket, bottom up in ranking order.
    QList<CategoryAmount> named{};
    // The bucket's other positive categories together; 0 when none.
    qint64 other = 0;

    [[nodiscard]] qint64 total() const;

    friend bool operator==(const SpendingStack &, const SpendingStack &) = default;
};

struct StackedSpending
{
    // Largest first, at most the number asked for.
    QStringList namedIds{};
    // Whether any category went into "Other categories".
    bool folded = false;
    // One per bucket, in the buckets' order.
    QList<SpendingStack> stacks{};
    // The largest stack total; 0 when there is nothing to chart.
    qint64 largest = 0;
};

[[nodiscard]] StackedSpending stackSpending(const QList<BucketTotal> &buckets, int maxNamed);
