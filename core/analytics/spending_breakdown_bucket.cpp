// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/spending_breakdown_bucket.h"

namespace BreakdownBuckets {

// Gives the bare noun for a bucket size, while byLabel gives the "By ..." phrase; the two switches
// cover the same three cases.
QString label(BreakdownBucket bucket)
{
    switch (bucket) {
    case BreakdownBucket::day:
        return QStringLiteral("Day");
    case BreakdownBucket::month:
        return QStringLiteral("Month");
    case BreakdownBucket::year:
        return QStringLiteral("Year");
    }
    // Only a value outside the three enumerators gets here, and it yields an empty string.
    return {};
}

QString byLabel(BreakdownBucket bucket)
{
    switch (bucket) {
    case BreakdownBucket::day:
        return QStringLiteral("By day");
    case BreakdownBucket::month:
        return QStringLiteral("By month");
    case BreakdownBucket::year:
        return QStringLiteral("By year");
    }
    // As in label(), only an out-of-range value reaches this empty string.
    return {};
}

} // namespace BreakdownBuckets
