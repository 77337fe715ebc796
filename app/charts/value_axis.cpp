// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_axis.h"

#include <algorithm>
#include <array>
#include <cmath>

// Builds the value axis every chart shares. drawnValue turns negative and non-finite input into 0.
// niceStep picks a round grid step for a span. valueAxis scales the largest value by the headroom
// and lays ticks at that step below the top. valueToY maps a value onto a plot's height. Inputs
// pass through drawnValue or a similar check first, so NaN or infinity never reaches the step or
// tick arithmetic.
double drawnValue(double value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

double niceStep(double span, int maxIntervals, double minStep)
{
    minStep = drawnValue(minStep);
    span = drawnValue(span);
    if (span <= 0 || maxIntervals < 1)
        return std::max(minStep, 1.0);
    const double raw = span / maxIntervals;
    // Example: span 730 over 4 intervals gives raw 182.5 and magnitude 100; 1 × 100 falls short,
    // so 2 × 100 = 200 is chosen.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // Used when raw is above 5 × magnitude, e.g. raw 7 gives step 10.
    double step = 10 * magnitude;
    for (const double m : std::array{1.0, 2.0, 2.5, 5.0}) {
        // A little slack so that 0.3 / 0.1 style rounding never skips the exact match.
        if (m * magnitude >= raw * (1 - 1e-9)) {
            step = m * magnitude;
            break;
        }
    }
    // Whole multiples of the smallest step, so that money in minor units never gets half units.
    return minStep > 0 ? std::max(std::ceil(step / minStep - 1e-9) * minStep, minStep) : step;
}

ValueAxis valueAxis(double largest, double headroom, int maxIntervals, double minStep)
{
    largest = drawnValue(largest);
    headroom = std::isfinite(headroom) && headroom >= 1 ? headroom : 1;
    ValueAxis axis;
    axis.top = largest > 0 ? largest * headroom : 1;
    const double step = niceStep(axis.top, maxIntervals, minStep);
    for (int k = 1;; ++k) {
        const double tick = k * step;
        // The step is always above 0, so the loop ends. Example: top 803 gives step 250 and ticks
        // 250, 500, 750 after the default 0; 1000 stops it.
        if (tick >= axis.top * (1 - 1e-9))
            break;
        axis.ticks.append(tick);
    }
    return axis;
}

double valueToY(double value, double top, double bottom, double topEdge)
{
    // Also catches a NaN top, since every comparison with NaN is false.
    if (!(top > 0))
        return bottom;
    const double share = std::clamp(drawnValue(value) / top, 0.0, 1.0);
    // Example: value 250, top 1000, bottom 200, topEdge 0 gives 200 − 200 × 0.25 = 150.
    return bottom + (topEdge - bottom) * share;
}
