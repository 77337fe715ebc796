// SPDX-License-Identifier: GPL-3.0-or-later
#include "stacked_chart_data.h"

#include "analytics/insight_buckets.h"
#include "analytics/stacked_spending.h"
#include "categories/categories.h"
#include "charts/axis_labels.h"
#include "category_choices/category_choices.h"
#include "money/money.h"
#include "time/text_locale.h"

namespace {

// Gives one bottom label per bucket, in bucket order.
QStringList bottomLabels(const QList<BucketTotal> &buckets, BreakdownBucket bucket)
{
    QStringList labels;
    labels.reserve(buckets.size());
    // Years appear on month labels only with at least four buckets whose first and last local
    // years differ: Nov 2024 to Feb 2025 reads "Nov '24" … "Feb '25", while three buckets spanning
    // years stay plain; the doubled quote is Qt's literal apostrophe.
    const bool yearsDiffer = buckets.size() >= 4
                             && buckets.first().start().toLocalTime().date().year()
                                    != buckets.last().start().toLocalTime().date().year();
    for (const BucketTotal &b : buckets) {
        const QDate date = b.start().toLocalTime().date();
        switch (bucket) {
        case BreakdownBucket::day:
            labels.append(QString::number(date.day()));
            break;
        case BreakdownBucket::month:
            labels.append(textLocale().toString(date, yearsDiffer ? QStringLiteral("MMM ''yy") : QStringLiteral("MMM")));
            break;
        case BreakdownBucket::year:
            labels.append(QString::number(date.year()));
            break;
        }
    }
    return labels;
}

} // namespace

QVariantMap stackedChartData(const QList<BucketTotal> &buckets, BreakdownBucket bucket, const QString &currency,
                             int maxNamed)
{
    const StackedSpending stacked = stackSpending(buckets, maxNamed);
    QVariantList colors;
    QVariantList legend;
    // colors and legend follow namedIds order, which is also the slot order inside each values
    // list.
    for (const QString &id : stacked.namedIds) {
        const Category &category = Categories::byId(id);
        const QString color = CategoryChoices::colorName(category.color);
        colors.append(color);
        legend.append(QVariantMap{{QStringLiteral("label"), category.label}, {QStringLiteral("color"), color}});
    }
    QVariantList values;
    QVariantList readouts;
    QVariantList periods;
    values.reserve(stacked.stacks.size());
    for (qsizetype i = 0; i < stacked.stacks.size(); ++i) {
        const SpendingStack &stack = stacked.stacks[i];
        // Each slot list has one entry per named category plus one for "Other categories" when
        // folded, pre-filled with 0 so a category absent from a bucket reads 0.
        QVariantList slot(stacked.namedIds.size() + (stacked.folded ? 1 : 0), qreal(0));
        QVariantList lines;
        // Other takes the last slot and a readout line only when it is positive; otherwise its
        // slot stays 0.
        if (stack.other > 0) {
            slot[stacked.namedIds.size()] = qreal(stack.other);
            lines.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("Other categories")},
                                     {QStringLiteral("other"), true},
                                     {QStringLiteral("amount"), Money::format(stack.other, currency)}});
        }
        // Named categories are walked in reverse after Other, so the readout lists the top of the
        // stack first and the bottom category last.
        for (auto a = stack.named.crbegin(); a != stack.named.crend(); ++a) {
            const Category &category = Categories::byId(a->categoryId);
            // indexOf puts each amount in its category's ranked slot, whatever order the stack
            // holds them in.
            slot[stacked.namedIds.indexOf(a->categoryId)] = qreal(a->amount);
            lines.append(QVariantMap{{QStringLiteral("name"), category.label},
                                     {QStringLiteral("color"), CategoryChoices::colorName(category.color)},
                                     {QStringLiteral("other"), false},
                                     {QStringLiteral("amount"), Money::format(a->amount, currency)}});
        }
        values.append(QVariant(slot));
        // values, readouts and periods are appended together, so index i of each describes bucket
        // i.
        readouts.append(QVariantMap{{QStringLiteral("title"), bucketLabel(buckets[i], bucket)},
                                    {QStringLiteral("total"), Money::format(stack.total(), currency)},
                                    {QStringLiteral("lines"), lines}});
        periods.append(QVariant::fromValue(selectionFor(buckets[i])));
    }
    return {{QStringLiteral("values"), values},
            {QStringLiteral("colors"), colors},
            {QStringLiteral("legend"), legend},
            {QStringLiteral("folded"), stacked.folded},
            {QStringLiteral("labels"), bottomLabels(buckets, bucket)},
            {QStringLiteral("labelStep"), bucketLabelStep(int(buckets.size()))},
            {QStringLiteral("readouts"), readouts},
            {QStringLiteral("periods"), periods},
            {QStringLiteral("largest"), qreal(stacked.largest)}};
}
