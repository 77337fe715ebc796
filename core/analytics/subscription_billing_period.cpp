// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/subscription_billing_period.h"

#include "util/rounding.h"

#include <algorithm>

namespace BillingPeriods {

// Built once on first call and handed out by reference; periodOf tries the periods in this order.
const QList<BillingPeriod> &all()
{
    static const QList<BillingPeriod> periods{BillingPeriod::weekly, BillingPeriod::monthly,
                                              BillingPeriod::quarterly, BillingPeriod::yearly};
    return periods;
}

int days(BillingPeriod period)
{
    switch (period) {
    case BillingPeriod::weekly:
        return 7;
    case BillingPeriod::monthly:
        return 30;
    case BillingPeriod::quarterly:
        return 91;
    case BillingPeriod::yearly:
        return 365;
    }
    // Reached only for a value outside the four enumerators, which falls back to the monthly
    // length.
    return 30;
}

QString unit(BillingPeriod period)
{
    switch (period) {
    case BillingPeriod::weekly:
        return QStringLiteral("week");
    case BillingPeriod::monthly:
        return QStringLiteral("month");
    case BillingPeriod::quarterly:
        return QStringLiteral("quarter");
    case BillingPeriod::yearly:
        return QStringLiteral("year");
    }
    return {};
}

QString label(BillingPeriod period)
{
    switch (period) {
    case BillingPeriod::weekly:
        return QStringLiteral("Weekly");
    case BillingPeriod::monthly:
        return QStringLiteral("Monthly");
    case BillingPeriod::quarterly:
        return QStringLiteral("Quarterly");
    case BillingPeriod::yearly:
        return QStringLiteral("Yearly");
    }
    return {};
}

int graceDays(BillingPeriod period)
{
    // Adding 2 before the integer division rounds a third up: weekly (7+2)/3 = 3 is raised to 5,
    // monthly 32/3 = 10, quarterly 93/3 = 31, and yearly 367/3 = 122 is cut to 60.
    return std::clamp((days(period) + 2) / 3, 5, 60);
}

IntervalWindow window(BillingPeriod period)
{
    // The four windows do not overlap, so at most one of them can hold 70 % of the intervals.
    switch (period) {
    case BillingPeriod::weekly:
        return {6, 8};
    case BillingPeriod::monthly:
        return {26, 35};
    case BillingPeriod::quarterly:
        return {84, 98};
    case BillingPeriod::yearly:
        return {355, 376};
    }
    return {};
}

qint64 monthlyOf(BillingPeriod period, qint64 amountMinor)
{
    // In floating point, so that a huge amount cannot overflow the weekly product.
    const double amount = double(amountMinor);
    switch (period) {
    case BillingPeriod::weekly:
        // Fifty-two weeks spread over twelve months: 1000 a week gives 4333.33, which rounds to
        // 4333.
        return roundHalfAwayFromZero(amount * 52.0 / 12.0);
    case BillingPeriod::monthly:
        return amountMinor;
    case BillingPeriod::quarterly:
        // For example, 1000 a quarter gives 333.33, which rounds to 333.
        return roundHalfAwayFromZero(amount / 3.0);
    case BillingPeriod::yearly:
        return roundHalfAwayFromZero(amount / 12.0);
    }
    return amountMinor;
}

std::optional<BillingPeriod> periodOf(std::span<const qint64> intervalDays)
{
    const auto total = qint64(intervalDays.size());
    for (const BillingPeriod period : all()) {
        const IntervalWindow w = window(period);
        // This counts the intervals that fall inside the window, with both ends included.
        const auto inside = qint64(std::count_if(intervalDays.begin(), intervalDays.end(), [&](qint64 d) {
            return d >= w.minDays && d <= w.maxDays;
        }));
        // inside >= 0.7 x total, in whole numbers so that no rounding decides a border case.
        if (inside >= 1 && inside * 10 >= total * 7)
            return period;
    }
    // Also reached for an empty span, where inside is 0. Intervals {30, 30, 60} have 2 of 3 inside
    // the monthly window, and 20 < 21, so no period is found.
    return std::nullopt;
}

} // namespace BillingPeriods
