// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_printers.h"
#include "charts/line_layout.h"

#include <gtest/gtest.h>

TEST(LineLayout, SparklinePoints)
{
    // Points keep 4 px from each side of the 100 by 40 box, so x runs from 4 to 96 in steps of 92
    // / (count - 1), which is 18.4 for six values.
    const QSizeF box(100, 40);
    // For -5, 15, 5 the range -5..15 spans y 36 down to 4, so 5, halfway through the range, lands
    // at y 20.
    const struct
    {
        const char *name;
        QList<double> values;
        QList<QPointF> points;
    } cases[] = {
        // Equal values widen the range by 1 either way: a flat line in the vertical middle.
        {"six equal values", {7, 7, 7, 7, 7, 7}, {{4, 20}, {22.4, 20}, {40.8, 20}, {59.2, 20}, {77.6, 20}, {96, 20}}},
        {"lowest at the bottom, highest at the top", {-5, 15, 5}, {{4, 36}, {50, 4}, {96, 20}}},
        {"one value draws nothing", {3}, {}},
        {"no values", {}, {}},
    };
    for (const auto &c : cases) {
        const QList<QPointF> points = sparklinePoints(c.values, box);
        ASSERT_EQ(points.size(), c.points.size()) << c.name;
        for (qsizetype i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x(), c.points[i].x(), 1e-9) << c.name;
            EXPECT_NEAR(points[i].y(), c.points[i].y(), 1e-9) << c.name;
        }
    }
}

TEST(LineLayout, LinePointsSpreadOverThePlotWithNegativesOnTheBaseline)
{
    const QRectF plot(10, 0, 100, 50);
    // Three points over a plot 100 wide from x 10 sit at x 10, 60 and 110; with axis top 100 and
    // height 50, 100 maps to y 0 and -20 is drawn as 0 at y 50.
    EXPECT_EQ(linePoints({0, 100, -20}, plot, 100), (QList<QPointF>{{10, 50}, {60, 0}, {110, 50}}));
    EXPECT_EQ(linePoints({50}, plot, 100), QList<QPointF>{QPointF(60, 25)}) << "a lone point in the middle";
}

TEST(LineLayout, TapsPickTheNearestPointWithinReach)
{
    // Series 0 runs from (0,0) to (50,50) and series 1 from (50,60) to (100,0); the reach passed
    // below is 32 px.
    const QList<QList<QPointF>> series = {{{0, 0}, {50, 50}}, {{50, 60}, {100, 0}}};
    const struct
    {
        const char *name;
        QPointF tap;
        PointHit hit;
    } cases[] = {
        {"on a point", {49, 49}, {0, 1}},
        {"nearer the other line", {50, 57}, {1, 0}},
        // 5 px from both: the later one, drawn on top, wins.
        {"equally near two points", {50, 55}, {1, 0}},
        {"out of reach", {75, 30}, {}},
    };
    // (75, 30) is the square root of 1025, about 32.02 px, from (50, 50), just past the reach, so
    // it gives an empty PointHit.
    for (const auto &c : cases)
        EXPECT_EQ(nearestPoint(series, c.tap, 32), c.hit) << c.name;
}

TEST(LineLayout, NearestColumn)
{
    const QRectF plot(0, 0, 100, 50);
    const struct
    {
        int count;
        double x;
        int column;
    } cases[] = {{6, 0, 0}, {6, 9.9, 0}, {6, 10, 1}, {6, 31, 2}, {6, 100, 5}, {6, -1, -1}, {6, 101, -1}, {1, 80, 0},
                 {0, 50, -1}};
    // Six columns over 100 px sit at x 0, 20, ..., 100 and switch halfway between them: 9.9 picks
    // 0, 10 picks 1 and 31 picks 2. An x outside the plot gives -1, a single column takes any x
    // inside, and zero columns give -1.
    for (const auto &c : cases)
        EXPECT_EQ(nearestColumn(c.count, plot, c.x), c.column) << c.count << " @" << c.x;
}
