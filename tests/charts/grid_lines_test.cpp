// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_printers.h"
#include "charts/grid_lines.h"

#include <gtest/gtest.h>

TEST(GridLines, DashesStartAtTheLeftAndTheLastIsCut)
{
    // Dashes are dash long, then a gap, starting at p1; a dash that would pass p2 is cut there, so
    // 18 px with 4 and 4 gives 0-4, 8-12 and 16-18. A zero gap gives one whole line; a zero-length
    // line or a zero dash gives none.
    const struct
    {
        QLineF line;
        double dash;
        double gap;
        QList<QLineF> dashes;
    } cases[] = {
        {{0, 5, 20, 5}, 4, 4, {{0, 5, 4, 5}, {8, 5, 12, 5}, {16, 5, 20, 5}}},
        {{0, 5, 18, 5}, 4, 4, {{0, 5, 4, 5}, {8, 5, 12, 5}, {16, 5, 18, 5}}},
        {{10, 0, 10, 10}, 4, 2, {{10, 0, 10, 4}, {10, 6, 10, 10}}},
        {{0, 5, 20, 5}, 4, 0, {{0, 5, 20, 5}}},
        {{3, 3, 3, 3}, 4, 4, {}},
        {{0, 5, 20, 5}, 0, 4, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dashSegments(c.line, c.dash, c.gap), c.dashes);
}

TEST(GridLines, LinesLieOnWholeDevicePixels)
{
    // (position, line width, pixel ratio) -> position: a 1 px line at ratio 1 on a pixel's middle;
    // at ratio 2 it covers two device pixels, so it sits on a pixel edge.
    const struct
    {
        double at;
        double width;
        double ratio;
        double snapped;
    } cases[] = {
        {10.3, 1, 1, 10.5}, {10.9, 1, 1, 10.5}, {10.3, 1, 2, 10.5}, {10.1, 1, 2, 10.0},
        {10.3, 2, 1, 10.0}, {10.3, 1, 1.5, 10.0}, {10.3, 1, 0, 10.5},
    };
    // A line of width 2 at ratio 1, or width 1 at ratio 1.5, lands on the whole position 10.0.
    // Ratio 0 gives the same 10.5 as ratio 1.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(snapToPixel(c.at, c.width, c.ratio), c.snapped) << c.at << " @" << c.ratio;
}

TEST(GridLines, OneLinePerGridValueWithTheBaselineInsideThePlot)
{
    // An axis top of 120 on a plot 120 tall from y 0 maps 0 to y 120, 50 to y 70 and 100 to y 20.
    const ValueAxis axis{120, {0, 50, 100}};
    // At ratio 1 every line moves half a pixel onto a pixel's middle; the baseline moves up to
    // 119.5 rather than down to 120.5, so it stays inside the plot.
    EXPECT_EQ(gridLines(axis, QRectF(10, 0, 100, 120), 1, 1),
              (QList<QLineF>{{10, 119.5, 110, 119.5}, {10, 70.5, 110, 70.5}, {10, 20.5, 110, 20.5}}));
    // At ratio 2 the inner lines stay on pixel edges, but the baseline still moves to 119.5 so
    // that it stays inside the plot's bottom.
    EXPECT_EQ(gridLines(axis, QRectF(10, 0, 100, 120), 1, 2),
              (QList<QLineF>{{10, 119.5, 110, 119.5}, {10, 70, 110, 70}, {10, 20, 110, 20}}));
}
