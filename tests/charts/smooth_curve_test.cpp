// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_printers.h"
#include "charts/smooth_curve.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Pairs xs with ys by index, so ys must be at least as long as xs.
QList<QPointF> pointsOf(const QList<double> &xs, const QList<double> &ys)
{
    QList<QPointF> out;
    for (qsizetype i = 0; i < xs.size(); ++i)
        out.append(QPointF(xs[i], ys[i]));
    return out;
}

// x runs 0, 40, 80, ... so the cases differ only in their heights.
QList<double> evenXs(qsizetype count)
{
    QList<double> out;
    for (qsizetype i = 0; i < count; ++i)
        out.append(double(i) * 40);
    return out;
}

} // namespace

TEST(SmoothCurve, MonotoneCurveNeverOvershootsItsPoints)
{
    // y grows downwards on screen, but the rule is the same: every segment stays between its
    // two points, so an area filled under the curve never pokes past them (nor below a zero).
    const struct
    {
        const char *name;
        QList<double> xs;
        QList<double> ys;
    } cases[] = {
        {"spike", evenXs(5), {100, 100, 0, 100, 100}},
        {"step up and down", evenXs(4), {100, 0, 0, 100}},
        {"ramp", evenXs(4), {0, 10, 20, 30}},
        {"zigzag", evenXs(5), {50, 0, 50, 0, 50}},
        {"plateau then drop", evenXs(4), {10, 10, 10, 90}},
        {"steep then flat", evenXs(5), {0, 90, 95, 96, 96}},
        {"uneven spacing", {0, 5, 80, 90, 200}, {30, 0, 60, 10, 10}},
        {"two points", evenXs(2), {0, 80}},
    };
    for (const auto &c : cases) {
        const QList<QPointF> points = pointsOf(c.xs, c.ys);
        // Each segment joins two neighbouring points, with control points c1 and c2 between them.
        const QList<CubicSegment> curve = monotoneCurve(points);
        ASSERT_EQ(curve.size(), points.size() - 1) << c.name;
        for (qsizetype i = 0; i < curve.size(); ++i) {
            EXPECT_EQ(curve[i].from, points[i]) << c.name;
            EXPECT_EQ(curve[i].to, points[i + 1]) << c.name;
            const double lo = std::min(points[i].y(), points[i + 1].y());
            const double hi = std::max(points[i].y(), points[i + 1].y());
            double lastX = points[i].x();
            // 64 samples per segment check that y stays between the segment's ends and that x
            // never decreases; step 0 is skipped because it is the segment's start point.
            for (int step = 1; step <= 64; ++step) {
                const QPointF p = pointOn(curve[i], step / 64.0);
                EXPECT_GE(p.y(), lo - 1e-9) << c.name << " segment " << i;
                EXPECT_LE(p.y(), hi + 1e-9) << c.name << " segment " << i;
                EXPECT_GE(p.x(), lastX - 1e-9) << c.name << ": the curve never runs backwards";
                lastX = p.x();
            }
        }
    }
}

TEST(SmoothCurve, MonotoneCurveOfAStraightRunIsStraight)
{
    // The points (0,0), (40,30) and (80,60) have a slope of 0.75, so both control points of each
    // segment must lie on that same line.
    const QList<CubicSegment> curve = monotoneCurve(pointsOf(evenXs(3), {0, 30, 60}));
    for (const CubicSegment &s : curve) {
        EXPECT_DOUBLE_EQ(s.c1.y(), s.from.y() + (s.c1.x() - s.from.x()) * 0.75);
        EXPECT_DOUBLE_EQ(s.c2.y(), s.from.y() + (s.c2.x() - s.from.x()) * 0.75);
    }
}

TEST(SmoothCurve, DegenerateInputs)
{
    EXPECT_TRUE(monotoneCurve({}).isEmpty());
    EXPECT_TRUE(monotoneCurve({{5, 5}}).isEmpty());
    EXPECT_TRUE(midpointCurve({{5, 5}}).isEmpty());
    // Two points at one x (a plot of no width) are joined straight rather than dividing by 0.
    const QList<CubicSegment> same = monotoneCurve({{10, 0}, {10, 50}});
    // Both control points fall onto the end points, giving a straight vertical segment.
    EXPECT_EQ(same, (QList<CubicSegment>{{{10, 0}, {10, 0}, {10, 50}, {10, 50}}}));
}

TEST(SmoothCurve, MidpointCurveHoldsEachPointsHeightToTheMiddle)
{
    // Each segment's control points sit at the x midpoint, the first at the start's height and the
    // second at the end's: (0,10) to (10,30) gets (5,10) and (5,30).
    EXPECT_EQ(midpointCurve({{0, 10}, {10, 30}, {30, 0}}),
              (QList<CubicSegment>{{{0, 10}, {5, 10}, {5, 30}, {10, 30}}, {{10, 30}, {20, 30}, {20, 0}, {30, 0}}}));
}

TEST(SmoothCurve, PrefixFollowsTheLength)
{
    // Two straight segments of 50 px each.
    const QList<CubicSegment> line = midpointCurve({{0, 10}, {50, 10}, {100, 10}});
    // Two flat 50 px segments measure 100, and (0,0) to (3,4) measures 5, the 3-4-5 triangle.
    EXPECT_NEAR(curveLength(line), 100, 1e-9);
    EXPECT_NEAR(curveLength(monotoneCurve({{0, 0}, {3, 4}})), 5, 1e-9);
    const struct
    {
        double fraction;
        qsizetype segments;
        QPointF tip;
    } cases[] = {{0, 0, {0, 10}}, {0.25, 1, {25, 10}}, {0.5, 1, {50, 10}}, {0.75, 2, {75, 10}}, {1, 2, {100, 10}},
                 {7, 2, {100, 10}}, {-1, 0, {0, 10}}};
    // Fractions act as if limited to 0..1, so 7 gives the whole curve and -1 gives its start. At
    // 0.25 and 0.5 one segment is kept, with the tip at x 25 and at the joint at x 50; 0.75 needs
    // both segments.
    for (const auto &c : cases) {
        const CurvePart part = curvePrefix(line, c.fraction);
        EXPECT_EQ(part.segments.size(), c.segments) << c.fraction;
        // Within a step of the measuring polyline the length is taken as even: a small error.
        EXPECT_NEAR(part.tip.x(), c.tip.x(), 0.05) << c.fraction;
        // y is checked tightly because every point of this curve lies at height 10.
        EXPECT_NEAR(part.tip.y(), c.tip.y(), 1e-9) << c.fraction;
        if (!part.segments.isEmpty()) {
            EXPECT_NEAR(part.segments.constLast().to.x(), part.tip.x(), 1e-9) << "the prefix ends at its tip";
        }
    }
    // An empty curve gives no segments at any fraction.
    EXPECT_TRUE(curvePrefix({}, 0.5).segments.isEmpty());
}
