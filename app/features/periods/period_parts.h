// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_selection.h"

#include <QDate>

// A period selection as QML carries it: the ReportPeriod value as an int, and the first and last
// day (QDates, invalid unless custom).
namespace PeriodParts {
// An unknown period value reads as this month, the screens' usual default.
[[nodiscard]] PeriodSelection toSelection(int period, QDate start, QDate end);
} // namespace PeriodParts
