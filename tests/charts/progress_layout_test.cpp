// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_printers.h"
#include "charts/progress_layout.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ProgressLayout, FillLength)
{
    // The fill is fraction times the 200 px track, kept within 0..200 and raised to minFill when
    // positive: 0.01 gives 2 px, which is lifted to 8. Zero, negatives and NaN give 0, and
    // infinity gives 200.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double fraction;
        double minFill;
        double length;
    } cases[] = {
        {0.5, 8, 100}, {0.01, 8, 8}, {0, 8, 0}, {-0.2, 8, 0}, {1.7, 8, 200}, {nan, 8, 0}, {inf, 8, 200}, {-inf, 8, 0},
        // A minimum longer than the track fills the track and no more.
        {0.01, 300, 200},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(fillLength(c.fraction, 200, c.minFill), c.length) << c.fraction;
}

TEST(ProgressLayout, SplitBarPartsFollowTheirWeights)
{
    const QRectF box(10, 0, 200, 6);
    // The bar takes half of the 200 px box, which is 100 px, and weights 300 and 100 split it into
    // 75 and 25 px, laid left to right from x 10.
    const SplitBar split = splitBar({300, 100}, 0.5, box);
    EXPECT_EQ(split.bar, QRectF(10, 0, 100, 6));
    EXPECT_EQ(split.parts, (QList<QRectF>{{10, 0, 75, 6}, {85, 0, 25, 6}}));

    // 1 of 100,000 rounds to a weight of 0 and is kept at 1 (a hair, but there).
    const SplitBar sliver = splitBar({99999, 1}, 1, box);
    ASSERT_EQ(sliver.parts.size(), 2);
    // At fraction 1 the bar is the full 200 px, and the sliver is expected to be one part in 1001
    // of it.
    EXPECT_NEAR(sliver.parts[1].width(), 200.0 / 1001, 1e-9);

    const SplitBar empty = splitBar({0, -5}, 0.5, box);
    EXPECT_TRUE(empty.parts.isEmpty()) << "nothing above 0: one muted bar";
    EXPECT_EQ(empty.bar, QRectF(10, 0, 100, 6));

    // Fraction 0 still gives 4 px, and fraction 3 is capped at the box's 200 px.
    EXPECT_EQ(splitBar({5}, 0, box).bar.width(), 4) << "never narrower than 4 px";
    EXPECT_EQ(splitBar({5}, 3, box).bar.width(), 200);
}
