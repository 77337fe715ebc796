// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analytics/bucket_total.h"
#include "analytics/period_selection.h"
#include "analytics/spending_breakdown_bucket.h"

#include <QString>

// How a breakdown bucket is named and opened from a chart: "2025", "March 2025", "Fri, 7 Mar".
[[nodiscard]] QString bucketLabel(const BucketTotal &total, BreakdownBucket bucket);

// The bucket's days as a custom selection, its last day being the one before its end.
[[nodiscard]] PeriodSelection selectionFor(const BucketTotal &total);
