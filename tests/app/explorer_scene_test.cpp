// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/scene.h"
#include "explorer/scene_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The middle of a face on screen, where a tap lands on it.
QPointF centreOf(const SceneFace &face, const SceneView &view)
{
    // The projected corners are averaged, which gives a point inside any convex face.
    QPointF sum;
    for (const Point3 &p : face.points)
        sum += view.project(p);
    return sum / double(face.points.size());
}

} // namespace

TEST(SceneView, ProjectsWithYawPitchScaleAndPerspective)
{
    const struct
    {
        const char *name;
        Point3 point;
        double yaw;
        QSizeF size;
        QPointF screen;
        double depth;
    } cases[] = {
        {"on the axis through the origin", {1, 0, 0}, 0, {250, 170}, {225, 112.2}, 0},
        {"behind the origin: up and smaller", {0, 0, 1}, 0, {250, 170}, {125, 50.6267}, 0.710914},
        {"turned a quarter: towards the viewer", {1, 0, 0}, kPi / 2, {250, 170}, {125, 194.1848}, -0.710914},
        {"the height limits the scale", {0, 1, 0}, -0.45, {500, 170}, {250, 29.4725}, -0.703279},
        {"the start yaw at the benchmark size", {0.5, 0.3, -0.2}, -0.45, {1240, 420}, {757.8064, 215.7452}, -0.1844},
    };
    // Each case pins the projected screen point and the depth after turning. Points behind the
    // origin get a positive depth, and a quarter turn brings +x towards the viewer, giving a
    // negative depth.
    for (const auto &c : cases) {
        const SceneView view(c.yaw, c.size);
        const QPointF at = view.project(c.point);
        EXPECT_NEAR(at.x(), c.screen.x(), 1e-3) << c.name;
        EXPECT_NEAR(at.y(), c.screen.y(), 1e-3) << c.name;
        EXPECT_NEAR(view.turned(c.point).depth, c.depth, 1e-5) << c.name;
    }
    // In an item the frame leaves room around it: 272 px high is a frame of 170 starting 34 down.
    EXPECT_EQ(SceneView::inItem(0, {250, 272}).project({1, 0, 0}), QPointF(225, 146.2));
}

TEST(SceneShading, BrightensFacesTowardsTheLightAndDarkensTheOthers)
{
    // Only the colour channels are shaded, and alpha 128 must come out unchanged.
    const QColor orange(200, 100, 0, 128);
    const struct
    {
        const char *name;
        ViewPoint p, q, r;
        QColor shaded;
    } cases[] = {
        // Normal (0, 1, 0): b = 0.85 / |L| = 0.8479, u = 1.0439, 4.4 % towards white.
        {"facing up", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, QColor(202, 107, 11, 128)},
        // The opposite winding lights the same: the brightness takes |n · L|.
        {"facing down", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, QColor(202, 107, 11, 128)},
        // Normal (1, 0, 0): b = 0.3491, u = 0.7946 of the colour over black.
        {"facing sideways", {0, 0, 0}, {0, 1, 0}, {0, 0, 1}, QColor(159, 79, 0, 128)},
        // No normal: b = 1, u = 1.12, 12 % towards white.
        {"collapsed", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, QColor(207, 119, 31, 128)},
    };
    for (const auto &c : cases) {
        const QColor got = shadeFace(orange, c.p, c.q, c.r);
        EXPECT_NEAR(got.red(), c.shaded.red(), 1) << c.name;
        EXPECT_NEAR(got.green(), c.shaded.green(), 1) << c.name;
        EXPECT_NEAR(got.blue(), c.shaded.blue(), 1) << c.name;
        EXPECT_EQ(got.alpha(), c.shaded.alpha()) << c.name;
    }
}

TEST(ScenePaintOrder, ByPhaseThenFarthestFirst)
{
    // Each face is a 0.2-wide square lying flat at height 0 and centred at z, with its own hit
    // index and phase.
    auto square = [](double z, int phase, int hit) {
        return SceneFace{{{-0.1, 0, z - 0.1}, {0.1, 0, z - 0.1}, {0.1, 0, z + 0.1}, {-0.1, 0, z + 0.1}},
                         Qt::red, hit, phase};
    };
    Scene scene;
    // Face 3 is the only one in phase -1, and face 0 is the only one in phase 1.
    scene.faces = {square(-0.8, 1, 0), square(-0.5, 0, 1), square(0.6, 0, 2), square(0.9, -1, -1),
                   square(0.6, 0, 3)};
    // Floor first, then the far phase-0 faces (equal depths keep their order), then the near one,
    // and the top phase last although it is nearest.
    EXPECT_EQ(paintOrder(scene, SceneView(0, {400, 300})), (QList<int>{3, 2, 4, 1, 0}));
    // Turned half way round, near and far swap within a phase.
    EXPECT_EQ(paintOrder(scene, SceneView(kPi, {400, 300})), (QList<int>{3, 1, 2, 4, 0}));
}

TEST(SceneTapping, MarkersFirstThenFacesFrontToBackNeverTheFloor)
{
    const SceneView view(-0.45, {600, 300});
    const Scene bars = barScene({100, 50}, {Qt::red, Qt::blue}, {"Food", "Rent"}, Qt::black, 1);
    // This floor point lies outside both bars, so only the floor's own face is under it.
    const QPointF floorCorner = view.project({1.1, 0, 0.35});
    EXPECT_FALSE(tapScene(bars, view, floorCorner).hit()) << "the floor never selects";
    EXPECT_EQ(tapScene(bars, view, QPointF(-50, -50)), SceneTap{}) << "outside everything";
    // The index skips face 0, the floor, and the first bar's five faces, which lands on the first
    // face of the second bar.
    const SceneFace &secondTop = bars.faces[1 + 5 + 0];
    EXPECT_EQ(tapScene(bars, view, centreOf(secondTop, view)), (SceneTap{1, -1}));

    // With amounts 3 and 1, slice 1 is a quarter of the pie.
    const Scene pie = pieScene({3, 1}, {Qt::red, Qt::blue}, -1, 1);
    // The small slice runs from the right edge round to the back: its top, half way out.
    EXPECT_EQ(tapScene(pie, view, view.project({-0.4, 0.3, 0.4})), (SceneTap{1, -1}));
    EXPECT_EQ(tapScene(pie, view, view.project({0.4, 0.3, -0.4})), (SceneTap{0, -1}));

    Scene markers = lineScene({{1, 2}, {2, 1}}, {Qt::red, Qt::blue}, {"Jan", "Feb"}, Qt::black, 1);
    const QPointF first = view.project(markers.markers[1].at);
    EXPECT_EQ(tapScene(markers, view, first + QPointF(20, 0)), (SceneTap{0, 1})) << "a marker beats the ribbon";
    EXPECT_NE(tapScene(markers, view, first + QPointF(29, 0)), (SceneTap{0, 1})) << "out of reach";
    // The new marker sits at exactly the same spot as marker 1, which forces a tie between the
    // two.
    markers.markers.append({markers.markers[1].at, Qt::green, 7, 3});
    EXPECT_EQ(tapScene(markers, view, first), (SceneTap{7, 3})) << "on equal distance the later marker wins";
}

TEST(PieScene, SlicesFromTheBackClockwiseWithTheSelectedOnePulledOut)
{
    const Scene pie = pieScene({1, 1}, {Qt::red, Qt::blue}, 0, 1);
    // The first slice's top: the centre, then the rim from the back (pi/2) round to the front.
    const SceneFace *top = nullptr;
    for (const SceneFace &face : pie.faces) {
        // Phase 1 is the phase painted last, so a face with that phase and hit 0 is the first
        // slice's top.
        if (face.hit == 0 && face.phase == 1)
            top = &face;
    }
    ASSERT_TRUE(top);
    const Point3 centre = top->points.first();
    // The selected slice is pulled 0.14 out along angle 0, the x axis. The rim points at z = ±0.95
    // give a radius of 0.95.
    EXPECT_NEAR(centre.x, 0.14, 1e-9) << "pulled out along its middle angle (0)";
    EXPECT_NEAR(centre.y, 0.3, 1e-9);
    EXPECT_NEAR(top->points[1].z, 0.95, 1e-9);
    EXPECT_NEAR(top->points.last().z, -0.95, 1e-9);
    // The middle rim point is at 0.14 + 0.95 = 1.09 along x, which is past 1.
    EXPECT_GT(top->points[top->points.size() / 2].x, 1) << "by the right";
}

TEST(PieScene, LabelsSlicesOfSixPercentNearTheEndOfTheBuildUp)
{
    const struct
    {
        const char *name;
        QList<double> amounts;
        double progress;
        QStringList labels;
    } cases[] = {
        {"six percent exactly", {94, 6}, 1, {"94%", "6%"}},
        {"just under", {94.1, 5.9}, 1, {"94%"}},
        {"at the gate", {50, 50}, 0.9, {}},
        {"past the gate", {50, 50}, 0.91, {"50%", "50%"}},
    };
    for (const auto &c : cases) {
        QStringList labels;
        for (const SceneLabel &label : pieScene(c.amounts, {Qt::red, Qt::blue}, -1, c.progress).labels) {
            labels.append(label.text);
            EXPECT_EQ(label.color, QColor(Qt::white)) << c.name;
            // Every label sits 0.589 from the pie's centre in the x–z plane, whatever the slice's
            // size.
            EXPECT_NEAR(std::hypot(label.at.x, label.at.z), 0.589, 1e-9) << c.name;
        }
        EXPECT_EQ(labels, c.labels) << c.name;
    }
}

TEST(BarScene, BoxesStandOnTheFloorAndGrowWithProgress)
{
    // At progress 0.5 every box is half its full height, and the tallest would reach 1.15 × 0.5.
    const Scene scene = barScene({200, 100}, {Qt::red, Qt::blue}, {"Food", "Rent"}, Qt::black, 0.5);
    ASSERT_FALSE(scene.faces.isEmpty());
    EXPECT_EQ(scene.faces.first().hit, -1);
    EXPECT_EQ(scene.faces.first().phase, -1);
    double lowest = 1, highest = 0;
    // Face 0 is the floor, with hit and phase both -1, so only the faces after it are measured.
    for (const SceneFace &face : scene.faces.mid(1)) {
        for (const Point3 &p : face.points) {
            lowest = std::min(lowest, p.y);
            if (face.hit == 0)
                highest = std::max(highest, p.y);
        }
    }
    EXPECT_EQ(lowest, 0) << "on the floor";
    EXPECT_NEAR(highest, 1.15 * 0.5, 1e-9);
    // Two bars: centres at +-0.475, width min(0.95 x 0.62, 0.2).
    EXPECT_NEAR(scene.labels[1].at.x, 0.475, 1e-9);
    EXPECT_NEAR(scene.labels[1].at.z, -0.56, 1e-9);
    EXPECT_NEAR(scene.faces[1].points[1].x - scene.faces[1].points[0].x, 0.2, 1e-9);
}

TEST(LineScene, RibbonsSpacedByDepthAndOneSeriesInTheMiddle)
{
    const struct
    {
        const char *name;
        qsizetype series;
        double firstDepth;
        double thickness;
    } cases[] = {
        {"one series", 1, 0, 0.2},
        // Two: a = 0.34, b = min(0.238, 0.14).
        {"two series", 2, -0.17, 0.14},
        // Five: a = 0.275, b = min(0.1925, 0.14).
        {"five series", 5, -0.55, 0.14},
    };
    for (const auto &c : cases) {
        // Every series is given six months of values from 1 to 6. The first marker sits at x = -1,
        // the left end, and markers[5] is expected at a height of 1.1.
        const QList<QList<double>> values(c.series, QList<double>{1, 2, 3, 4, 5, 6});
        const Scene scene = lineScene(values, {}, {"A", "B", "C", "D", "E", "F"}, Qt::black, 1);
        EXPECT_NEAR(scene.markers.first().at.z, c.firstDepth, 1e-9) << c.name;
        // The strip's points 1 and 2 lie at the two depths of a ribbon, so their z gap is its
        // thickness: 0.2 for one series and 0.14 for more.
        const SceneFace &strip = scene.faces[1];
        EXPECT_NEAR(strip.points[2].z - strip.points[1].z, c.thickness, 1e-9) << c.name;
        EXPECT_NEAR(scene.markers.first().at.x, -1, 1e-9) << c.name;
        EXPECT_NEAR(scene.markers[5].at.y, 1.1, 1e-9) << c.name;
    }
}
