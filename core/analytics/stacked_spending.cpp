// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/stacked_spending.h"

#include <QHash>

#include <algorithm>

qint64 SpendingStack::total() const
{
    // Plain addition of `other` and each named amount, not saturating.
    qint64 sum = other;
    for (const CategoryAmount &a : named)
        sum += a.amount;
    return sum;
}

StackedSpending stackSpending(const QList<BucketTotal> &buckets, int maxNamed)
{
    // First pass: sum each positive category over all buckets into `ranking`, in order of first
    // appearance.
    QList<CategoryAmount> ranking;
    // Index of each category in `ranking`, so a category seen again adds to its first entry rather
    // than getting a second one.
    QHash<QString, qsizetype> position;
    // Each bucket's positive categories, kept so the second pass splits the same lists the ranking
    // was built from.
    QList<QList<CategoryAmount>> positives;
    positives.reserve(buckets.size());
    for (const BucketTotal &bucket : buckets) {
        positives.append(bucket.positiveCategories());
        for (const CategoryAmount &a : positives.last()) {
            const auto found = position.constFind(a.categoryId);
            if (found == position.cend()) {
                position.insert(a.categoryId, ranking.size());
                ranking.append(a);
            } else {
                ranking[*found].amount += a.amount;
            }
        }
    }
    // Equal sums keep the order in which the categories first appeared.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const CategoryAmount &a, const CategoryAmount &b) { return a.amount > b.amount; });

    StackedSpending result;
    // A negative maxNamed counts as 0; for example, 5 categories with maxNamed 3 name the top 3
    // and fold the other 2.
    const qsizetype named = std::min<qsizetype>(std::max(maxNamed, 0), ranking.size());
    QHash<QString, int> rank;
    for (qsizetype i = 0; i < named; ++i) {
        result.namedIds.append(ranking[i].categoryId);
        rank.insert(ranking[i].categoryId, int(i));
    }
    result.folded = ranking.size() > named;
    result.stacks.reserve(positives.size());
    for (const QList<CategoryAmount> &amounts : positives) {
        SpendingStack stack;
        for (const CategoryAmount &a : amounts) {
            // A category not in the top `named` adds to this bucket's `other` segment.
            if (rank.contains(a.categoryId))
                stack.named.append(a);
            else
                stack.other += a.amount;
        }
        // Ordering by overall rank rather than by this bucket's amounts keeps each category in the
        // same stacking order in every stack; ranks are unique, so no tie remains.
        std::sort(stack.named.begin(), stack.named.end(), [&rank](const CategoryAmount &a, const CategoryAmount &b) {
            return rank.value(a.categoryId) < rank.value(b.categoryId);
        });
        // `largest` starts at 0, so no buckets, or buckets with no positive categories, leave it
        // at 0.
        result.largest = std::max(result.largest, stack.total());
        result.stacks.append(std::move(stack));
    }
    return result;
}
