// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// The value axis of every chart: it starts at 0 and leaves some headroom above the largest
// value, with grid values at round steps under the top.
struct ValueAxis
{
    // The value drawn at the top edge of the plot; always above 0.
    double top = 1;
    // 0 first, then one round step apart, all strictly below `top` (the top gets no label).
    QList<double> ticks{0.0};

    friend bool operator==(const ValueAxis &, const ValueAxis &) = default;
};

// The smallest of 1, 2, 2.5 and 5 times a power of ten that splits `span` into at most
// `maxIntervals` parts; with a `minStep`, rounded up to a whole multiple of it (money in minor
// units has no half units).
[[nodiscard]] double niceStep(double span, int maxIntervals, double minStep = 0);

// top = largest × headroom, or 1 when nothing is above 0 (negative, NaN and infinite values
// count as 0), with the grid values under it.
[[nodiscard]] ValueAxis valueAxis(double largest, double headroom, int maxIntervals = 4, double minStep = 0);

// Maps a value between 0 and `top` onto a plot's height: 0 on `bottom`, `top` on `topEdge`.
// Values outside stay on the plot's edges, so nothing is drawn outside it.
[[nodiscard]] double valueToY(double value, double top, double bottom, double topEdge);

// The value a chart draws for `value`: negative and non-finite values are drawn as 0.
[[nodiscard]] double drawnValue(double value);
