// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The preset periods, in the order the period sheet lists them; `custom` stands for a
// range of chosen days (see PeriodSelection).
enum class ReportPeriod { allTime, today, thisWeek, thisMonth, previousMonth, last3Months, thisYear, custom };

namespace ReportPeriods {
// "All time", "Today", ..., "Custom range".
[[nodiscard]] QString label(ReportPeriod period);
// Every value in order, `custom` last.
[[nodiscard]] const QList<ReportPeriod> &all();
} // namespace ReportPeriods
