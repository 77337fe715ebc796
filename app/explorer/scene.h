// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene_view.h"

#include <QColor>
#include <QList>
#include <QString>

// A flat polygon of the scene. `hit` is what a tap on it selects (an item or a series), -1 for
// what never selects (the floor); faces are painted by `phase`, lowest first, then far to near.
struct SceneFace
{
    QList<Point3> points;
    QColor color;
    int hit = -1;
    int phase = 0;
};

// A dot on a line: month `month` of series `series`.
struct SceneMarker
{
    Point3 at;
    QColor color;
    int series = -1;
    int month = -1;
};

// Bold text centred on its point.
struct SceneLabel
{
    Point3 at;
    QString text;
    QColor color;
    double size = 10;
};

struct Scene
{
    QList<SceneFace> faces;
    QList<SceneMarker> markers;
    QList<SceneLabel> labels;
};

// What a tap reaches: a marker (series and month), else a face's hit index, else nothing.
struct SceneTap
{
    int index = -1;
    int month = -1;

    [[nodiscard]] bool hit() const { return index >= 0; }
    friend bool operator==(const SceneTap &, const SceneTap &) = default;
};

// The colour a face is filled with, lit from a fixed direction: `p`, `q` and `r` are its first
// three points turned to the viewer. Faces towards the light brighten towards white, faces edge-on
// darken towards black; the colour keeps its opacity.
[[nodiscard]] QColor shadeFace(const QColor &color, const ViewPoint &p, const ViewPoint &q, const ViewPoint &r);

// The faces' indices in painting order: by phase, lowest first, then by mean depth, farthest first
// (equal ones keep their order).
[[nodiscard]] QList<int> paintOrder(const Scene &scene, const SceneView &view);

// Markers within this many pixels of a tap are reached before any face.
inline constexpr double kMarkerReach = 28;

// What a tap at `point` reaches: the nearest marker within reach (on equal distance the later
// one), else the front-most face that contains the point and selects something.
[[nodiscard]] SceneTap tapScene(const Scene &scene, const SceneView &view, QPointF point);
