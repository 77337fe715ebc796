// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/report_card_figures.h"

#include "util/rounding.h"

#include <QLocale>

qint64 averagePerBucket(qint64 total, qsizetype buckets)
{
    // Zero or negative bucket counts give 0 instead of dividing by them.
    return buckets > 0 ? roundHalfAwayFromZero(double(total) / double(buckets)) : 0;
}

qsizetype highestBucket(const QList<BucketTotal> &buckets)
{
    // Gives -1 for an empty list; strict > keeps the first of equal buckets.
    qsizetype best = -1;
    for (qsizetype i = 0; i < buckets.size(); ++i) {
        if (best < 0 || buckets[i].netSpend() > buckets[best].netSpend())
            best = i;
    }
    return best;
}

QString shareText(qint64 amount, qint64 total)
{
    // A total of zero or less gives "0" instead of a division.
    if (total <= 0)
        return QStringLiteral("0");
    const double fraction = double(amount) / double(total);
    static const QLocale c(QLocale::C);
    // The C locale always writes a dot; below 10% one decimal is kept: 0.05 gives "5.0", 0.25
    // gives "25".
    return c.toString(fraction * 100, 'f', fraction < 0.1 ? 1 : 0);
}

WeekdayPeak weekdayPeak(const WeekdaySpend &days)
{
    WeekdayPeak result;
    qint64 sum = 0;
    for (int i = 0; i < 7; ++i) {
        sum += days[i];
        // Only days with positive spend can be the peak; strict > keeps the earliest index on
        // ties.
        if (days[i] > 0 && (result.peak < 0 || days[i] > days[result.peak]))
            result.peak = i;
    }
    if (sum != 0)
        result.weekendPercent = roundHalfAwayFromZero(double(days[5] + days[6]) * 100 / double(sum));
    return result;
}
