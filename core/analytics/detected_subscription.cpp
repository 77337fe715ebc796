// SPDX-License-Identifier: GPL-3.0-or-later
#include "analytics/detected_subscription.h"

qint64 DetectedSubscription::daysUntil(Instant now) const
{
    // Calendar dates, not elapsed hours: a 23-hour night still moves a day.
    return now.toLocal().date().daysTo(nextDate.toLocalTime().date());
}
