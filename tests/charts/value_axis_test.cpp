// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/value_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ValueAxis, TopAndGridValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double largest;
        double headroom;
        double minStep;
        double top;
        QList<double> ticks;
    };
    const Case cases[] = {
        {100, 1.2, 1, 120, {0, 50, 100}},
        {1000, 1.15, 1, 1150, {0, 500, 1000}},
        // The top itself never gets a grid value (it would carry a label at the very top).
        {100, 1.0, 1, 100, {0, 25, 50, 75}},
        // Nothing above 0: the axis runs to 1, and whole minor units leave only the baseline.
        {0, 1.2, 1, 1, {0}},
        {0, 1.2, 0, 1, {0, 0.25, 0.5, 0.75}},
        {-50, 1.2, 1, 1, {0}},
        {nan, 1.2, 1, 1, {0}},
        {std::numeric_limits<double>::infinity(), 1.2, 1, 1, {0}},
        // A step of 2.5 minor units would label half units: it rounds up to whole ones.
        {7, 1.2, 1, 8.4, {0, 3, 6}},
        // A headroom below 1 would cut the largest bar: it is taken as 1.
        {100, 0.5, 1, 100, {0, 25, 50, 75}},
    };
    for (const Case &c : cases) {
        const ValueAxis axis = valueAxis(c.largest, c.headroom, 4, c.minStep);
        EXPECT_DOUBLE_EQ(axis.top, c.top) << c.largest << " x " << c.headroom;
        EXPECT_EQ(axis.ticks, c.ticks) << c.largest << " x " << c.headroom;
    }
}

TEST(ValueAxis, NiceStepsAreOneTwoTwoAndAHalfOrFiveTimesAPowerOfTen)
{
    const std::pair<std::pair<double, int>, double> cases[] = {
        {{1, 4}, 0.25}, {{10, 4}, 2.5}, {{0.3, 3}, 0.1}, {{12345, 4}, 5000}, {{180, 4}, 50}, {{6, 3}, 2}, {{0, 4}, 1},
    };
    for (const auto &[input, step] : cases)
        EXPECT_DOUBLE_EQ(niceStep(input.first, input.second), step) << input.first << " / " << input.second;
}

TEST(ValueAxis, ValuesMapOntoThePlotAndStayInside)
{
    // Plot from y = 200 (value 0) up to y = 20 (value top = 120).
    const std::pair<double, double> cases[] = {{0, 200}, {60, 110}, {120, 20}, {500, 20}, {-10, 200}};
    for (const auto &[value, y] : cases)
        EXPECT_DOUBLE_EQ(valueToY(value, 120, 200, 20), y) << value;
    EXPECT_DOUBLE_EQ(valueToY(5, 0, 200, 20), 200) << "an axis without a top draws everything on the baseline";
}
