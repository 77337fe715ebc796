// SPDX-License-Identifier: GPL-3.0-or-later
#include "period_parts.h"

namespace PeriodParts {

// Custom is checked first so its two days are kept; any other int outside allTime..custom, such as
// -1 or 42, becomes this month.
PeriodSelection toSelection(int period, QDate start, QDate end)
{
    if (period == int(ReportPeriod::custom))
        return PeriodSelection::custom(start, end);
    if (period < int(ReportPeriod::allTime) || period > int(ReportPeriod::custom))
        return PeriodSelection(ReportPeriod::thisMonth);
    return PeriodSelection(ReportPeriod(period));
}

} // namespace PeriodParts
