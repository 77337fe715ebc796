// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart items paint, read back from a rendered window: the colours lie where the
// geometry says. The same tests run at pixel ratio 1 and 2, and on the software renderer and
// OpenGL (see tests/CMakeLists.txt).
#include "chart_printers.h"
#include "chart_window.h"
#include "charts/bar_chart.h"
#include "charts/grid_lines.h"
#include "charts/line_chart.h"
#include "charts/line_layout.h"
#include "charts/ring_chart.h"
#include "charts/sparkline.h"
#include "charts/thin_bar.h"

#include <gtest/gtest.h>

namespace {

const QColor kGreen(0x05, 0x96, 0x69);
const QColor kRed(0xD9, 0x48, 0x5F);
const QColor kBlue(0x2F, 0x6F, 0xED);
const QColor kGold(0xF5, 0xB9, 0x3B);
const QColor kGrid(0xE2, 0xE8, 0xF0);
const QColor kTrack(0xEE, 0xF2, 0xF8);
const QPointF kAt(10, 10);

class ChartPixels : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(win.setupProblem(), QString()); }

    // The colour at a point of the item (its own coordinates).
    QColor at(const QImage &frame, QPointF point) const { return win.colorAt(frame, point + kAt); }

    ChartWindow win;
};

} // namespace

TEST_F(ChartPixels, BarsTracksAndGridLieWhereTheLayoutPutsThem)
{
    auto *chart = new BarChart;
    chart->setAnimated(false);
    chart->setValues({40, 100, -20, 70});
    chart->setColors({kGreen});
    chart->setSlotColors({QVariant(), kRed});
    chart->setTracks(BarChart::AllTracks);
    chart->setLabels({QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr")});
    chart->setCornerRadius(5);
    win.show(chart, {kAt, QSizeF(300, 180)});
    const QImage frame = win.grab();
    const BarLayout layout = chart->layout();
    ASSERT_EQ(layout.bars.size(), 4);

    EXPECT_TRUE(near(at(frame, layout.bars[0].rect.center()), kGreen)) << "a bar in the series colour";
    EXPECT_TRUE(near(at(frame, layout.bars[1].rect.center()), kRed)) << "a slot's own colour wins";
    EXPECT_TRUE(near(at(frame, layout.bars[3].rect.center()), kGreen));
    // Above a short bar, and where a negative value stands as 0: the track.
    const double y75 = valueToY(75, chart->axisTop(), layout.plot.bottom(), layout.plot.top());
    EXPECT_TRUE(near(at(frame, {layout.bars[0].rect.center().x(), y75}), kTrack));
    EXPECT_TRUE(near(at(frame, {layout.bars[2].rect.center().x(), y75}), kTrack));
    // Beside the bars: the page.
    EXPECT_TRUE(near(at(frame, {layout.bands[0].left() + 3, y75}), Qt::white));

    // The baseline's grid line covers whole device pixels: solid in its rows, nothing above.
    const ValueAxis axis{chart->axisTop(), {0}};
    const QLineF baseline = gridLines(axis, layout.plot, 1, win.ratio()).constFirst();
    const QPointF onDash(layout.bands[0].left() + 1, baseline.y1());
    const double r = win.ratio();
    const int firstRow = int(std::lround((baseline.y1() + kAt.y() - 0.5) * r));
    const int x = int((onDash.x() + kAt.x()) * r);
    for (int row = firstRow; row < firstRow + int(r); ++row)
        EXPECT_TRUE(near(frame.pixelColor(x, row), kGrid, 3)) << "row " << row;
    EXPECT_TRUE(near(frame.pixelColor(x, firstRow - 1), Qt::white, 3)) << "the line does not blur upwards";
}

TEST_F(ChartPixels, StackSegmentsInTheirColours)
{
    auto *chart = new BarChart;
    chart->setAnimated(false);
    chart->setStacked(true);
    chart->setValues({QVariantList{30, 50}, QVariantList{60, 20}});
    chart->setColors({kBlue, kGold});
    win.show(chart, {kAt, QSizeF(200, 160)});
    const QImage frame = win.grab();
    for (const BarRect &segment : chart->layout().bars)
        EXPECT_TRUE(near(at(frame, segment.rect.center()), segment.bar == 0 ? kBlue : kGold))
            << "slot " << segment.slot << " segment " << segment.bar;
}

TEST_F(ChartPixels, RingSlicesAroundAnEmptyHole)
{
    auto *ring = new RingChart;
    ring->setAnimated(false);
    ring->setValues({3, 1});
    ring->setColors({kBlue, kGold});
    win.show(ring, {kAt, QSizeF(160, 160)});
    const QImage frame = win.grab();
    EXPECT_TRUE(near(at(frame, ring->anchorOf(0)), kBlue));
    EXPECT_TRUE(near(at(frame, ring->anchorOf(1)), kGold));
    EXPECT_TRUE(near(at(frame, {80, 80}), Qt::white)) << "the hole";
    // The gap at the top, between the last slice and the first.
    EXPECT_TRUE(near(at(frame, polarPoint({80, 80}, (ring->holeRadius() + 73) / 2, -90)), Qt::white, 40));
}

TEST_F(ChartPixels, AreaStopsAtItsLine)
{
    // A plateau that drops: a curve that overshot would bulge above the plateau before the drop.
    auto *chart = new LineChart;
    chart->setAnimated(false);
    chart->setShowGrid(false);
    chart->setSeries({80, 80, 80, 0});
    chart->setColors({kRed});
    chart->setAreas(LineChart::AllAreas);
    chart->setAreaOpacity(1);
    win.show(chart, {kAt, QSizeF(300, 160)});
    const QImage frame = win.grab();
    const QList<QPointF> line = chart->points().constFirst();
    for (const double x : {(line[0].x() + line[1].x()) / 2, (line[1].x() + line[2].x()) / 2}) {
        EXPECT_TRUE(near(at(frame, {x, line[1].y() - 3}), Qt::white)) << x;
        EXPECT_TRUE(near(at(frame, {x, line[1].y() + 3}), kRed)) << x;
    }
}

TEST_F(ChartPixels, SparklineOfEqualValuesRunsFlatThroughTheMiddle)
{
    auto *spark = new Sparkline;
    spark->setAnimated(false);
    spark->setColor(kBlue);
    spark->setValues({5, 5, 5, 5, 5, 5});
    win.show(spark, {kAt, QSizeF(120, 40)});
    const QImage frame = win.grab();
    EXPECT_TRUE(near(at(frame, {60, 20}), kBlue, 40));
    EXPECT_TRUE(near(at(frame, {60, 14}), Qt::white)) << "nothing above the line";
    // The line's box keeps 3 px clear of the item for the halo; the last point is 4 px inside it.
    EXPECT_TRUE(near(at(frame, {113, 20}), kBlue)) << "the tip's dot";
}

TEST_F(ChartPixels, ThinBarFillsItsFraction)
{
    auto *bar = new ThinBar;
    bar->setAnimated(false);
    bar->setColor(kGreen);
    bar->setFraction(0.5);
    win.show(bar, {kAt, QSizeF(200, 8)});
    const QImage frame = win.grab();
    EXPECT_TRUE(near(at(frame, {50, 4}), kGreen));
    EXPECT_TRUE(near(at(frame, {150, 4}), kTrack));
}
