// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cmath>
#include <limits>

// Amounts and percentages round to the nearest whole number with halves away from zero
// (2.5 -> 3, -2.5 -> -3). std::round already does that; the guards below keep the
// conversion defined: a value outside the qint64 range saturates and NaN gives 0, so a
// caller that checks its bounds afterwards never sees undefined behaviour.
[[nodiscard]] inline qint64 roundHalfAwayFromZero(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    // 2^63 is exactly representable, qint64's maximum is not.
    constexpr double kLimit = 9223372036854775808.0;
    if (rounded >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (rounded < -kLimit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}
