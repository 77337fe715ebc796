// SPDX-License-Identifier: GPL-3.0-or-later
// How the chart items behave: motion against the reduced-motion setting, taps and keys,
// colours from the theme. Pixels are in chart_pixels_test.
#include "chart_printers.h"
#include "chart_window.h"
#include "charts/bar_chart.h"
#include "charts/line_chart.h"
#include "charts/ring_chart.h"
#include "charts/thin_bar.h"
#include "theme/app_theme.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Where each chart is placed in the window. Chart coordinates plus kAt give window coordinates for
// clicks.
const QPointF kAt(10, 10);

// Three bars side by side, ready for taps.
BarChart *threeBars(ChartWindow &win)
{
    // With animation off, setValues lays out the final bars at once, so their rectangles can be
    // clicked straight away.
    auto *chart = new BarChart;
    chart->setAnimated(false);
    chart->setInteractive(true);
    chart->setBarWidth(14);
    chart->setValues({10, 20, 30});
    win.show(chart, {kAt, QSizeF(300, 150)});
    return chart;
}

// Converts the centre of a slot's first bar from chart coordinates to window coordinates.
QPointF centreOf(const BarChart *chart, int slot)
{
    return chart->layout().bars[slot].rect.center() + kAt;
}

// Sends the press straight to the item and reports whether the item accepted it. This shows
// whether a key would pass on to the items around the chart.
bool keyAccepted(QQuickItem *item, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(item, &event);
    return event.isAccepted();
}

} // namespace

TEST(ChartItems, ReducedMotionShowsEverythingAtOnce)
{
    AppTheme theme;
    // Set before the chart takes the theme, so the chart starts with animation off.
    theme.setReduceMotion(true);
    BarChart bars;
    bars.setTheme(&theme);
    EXPECT_FALSE(bars.animated());
    bars.setValues({5, 8});
    // With motion reduced, new values appear at full progress immediately.
    EXPECT_EQ(bars.progress(), 1);

    // Turning reduced motion on halfway through a growth ends it at once.
    theme.setReduceMotion(false);
    EXPECT_TRUE(bars.animated());
    bars.setValues({6, 9});
    // Turning reduced motion off takes effect for the next values, which start growing from
    // progress 0.
    EXPECT_EQ(bars.progress(), 0) << "the bars grow again from 0";
    theme.setReduceMotion(true);
    EXPECT_EQ(bars.progress(), 1);

    // An explicit setting wins over the theme's.
    bars.setAnimated(true);
    bars.setValues({7, 9});
    // An explicit setAnimated(true) animates even though the theme still asks for reduced motion.
    EXPECT_LT(bars.progress(), 1);
    // Clearing the explicit setting hands the choice back to the theme, which still has motion
    // reduced.
    bars.resetAnimated();
    EXPECT_FALSE(bars.animated());
}

TEST(ChartItems, GrowthRunsItsCourseAndRestartsOnlyOnNewValues)
{
    BarChart bars;
    bars.setAnimated(true);
    bars.setDuration(120);
    bars.setValues({5, 8});
    EXPECT_EQ(bars.progress(), 0);
    // The growth lasts 120 ms. qWaitFor polls for up to 2000 ms until it completes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bars.progress() == 1; }, 2000));
    bars.setValues({5, 8});
    EXPECT_EQ(bars.progress(), 1) << "the same values do not replay";

    ThinBar bar;
    bar.setAnimated(true);
    bar.setFraction(0.8);
    EXPECT_EQ(bar.progress(), 0);
    bar.setSize({100, 8});
    // Once sized 100 wide, the first fraction 0.8 draws 80 px immediately with no glide.
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 80) << "a bar's first value shows at once";
    bar.setFraction(0.2);
    // The new fraction 0.2 starts from the 80 px on screen and glides down to 20 px when progress
    // reaches 1.
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 80) << "later ones glide from what is shown";
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.progress() == 1; }, 3000));
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 20);
}

TEST(ChartItems, AxisFollowsTheSettledValues)
{
    BarChart bars;
    bars.setAnimated(true);
    bars.setValues({40, 100, -20});
    // The values include −20, yet the axis is set from the final values, topping at 120 with ticks
    // every 50.
    EXPECT_EQ(bars.axisTop(), 120) << "not the animated values, which start at 0";
    EXPECT_EQ(bars.ticks(), (QVariantList{0.0, 50.0, 100.0}));
    bars.setStacked(true);
    // Stacked values mix a list (a stack totalling 100) and a plain number, giving two slots.
    bars.setValues({QVariantList{60, 40}, 30});
    EXPECT_EQ(bars.axisTop(), 120) << "a stack's total sets the axis";
    EXPECT_EQ(bars.count(), 2);
}

TEST(ChartItems, TapsSelectAndClearBars)
{
    ChartWindow win;
    BarChart *chart = threeBars(win);
    QSignalSpy tapped(chart, &BarChart::tapped);
    // Clicks use the laid-out bar centres, shifted into window coordinates.
    win.click(centreOf(chart, 1));
    EXPECT_EQ(chart->selectedIndex(), 1);
    win.click(centreOf(chart, 1));
    EXPECT_EQ(chart->selectedIndex(), -1) << "the selected bar again clears";
    win.click(centreOf(chart, 2));
    win.click((centreOf(chart, 0) + centreOf(chart, 1)) / 2);
    EXPECT_EQ(chart->selectedIndex(), -1) << "right between two bars clears";
    // Four clicks give four tapped signals. The last click, between two bars, reports −1 for both
    // arguments.
    ASSERT_EQ(tapped.size(), 4);
    EXPECT_EQ(tapped.constLast(), (QList<QVariant>{-1, -1}));

    // New values of another length drop a selection that may no longer exist.
    win.click(centreOf(chart, 2));
    // Two values after three selected slot 2, which would be out of range, so the selection is
    // cleared.
    chart->setValues({10, 20});
    EXPECT_EQ(chart->selectedIndex(), -1);

    // A non-interactive chart ignores taps and keeps no selection.
    chart->setInteractive(false);
    win.click(centreOf(chart, 0));
    EXPECT_EQ(chart->selectedIndex(), -1) << "a chart that only shows ignores taps";
}

TEST(ChartItems, KeysMoveTheSelectionAndEscapeClearsIt)
{
    ChartWindow win;
    BarChart *chart = threeBars(win);
    chart->forceActiveFocus();
    ASSERT_TRUE(chart->hasActiveFocus());
    EXPECT_TRUE(chart->activeFocusOnTab()) << "an interactive chart is in the Tab order";
    win.key(Qt::Key_Right);
    // Right with nothing selected starts at the first bar.
    EXPECT_EQ(chart->selectedIndex(), 0);
    win.key(Qt::Key_End);
    // End moves to the last bar. Right from there goes no further.
    win.key(Qt::Key_Right);
    EXPECT_EQ(chart->selectedIndex(), 2) << "stops at the last bar";
    win.key(Qt::Key_Left);
    EXPECT_EQ(chart->selectedIndex(), 1);
    EXPECT_TRUE(keyAccepted(chart, Qt::Key_Escape));
    EXPECT_EQ(chart->selectedIndex(), -1);
    // Escape is accepted only while something is selected.
    EXPECT_FALSE(keyAccepted(chart, Qt::Key_Escape)) << "with nothing selected Escape goes on to close the sheet";
}

TEST(ChartItems, LinesSelectPointsOrColumns)
{
    ChartWindow win;
    auto *chart = new LineChart;
    chart->setAnimated(false);
    chart->setInteractive(true);
    chart->setSeries({QVariantList{10, 40, 20}, QVariantList{30, 5, 25}});
    win.show(chart, {kAt, QSizeF(300, 150)});
    const QList<QList<QPointF>> points = chart->points();
    // A click 4 px off the point at series 1, index 2 still selects that point.
    win.click(points[1][2] + kAt + QPointF(4, 4));
    EXPECT_EQ(chart->selectedSeries(), 1);
    EXPECT_EQ(chart->selectedPoint(), 2);
    win.click(points[1][2] + kAt);
    EXPECT_EQ(chart->selectedSeries(), -1) << "the selected point again clears";

    chart->setSelectBy(LineChart::ByColumn);
    // y 5 lies above the drawn column, yet by-column selection picks index 1 and no series.
    win.click(QPointF(points[0][1].x(), 5) + kAt);
    EXPECT_EQ(chart->selectedPoint(), 1) << "by column, anywhere above the column";
    EXPECT_EQ(chart->selectedSeries(), -1);
    // At index 1 the values are 40 and 5, so the read-out anchors on series 0's point.
    EXPECT_EQ(chart->anchorOf(-1, 1), points[0][1]) << "a column's read-out points at its highest value";
}

TEST(ChartItems, RingTapsOnASliceTheHoleAndOutside)
{
    ChartWindow win;
    auto *ring = new RingChart;
    ring->setAnimated(false);
    ring->setInteractive(true);
    ring->setValues({3, 1});
    win.show(ring, {kAt, QSizeF(160, 160)});
    // anchorOf gives a point on slice 1 in chart coordinates.
    win.click(ring->anchorOf(1) + kAt);
    EXPECT_EQ(ring->selectedIndex(), 1);
    // (80, 80) is the centre of the 160×160 ring, inside its hole.
    win.click(QPointF(80, 80) + kAt);
    EXPECT_EQ(ring->selectedIndex(), -1) << "a tap in the hole clears";
    win.click(ring->anchorOf(0) + kAt);
    // (2, 2) is near the corner, outside the ring.
    win.click(QPointF(2, 2) + kAt);
    EXPECT_EQ(ring->selectedIndex(), -1) << "a tap outside the ring clears";
}

TEST(ChartItems, ColoursComeFromTheThemeUnlessSet)
{
    AppTheme theme;
    // Reduced motion is set so that no animation runs during the colour checks.
    theme.setReduceMotion(true);
    theme.setMode(AppTheme::Light);
    BarChart bars;
    bars.setTheme(&theme);
    EXPECT_EQ(bars.gridColor(), theme.border());
    EXPECT_EQ(bars.trackColor(), theme.surfaceMuted());
    // Switching the theme to dark changes the default track colour with it.
    theme.setMode(AppTheme::Dark);
    EXPECT_EQ(bars.trackColor(), theme.surfaceMuted()) << "follows the theme's change";
    bars.setTrackColor(Qt::red);
    EXPECT_EQ(bars.trackColor(), QColor(Qt::red));
    // Resetting drops the explicit colour and follows the theme's surfaceMuted again.
    bars.resetTrackColor();
    EXPECT_EQ(bars.trackColor(), theme.surfaceMuted());
}
