// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The size of the time buckets a breakdown is cut into.
enum class BreakdownBucket { day, month, year };

namespace BreakdownBuckets {
// "Day", "Month", "Year".
[[nodiscard]] QString label(BreakdownBucket bucket);
// "By day", "By month", "By year".
[[nodiscard]] QString byLabel(BreakdownBucket bucket);
} // namespace BreakdownBuckets
