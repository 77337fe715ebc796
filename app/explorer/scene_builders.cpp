// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene_builders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPieRadius = 0.95;
constexpr double kPieHeight = 0.3;
constexpr double kPullOut = 0.14;
constexpr double kPieLabelRadius = 0.589;
// Each rim segment spans at most 6 degrees.
constexpr double kArcStep = 6 * kPi / 180;

// A colour list shorter than the items gives the extra items gray.
QColor colorAt(const QList<QColor> &colors, qsizetype index)
{
    return index < colors.size() ? colors[index] : QColor(Qt::gray);
}

// Starting at 0 means an empty list, or one with only negative values, gives 0.
double largestOf(const QList<double> &values)
{
    double largest = 0;
    for (double v : values)
        largest = std::max(largest, v);
    return largest;
}

// The floor lies at y 0 with 7 % of the colour's opacity. Hit -1 keeps it from being selected, and
// phase -1 paints it before everything else.
SceneFace floorFace(double halfWidth, double halfDepth, const QColor &onSurface)
{
    QColor color = onSurface;
    color.setAlphaF(float(onSurface.alphaF() * 0.07));
    return {{{-halfWidth, 0, -halfDepth}, {halfWidth, 0, -halfDepth}, {halfWidth, 0, halfDepth},
             {-halfWidth, 0, halfDepth}},
            color, -1, -1};
}

void addPieSlice(Scene &scene, double start, double sweep, const QColor &color, int index, Point3 shift)
{
    // There are at least two segments even for a sliver. Example: a quarter slice (π/2) at
    // 6-degree steps gives 15 segments.
    const int steps = std::max(2, int(std::ceil(sweep / kArcStep)));
    auto rim = [&](double angle, double y) {
        return Point3{kPieRadius * std::cos(angle) + shift.x, y, kPieRadius * std::sin(angle) + shift.z};
    };
    const Point3 bottomCentre{shift.x, 0, shift.z};
    const Point3 topCentre{shift.x, kPieHeight, shift.z};
    // The top is a fan: the centre, then rim points going from start towards start − sweep. Phase
    // 1 paints it after every wall, so the walls never cover it.
    SceneFace top{{topCentre}, color, index, 1};
    // k runs to steps inclusive, giving steps + 1 rim points for steps segments.
    for (int k = 0; k <= steps; ++k)
        top.points.append(rim(start - sweep * k / steps, kPieHeight));
    // Each segment adds one quad of the curved outer wall, from the floor up to the pie height.
    for (int k = 0; k < steps; ++k) {
        const double a = start - sweep * k / steps;
        const double b = start - sweep * (k + 1) / steps;
        scene.faces.append(SceneFace{{rim(a, 0), rim(b, 0), rim(b, kPieHeight), rim(a, kPieHeight)}, color, index, 0});
    }
    // Two flat walls close the slice from the centre axis out to the rim at each cut edge.
    for (double edge : {start, start - sweep})
        scene.faces.append(SceneFace{{bottomCentre, rim(edge, 0), rim(edge, kPieHeight), topCentre}, color, index, 0});
    scene.faces.append(top);
}

} // namespace

Scene pieScene(const QList<double> &amounts, const QList<QColor> &colors, int selected, double progress)
{
    Scene scene;
    // Negative amounts count as zero in the total and in every fraction.
    double sum = 0;
    for (double a : amounts)
        sum += std::max(a, 0.0);
    // With nothing positive there is no slice, label or floor.
    if (sum <= 0)
        return scene;
    double start = kPi / 2;
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        const double fraction = std::max(amounts[i], 0.0) / sum;
        // Progress scales every sweep, so the pie grows round from the start angle. Example:
        // amounts 1 and 3 at progress 0.5 sweep π/4 and 3π/4, half a circle in all.
        const double sweep = fraction * 2 * kPi * progress;
        const double mid = start - sweep / 2;
        // The selected slice moves kPullOut outwards along its middle angle, and its label moves
        // with it.
        const Point3 shift =
            i == selected ? Point3{kPullOut * std::cos(mid), 0, kPullOut * std::sin(mid)} : Point3{};
        // A zero sweep adds no faces, but the loop still runs on, so the slice can be labelled and
        // start stays correct.
        if (sweep > 0)
            addPieSlice(scene, start, sweep, colorAt(colors, i), int(i), shift);
        // The label test uses the full fraction, not the animated sweep. A slice of 5 % is never
        // labelled.
        if (fraction >= kPieLabelShare && progress > kPieLabelProgress) {
            // The label sits on the top surface, partway out from the centre towards the rim.
            scene.labels.append(SceneLabel{{kPieLabelRadius * std::cos(mid) + shift.x, kPieHeight,
                                  kPieLabelRadius * std::sin(mid) + shift.z},
                                 QString::number(std::lround(fraction * 100)) + QLatin1Char('%'),
                                 QColor(Qt::white), 11});
        }
        start -= sweep;
    }
    return scene;
}

Scene barScene(const QList<double> &amounts, const QList<QColor> &colors, const QStringList &labels,
               const QColor &onSurface, double progress)
{
    Scene scene;
    // The floor is added even when there are no bars.
    scene.faces.append(floorFace(1.15, 0.4, onSurface));
    const qsizetype n = amounts.size();
    if (n == 0)
        return scene;
    const double largest = largestOf(amounts);
    // The bars share a width of 1.9 from −0.95 to 0.95. Example: 4 bars give slots of 0.475, a
    // width of min(0.2945, 0.2) = 0.2, and the first bar at 0.5 × 0.475 − 0.95 = −0.7125.
    const double slot = 1.9 / double(n);
    const double w = std::min(slot * 0.62, 0.2);
    for (qsizetype i = 0; i < n; ++i) {
        const double x = n == 1 ? 0 : (double(i) + 0.5) * slot - 0.95;
        // The largest amount reaches 1.15 at full progress, and negative amounts stay flat. If
        // nothing is positive, every bar has height 0.
        const double h = largest > 0 ? std::max(amounts[i], 0.0) / largest * 1.15 * progress : 0;
        // The footprint is a w × w square centred on x, with its front at negative z and its back
        // at positive z.
        const double l = x - w / 2, r = x + w / 2, f = -w / 2, b = w / 2;
        const QColor color = colorAt(colors, i);
        const int hit = int(i);
        // Five faces are added (top, front, back, left, right) with no bottom, since the floor
        // hides it.
        scene.faces.append(SceneFace{{{l, h, f}, {r, h, f}, {r, h, b}, {l, h, b}}, color, hit, 0});
        scene.faces.append(SceneFace{{{l, 0, f}, {r, 0, f}, {r, h, f}, {l, h, f}}, color, hit, 0});
        scene.faces.append(SceneFace{{{r, 0, b}, {l, 0, b}, {l, h, b}, {r, h, b}}, color, hit, 0});
        scene.faces.append(SceneFace{{{l, 0, b}, {l, 0, f}, {l, h, f}, {l, h, b}}, color, hit, 0});
        scene.faces.append(SceneFace{{{r, 0, f}, {r, 0, b}, {r, h, b}, {r, h, f}}, color, hit, 0});
        // The name sits on the floor in front of the bar. A missing label gives an empty string
        // through value().
        scene.labels.append(SceneLabel{{x, 0, -0.56}, labels.value(i), onSurface, 10});
    }
    return scene;
}

Scene lineScene(const QList<QList<double>> &series, const QList<QColor> &colors, const QStringList &months,
                const QColor &onSurface, double progress)
{
    Scene scene;
    scene.faces.append(floorFace(1.15, 0.8, onSurface));
    const qsizetype n = series.size();
    // The month count is the larger of the named months and the longest series. Shorter series are
    // padded with zero heights through value().
    qsizetype m = months.size();
    for (const QList<double> &values : series)
        m = std::max(m, values.size());
    double largest = 0;
    for (const QList<double> &values : series)
        largest = std::max(largest, largestOf(values));
    // Months are spread from x −1 to 1, with a single month at 0. Example: 5 months put month 1 at
    // 2 × 1/4 − 1 = −0.5.
    auto xOf = [m](qsizetype j) { return m > 1 ? 2.0 * double(j) / double(m - 1) - 1 : 0.0; };
    // Series are spaced along z, at most 0.34 apart and 1.1 in all. Example: 3 series give
    // min(0.55, 0.34) = 0.34, so the ribbons sit at z −0.34, 0 and 0.34.
    const double spacing = n > 1 ? std::min(1.1 / double(n - 1), 0.34) : 0;
    // A ribbon is 70 % of the spacing deep but no more than 0.14. A lone series gets 0.2.
    const double thickness = n > 1 ? std::min(0.7 * spacing, 0.14) : 0.2;
    for (qsizetype s = 0; s < n; ++s) {
        const double z = double(s) * spacing - spacing * double(n - 1) / 2;
        const double near = z - thickness / 2, far = z + thickness / 2;
        const QColor color = colorAt(colors, s);
        const int hit = int(s);
        QList<double> heights(m);
        for (qsizetype j = 0; j < m; ++j)
            heights[j] = largest > 0 ? std::max(series[s].value(j), 0.0) / largest * 1.1 * progress : 0;
        // Each pair of neighbouring months adds a sloping top and its front and back walls. The
        // ribbon's ends are left open.
        for (qsizetype j = 0; j + 1 < m; ++j) {
            const double x0 = xOf(j), x1 = xOf(j + 1), h0 = heights[j], h1 = heights[j + 1];
            scene.faces.append(SceneFace{{{x0, h0, near}, {x1, h1, near}, {x1, h1, far}, {x0, h0, far}}, color, hit, 0});
            scene.faces.append(SceneFace{{{x0, 0, near}, {x1, 0, near}, {x1, h1, near}, {x0, h0, near}}, color, hit, 0});
            scene.faces.append(SceneFace{{{x1, 0, far}, {x0, 0, far}, {x0, h0, far}, {x1, h1, far}}, color, hit, 0});
        }
        // Every month gets a marker, including padded months at height 0.
        for (qsizetype j = 0; j < m; ++j)
            scene.markers.append(SceneMarker{{xOf(j), heights[j], z}, color, hit, int(j)});
    }
    // Only the named months are labelled, in front of the floor's front edge at −0.8.
    for (qsizetype j = 0; j < months.size(); ++j)
        scene.labels.append(SceneLabel{{xOf(j), 0, -0.95}, months[j], onSurface, 10});
    return scene;
}
