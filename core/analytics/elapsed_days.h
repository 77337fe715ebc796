// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/period_range.h"

#include <QDateTime>

// The calendar days of `range` that have begun by `now` (today counts whole), at least 1:
// the divisor of "a day" averages, so a period still running is not averaged over its future.
[[nodiscard]] int elapsedDays(const PeriodRange &range, const QDateTime &now);
