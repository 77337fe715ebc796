// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <limits>

// Records put no upper bound on amounts, so ledger sums are formed in 128 bits and
// saturate at the ends of qint64 instead of wrapping into a figure of the opposite sign.
[[nodiscard]] inline qint64 clampedAmount(__int128 value)
{
    if (value > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (value < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

[[nodiscard]] inline qint64 saturatingSum(qint64 a, qint64 b)
{
    return clampedAmount(__int128(a) + b);
}

[[nodiscard]] inline qint64 saturatingDifference(qint64 a, qint64 b)
{
    return clampedAmount(__int128(a) - b);
}
