// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_printers.h"
#include "charts/axis_labels.h"

#include <gtest/gtest.h>

namespace {

// `count` labels `width` wide, centred in equal slots across `span` pixels.
QList<double> centresIn(int count, double span)
{
    QList<double> out;
    for (int i = 0; i < count; ++i)
        out.append(span / count * (i + 0.5));
    return out;
}

} // namespace

TEST(AxisLabels, BucketStepsGrowWithTheCount)
{
    const std::pair<int, int> cases[] = {{1, 1}, {15, 1}, {16, 2}, {29, 2}, {30, 5}, {81, 5}, {82, 10}, {400, 10}};
    for (const auto &[count, step] : cases)
        EXPECT_EQ(bucketLabelStep(count), step) << count;
}

TEST(AxisLabels, ThinningKeepsLabelsApart)
{
    const QList<double> month(12, 24);
    const struct
    {
        const char *name;
        int count;
        double span;
        LabelRule rule;
        QList<int> shown;
    } cases[] = {
        {"twelve months, wide", 12, 600, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"every other month, the last always", 12, 600, {2, false, true}, {0, 2, 4, 6, 8, 10, 11}},
        // 17.5 px a month: every other label fits (35 px apart for 24 px labels and a 6 px gap).
        {"twelve months, narrow", 12, 210, {}, {0, 2, 4, 6, 8, 10}},
        // The kept last month pushes out its crowded neighbour rather than the step growing.
        {"narrow, the last always", 12, 210, {2, false, true}, {0, 2, 4, 6, 8, 11}},
        // 10 px a month: every third label is still too close, every fourth fits.
        {"twelve months, very narrow", 12, 120, {}, {0, 4, 8}},
        {"counted from the newest", 12, 600, {5, true, false}, {1, 6, 11}},
        {"from the newest, narrow", 12, 120, {1, true, false}, {3, 7, 11}},
        {"one label", 1, 30, {}, {0}},
        // Not even two fit side by side: the one the rule anchors on.
        {"no room", 3, 20, {}, {0}},
        {"no room, newest", 3, 20, {1, true, false}, {2}},
    };
    for (const auto &c : cases) {
        const QList<double> widths = month.first(c.count);
        EXPECT_EQ(visibleLabels(centresIn(c.count, c.span), widths, c.rule, 6, 0, c.span), c.shown) << c.name;
    }
}

TEST(AxisLabels, ThinningCountsLabelsWhereTheyAreDrawn)
{
    // Apart by their centres (8 px between), but the first is moved in from the edge to 0..24.
    EXPECT_EQ(visibleLabels({4, 36}, {24, 24}, {}, 6, 0, 100), QList<int>{0});
    EXPECT_EQ(visibleLabels({40, 72}, {24, 24}, {}, 6, 0, 100), (QList<int>{0, 1}));
}

TEST(AxisLabels, BoxesMoveInsideTheChart)
{
    const QRectF bounds(0, 0, 200, 100);
    const struct
    {
        QPointF anchor;
        QSizeF size;
        QRectF box;
    } cases[] = {
        {{100, 50}, {40, 10}, {80, 45, 40, 10}},
        {{5, 50}, {40, 10}, {0, 45, 40, 10}},
        {{198, 98}, {40, 10}, {160, 90, 40, 10}},
        // Too wide to fit: left centred rather than pushed to one side.
        {{100, 50}, {300, 10}, {-50, 45, 300, 10}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(boxInside(c.anchor, c.size, bounds), c.box);
}

TEST(AxisLabels, PlotLeavesRoomForTheLabels)
{
    EXPECT_EQ(plotArea(QRectF(0, 0, 300, 180), 40, 24, 6), QRectF(40, 6, 260, 150));
    EXPECT_EQ(plotArea(QRectF(0, 0, 30, 20), 40, 24, 6), QRectF(40, 6, 0, 0)) << "no room left: an empty plot";
}
