// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// A plain 3-vector used for edge vectors and normals in the shading below.
struct Vec
{
    double x, y, z;
};

Vec minus(const ViewPoint &a, const ViewPoint &b) { return {a.x - b.x, a.y - b.y, a.depth - b.depth}; }

double length(const Vec &v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The light direction, in turned (viewer) coordinates so the lighting does not turn with the yaw.
// It is not unit length; shadeFace divides by its length.
constexpr Vec kLight{0.35, 0.85, -0.4};

QColor mix(const QColor &from, const QColor &to, double amount)
{
    // Clamping keeps the result between the two colours. The result carries no alpha of its own,
    // so shadeFace restores it.
    const double a = std::clamp(amount, 0.0, 1.0);
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * a),
                            float(from.greenF() + (to.greenF() - from.greenF()) * a),
                            float(from.blueF() + (to.blueF() - from.blueF()) * a));
}

// Depth is averaged over the face's points after turning. A face with no points counts as depth 0.
double meanDepth(const SceneFace &face, const SceneView &view)
{
    if (face.points.isEmpty())
        return 0;
    double sum = 0;
    for (const Point3 &p : face.points)
        sum += view.turned(p).depth;
    return sum / double(face.points.size());
}

QPolygonF projected(const SceneFace &face, const SceneView &view)
{
    QPolygonF polygon;
    polygon.reserve(face.points.size());
    for (const Point3 &p : face.points)
        polygon.append(view.project(p));
    return polygon;
}

} // namespace

QColor shadeFace(const QColor &color, const ViewPoint &p, const ViewPoint &q, const ViewPoint &r)
{
    const Vec u = minus(q, p);
    const Vec v = minus(r, p);
    // The face normal is the cross product of two edges from the first point. Collinear points
    // give a zero normal.
    const Vec n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double nl = length(n);
    // The absolute value lights a face equally whichever way its points wind. A degenerate face
    // with a zero normal is drawn at full brightness.
    const double brightness =
        nl > 0 ? std::abs(n.x * kLight.x + n.y * kLight.y + n.z * kLight.z) / (nl * length(kLight)) : 1;
    // Shade runs from 0.62 to 1.12. Brightness 1 gives 1.12, which mixes 12 % towards white.
    // Brightness 0 gives 0.62, which keeps 62 % of the colour against black.
    const double shade = 0.5 * brightness + 0.62;
    QColor out = shade > 1 ? mix(color, Qt::white, shade - 1) : mix(Qt::black, color, shade);
    out.setAlphaF(color.alphaF());
    return out;
}

QList<int> paintOrder(const Scene &scene, const SceneView &view)
{
    const qsizetype count = scene.faces.size();
    QList<double> depth(count);
    QList<int> order(count);
    for (qsizetype i = 0; i < count; ++i) {
        depth[i] = meanDepth(scene.faces[i], view);
        order[i] = int(i);
    }
    // The sort is stable, so faces with equal phase and depth keep their scene order. Phase wins
    // over depth, so the floor (phase -1) is always painted before walls (0) and pie tops (1).
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const SceneFace &fa = scene.faces[a];
        const SceneFace &fb = scene.faces[b];
        if (fa.phase != fb.phase)
            return fa.phase < fb.phase;
        // Larger depth is farther away, so it sorts first and is painted underneath.
        return depth[a] > depth[b];
    });
    return order;
}

SceneTap tapScene(const Scene &scene, const SceneView &view, QPointF point)
{
    double nearest = kMarkerReach;
    SceneTap tap;
    for (const SceneMarker &marker : scene.markers) {
        const double distance = QLineF(view.project(marker.at), point).length();
        if (distance <= nearest) {
            nearest = distance;
            tap = {marker.series, marker.month};
        }
    }
    // A marker within reach wins over any face, even one drawn in front of it.
    if (tap.hit())
        return tap;
    const QList<int> order = paintOrder(scene, view);
    // Walking the painting order backwards visits the front-most face first, so the first face
    // containing the point is the visible one. Faces with hit < 0, such as the floor, are passed
    // over, so a tap through them reaches whatever selectable face lies behind.
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        const SceneFace &face = scene.faces[*it];
        if (face.hit < 0)
            continue;
        // WindingFill treats the whole outline as inside, whichever direction the points run.
        if (projected(face, view).containsPoint(point, Qt::WindingFill))
            return {face.hit, -1};
    }
    return {};
}
