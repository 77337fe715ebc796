// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/report_period.h"

namespace ReportPeriods {

// The switch has a case for each of the eight presets, so each one gets its own label; a new
// preset needs a case here as well as a place in all().
QString label(ReportPeriod period)
{
    switch (period) {
    case ReportPeriod::allTime:
        return QStringLiteral("All time");
    case ReportPeriod::today:
        return QStringLiteral("Today");
    case ReportPeriod::thisWeek:
        return QStringLiteral("This week");
    case ReportPeriod::thisMonth:
        return QStringLiteral("This month");
    case ReportPeriod::previousMonth:
        return QStringLiteral("Last month");
    case ReportPeriod::last3Months:
        return QStringLiteral("Last 3 months");
    case ReportPeriod::thisYear:
        return QStringLiteral("This year");
    case ReportPeriod::custom:
        return QStringLiteral("Custom range");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer, which
    // gets an empty string.
    return {};
}

const QList<ReportPeriod> &all()
{
    // A function-local static, built on the first call and returned by reference, so every caller
    // shares one list; it keeps the enum's order with `custom` last.
    static const QList<ReportPeriod> list{ReportPeriod::allTime,       ReportPeriod::today,
                                          ReportPeriod::thisWeek,      ReportPeriod::thisMonth,
                                          ReportPeriod::previousMonth, ReportPeriod::last3Months,
                                          ReportPeriod::thisYear,      ReportPeriod::custom};
    return list;
}

} // namespace ReportPeriods
