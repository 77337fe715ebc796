// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_printers.h"
#include "charts/bar_layout.h"

#include <gtest/gtest.h>

namespace {

// Three slots 100 wide over a plot 100 high whose top is the value 100.
const QRectF kPlot(0, 0, 300, 100);

// Builds a style with a fixed bar width and corner radius, leaving every other field at its
// default.
BarStyle fixedBars(double width, double radius)
{
    BarStyle style;
    style.fixedWidth = width;
    style.cornerRadius = radius;
    return style;
}

// Collects the bar rectangles in layout order (slot by slot), so whole layouts can be compared as
// one list.
QList<QRectF> rectsOf(const BarLayout &layout)
{
    QList<QRectF> out;
    for (const BarRect &bar : layout.bars)
        out.append(bar.rect);
    return out;
}

QList<double> radiiOf(const BarLayout &layout)
{
    QList<double> out;
    for (const BarRect &bar : layout.bars)
        out.append(bar.radius);
    return out;
}

} // namespace

TEST(BarLayout, SingleBarsStandCentredInTheirSlotsWithNegativesDrawnAsZero)
{
    // With an axis top of 100 over kPlot, each unit is 1 px. So 50 gives a bar 50 high at y 50,
    // and a 14 px bar centred in slot 0 starts at x 50 − 7 = 43.
    const BarLayout layout = layoutBars({{50}, {100}, {-20}}, false, kPlot, 100, fixedBars(14, 5));
    EXPECT_EQ(layout.bands, (QList<QRectF>{{0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 100, 100}}));
    EXPECT_EQ(rectsOf(layout), (QList<QRectF>{{43, 50, 14, 50}, {143, 0, 14, 100}, {243, 100, 14, 0}}));
    // The zero-height bar drawn for −20 gets no rounding.
    EXPECT_EQ(radiiOf(layout), (QList<double>{5, 5, 0}));
    EXPECT_EQ(layout.bars[2].value, 0);
    EXPECT_EQ(layout.bars[0].track, QRectF(43, 0, 14, 100)) << "the track is the bar's column, full height";
}

TEST(BarLayout, BarSizes)
{
    BarStyle ratio;
    BarStyle narrow;
    // Caps each bar at 20 px whatever the slot allows.
    narrow.maxWidth = 20;
    BarStyle wider;
    // Makes the selected bar 1.5 times as wide as the others.
    wider.selectedWidthScale = 1.5;
    BarStyle lifted;
    // Lifts every bar, zeros included, to at least this fraction of the plot height.
    lifted.minFraction = 0.04;
    const QRectF plot200(0, 0, 200, 100);
    const QRectF plot100(0, 0, 100, 100);
    const struct
    {
        const char *name;
        QList<QList<double>> values;
        QRectF plot;
        BarStyle style;
        // Index of the selected bar, where −1 means none.
        int selected;
        QList<QRectF> rects;
    } cases[] = {
        // 62 % of the slot, less the gap, shared by the two bars.
        {"grouped", {{40, 80}}, plot100, ratio, -1, {{19, 60, 29, 40}, {52, 20, 29, 80}}},
        {"grouped, capped", {{40, 80}}, plot100, narrow, -1, {{28, 60, 20, 40}, {52, 20, 20, 80}}},
        // A lone bar has the whole plot as its slot.
        {"one bar", {{10}}, plot200, fixedBars(14, 5), -1, {{93, 90, 14, 10}}},
        // A fixed width wider than the slot shrinks to the slot.
        {"crowded", {{50}, {50}, {50}, {50}}, QRectF(0, 0, 40, 100), fixedBars(14, 5), -1,
         {{0, 50, 10, 50}, {10, 50, 10, 50}, {20, 50, 10, 50}, {30, 50, 10, 50}}},
        {"selected wider", {{50}, {50}}, plot200, wider, 1, {{33, 50, 34, 50}, {124.5, 50, 51, 50}}},
        // Never below 4 % of the plot, zeros included.
        {"minimum height", {{0}, {2}, {50}}, kPlot, lifted, -1, {{33, 96, 34, 4}, {133, 96, 34, 4}, {233, 50, 34, 50}}},
    };
    // Each case is laid out unstacked with an axis top of 100, and the case name is printed on
    // failure.
    for (const auto &c : cases)
        EXPECT_EQ(rectsOf(layoutBars(c.values, false, c.plot, 100, c.style, c.selected)), c.rects) << c.name;
}

// On a 100×100 plot the default style gives a 34 px column at x 33 with a 6 px corner. Segments
// stack upward: 30 fills 70..100, 20 fills 50..70 and 10 fills 40..50.
TEST(BarLayout, StacksGrowFromTheBottomAndOnlyTheTopSegmentIsRounded)
{
    const struct
    {
        QList<double> stack;
        QList<QRectF> rects;
        QList<double> radii;
    } cases[] = {
        {{30, 20, 10}, {{33, 70, 34, 30}, {33, 50, 34, 20}, {33, 40, 34, 10}}, {0, 0, 6}},
        // An empty top segment hands the rounding to the one under it.
        {{30, 20, 0}, {{33, 70, 34, 30}, {33, 50, 34, 20}, {33, 50, 34, 0}}, {0, 6, 0}},
        // Taller than the axis: cut at the plot's top edge.
        {{80, 60}, {{33, 20, 34, 80}, {33, 0, 34, 20}}, {0, 6}},
        // A thin top segment is rounded no more than its height.
        {{96, 3}, {{33, 4, 34, 96}, {33, 1, 34, 3}}, {0, 3}},
        {{0, 0}, {{33, 100, 34, 0}, {33, 100, 34, 0}}, {0, 0}},
    };
    for (const auto &c : cases) {
        // Each case is one slot holding one stack, with an axis top of 100 and the default style.
        const BarLayout layout = layoutBars({c.stack}, true, QRectF(0, 0, 100, 100), 100, BarStyle{});
        EXPECT_EQ(rectsOf(layout), c.rects) << c.stack.size();
        EXPECT_EQ(radiiOf(layout), c.radii) << c.stack.size();
    }
}

// With touch 24, reach is 12 px from a centre, so 61.9 hits bar 0 and 63 hits nothing. A tap
// equally far from two bars picks neither.
TEST(BarLayout, TapsHitTheNearestBarWithinReach)
{
    // Bars 14 wide centred at 50, 150 and 250; a tap counts within 12 px of a centre.
    const BarLayout three = layoutBars({{50}, {100}, {0}}, false, kPlot, 100, fixedBars(14, 5));
    // Reach wider than the gaps: taps between bars go to the nearer one.
    const struct
    {
        const char *name;
        QPointF at;
        double touch;
        // Slot index, then the bar within the slot. An empty BarHit means no hit.
        BarHit hit;
    } cases[] = {
        {"on a bar", {50, 80}, 24, {0, 0}},
        {"above a short bar", {50, 10}, 24, {0, 0}},
        {"just within reach", {61.9, 50}, 24, {0, 0}},
        {"beside every bar", {63, 50}, 24, {}},
        {"exactly between two bars", {100, 50}, 24, {}},
        {"between, but nearer the left", {99, 50}, 200, {0, 0}},
        {"exactly between, with reach across", {100, 50}, 200, {}},
        {"a zero bar keeps its column", {250, 60}, 24, {2, 0}},
        {"below the touch area", {50, 101}, 24, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hitBar(three, c.at, c.touch), c.hit) << c.name;
}

TEST(BarLayout, TapsOnOneBarAllZerosGroupsAndStacks)
{
    const BarLayout one = layoutBars({{10}}, false, QRectF(0, 0, 200, 100), 100, fixedBars(14, 5));
    // Uses hitBar's default touch size. The lone bar's centre is at 100, and a tap at 10 falls
    // outside its reach.
    EXPECT_EQ(hitBar(one, {100, 50}), (BarHit{0, 0}));
    EXPECT_EQ(hitBar(one, {10, 50}), BarHit{}) << "the far side of a lone bar's slot is beside it";

    const BarLayout zeros = layoutBars({{0}, {0}}, false, QRectF(0, 0, 200, 100), 100, BarStyle{});
    // Both zero bars have no height, yet a tap near the base still finds slot 1's column around x
    // 150.
    EXPECT_EQ(hitBar(zeros, {150, 99}), (BarHit{1, 0}));

    const BarLayout grouped = layoutBars({{40, 80}}, false, QRectF(0, 0, 100, 100), 100, BarStyle{});
    // The group's two bars are centred at 33.5 and 66.5. A tap at 66 hits the second one, and 50
    // is exactly between them.
    EXPECT_EQ(hitBar(grouped, {66, 50}), (BarHit{0, 1}));
    EXPECT_EQ(hitBar(grouped, {50, 50}), BarHit{}) << "right between the two bars of a group";

    const BarLayout stacked = layoutBars({{30, 20, 10}}, true, QRectF(0, 0, 100, 100), 100, BarStyle{});
    // y 60 falls in the middle segment (50..70). y 20 is above the stack's top at 40, which still
    // counts for the slot but for no segment.
    EXPECT_EQ(hitBar(stacked, {50, 60}), (BarHit{0, 1}));
    EXPECT_EQ(hitBar(stacked, {50, 20}), (BarHit{0, -1})) << "above the stack: the slot, no segment";
    // slotBars unites the slot's segments: x 33, y 40 to 100, 34 wide.
    EXPECT_EQ(slotBars(stacked, 0), QRectF(33, 40, 34, 60));
}

TEST(BarLayout, NothingToLayOut)
{
    EXPECT_TRUE(layoutBars({}, false, kPlot, 100, BarStyle{}).bars.isEmpty());
    // A zero-width plot gives no bars, just as empty values do.
    EXPECT_TRUE(layoutBars({{5}}, false, QRectF(0, 0, 0, 100), 100, BarStyle{}).bars.isEmpty());
    EXPECT_EQ(hitBar(layoutBars({}, false, kPlot, 100, BarStyle{}), {10, 10}), BarHit{});
    // Asking for a slot that does not exist returns an empty rectangle.
    EXPECT_EQ(slotBars(layoutBars({{5}}, false, kPlot, 100, BarStyle{}), 3), QRectF());
}
