// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

// How often a recurring charge comes.
enum class BillingPeriod { weekly, monthly, quarterly, yearly };

namespace BillingPeriods {

// Every period, in the order intervals are tried against them.
[[nodiscard]] const QList<BillingPeriod> &all();

// 7, 30, 91 or 365: the step from one charge to the expected next.
[[nodiscard]] int days(BillingPeriod period);
// "week", "month", "quarter", "year".
[[nodiscard]] QString unit(BillingPeriod period);
// "Weekly", "Monthly", "Quarterly", "Yearly".
[[nodiscard]] QString label(BillingPeriod period);
// How long after the expected charge the subscription still counts as running:
// a third of the period, rounded up, kept within 5 to 60 days.
[[nodiscard]] int graceDays(BillingPeriod period);

// Intervals between charges, in days, that count for this period (bounds included).
struct IntervalWindow
{
    int minDays = 0;
    int maxDays = 0;
};
[[nodiscard]] IntervalWindow window(BillingPeriod period);

// What an amount charged once a period costs a month, rounded to the minor unit with
// halves away from zero.
[[nodiscard]] qint64 monthlyOf(BillingPeriod period, qint64 amountMinor);

// The first period (in the order of all()) whose window holds at least one of the
// intervals and at least 70 % of them; none when no period does.
[[nodiscard]] std::optional<BillingPeriod> periodOf(std::span<const qint64> intervalDays);

} // namespace BillingPeriods
