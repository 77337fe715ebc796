// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_printers.h"
#include "charts/ring_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Angles
{
    double start;
    double sweep;
};

// Keeps only each slice's start and sweep, so cases compare just the angles.
QList<Angles> anglesOf(const QList<RingSlice> &slices)
{
    QList<Angles> out;
    for (const RingSlice &s : slices)
        out.append({s.startAngle, s.sweep});
    return out;
}

} // namespace

TEST(RingLayout, SlicesShareTheCircleLessTheGaps)
{
    // Angles are in degrees from a start of -90, the top. Each slice gives up half the gap at each
    // end, so two halves of 180 become sweeps of 178 starting at -89 and 91. Progress scales the
    // whole circle, so at 0.5 each half has 90 and keeps 88. In the sliver case, 1/200 of 360 is
    // 1.8: it is centred at -89.55 with 0.9, and the rest starts at -90 + 1.8 + 1.
    const struct
    {
        const char *name;
        QList<double> values;
        double gap;
        double progress;
        QList<Angles> angles;
    } cases[] = {
        {"two halves", {50, 50}, 2, 1, {{-89, 178}, {91, 178}}},
        {"a quarter and the rest", {1, 3}, 4, 1, {{-88, 86}, {2, 266}}},
        // A lone slice closes the ring: no gap at the top.
        {"one slice", {0, 40, 0}, 2, 1, {{-90, 0}, {-90, 360}, {270, 0}}},
        {"negative values take no room", {-10, 10, 10}, 0, 1, {{-90, 0}, {-90, 180}, {90, 180}}},
        {"nothing to share", {0, 0}, 2, 1, {{-90, 0}, {-90, 0}}},
        // 1.8 degrees is less than two gaps: it keeps half of its share instead of vanishing.
        {"a sliver", {1, 199}, 2, 1, {{-89.55, 0.9}, {-87.2, 356.2}}},
        {"half grown", {50, 50}, 2, 0.5, {{-89, 88}, {1, 88}}},
    };
    for (const auto &c : cases) {
        const QList<Angles> angles = anglesOf(ringSlices(c.values, c.gap, -90, c.progress));
        ASSERT_EQ(angles.size(), c.angles.size()) << c.name;
        for (qsizetype i = 0; i < angles.size(); ++i) {
            // The start of an empty slice is not checked; only its zero sweep is compared.
            if (c.angles[i].sweep > 0) {
                EXPECT_NEAR(angles[i].start, c.angles[i].start, 1e-9) << c.name << " slice " << i;
            }
            EXPECT_NEAR(angles[i].sweep, c.angles[i].sweep, 1e-9) << c.name << " slice " << i;
        }
    }
    // With the default arguments, the first of two halves is centred on 0 degrees.
    const QList<RingSlice> halves = ringSlices({50, 50}, 2);
    EXPECT_NEAR(halves[0].midAngle, 0, 1e-9) << "the first half's middle points right";
}

TEST(RingLayout, TapsHitASliceNotTheHoleNorTheGaps)
{
    // Ring around (100, 100) from radius 50 to 80; halves from the top (right half first).
    const QList<RingSlice> halves = ringSlices({50, 50}, 2);
    const QPointF centre(100, 100);
    const struct
    {
        const char *name;
        QPointF at;
        int selected;
        int slice;
    } cases[] = {
        {"right half", polarPoint(centre, 65, -45), -1, 0},
        {"left half", polarPoint(centre, 65, 180), -1, 1},
        {"in the gap at the top", polarPoint(centre, 65, -90), -1, -1},
        {"in the gap at the bottom", polarPoint(centre, 65, 90), -1, -1},
        {"in the hole", {100, 100}, -1, -1},
        {"just inside the hole", polarPoint(centre, 49, 0), -1, -1},
        {"outside the ring", polarPoint(centre, 81, 0), -1, -1},
        {"the selected slice reaches further", polarPoint(centre, 84, 0), 0, 0},
        {"but not its neighbour", polarPoint(centre, 84, 180), 0, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hitRing(halves, centre, 50, 80, c.at, c.selected, 86), c.slice) << c.name;

    const QList<RingSlice> whole = ringSlices({0, 5}, 2);
    // With one empty slice the other sweeps all 360 degrees, so the top, a gap for two halves,
    // hits slice 1; with no positive values nothing is hit.
    EXPECT_EQ(hitRing(whole, centre, 50, 80, polarPoint(centre, 65, -90)), 1) << "a full ring has no seam";
    EXPECT_EQ(hitRing(ringSlices({0, 0}, 2), centre, 50, 80, polarPoint(centre, 65, 0)), -1);
}

TEST(RingLayout, GapsAreMeasuredInPixelsAtARadius)
{
    // 3 px of arc at radius 65 is 3/65 radians, about 2.6444 degrees; radius 0 gives 0 rather than
    // a division by zero.
    EXPECT_NEAR(gapAngle(3, 65), 2.6444, 1e-4);
    EXPECT_EQ(gapAngle(3, 0), 0);
    const QPointF p = polarPoint({10, 10}, 5, 90);
    EXPECT_NEAR(p.x(), 10, 1e-9);
    EXPECT_NEAR(p.y(), 15, 1e-9) << "90 degrees points down the screen";
}
