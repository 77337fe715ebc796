// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// The points of line charts and sparklines, and which point a tap picks.

// Value i of n at x = left + i / (n - 1) × width (one value in the middle), its height on a
// value axis from 0 at the bottom to `top` at the top; negative values are drawn as 0.
[[nodiscard]] QList<QPointF> linePoints(const QList<double> &values, const QRectF &plot, double top);

// A sparkline's points in a box: 4 px in from every edge, the lowest value at the bottom and the
// highest at the top; when all values are (nearly) equal the range widens by 1 either way, so
// they lie on a flat line in the vertical middle. Fewer than two values give no point.
[[nodiscard]] QList<QPointF> sparklinePoints(const QList<double> &values, QSizeF box);

struct PointHit
{
    int series = -1;
    int index = -1;

    [[nodiscard]] bool hit() const { return series >= 0; }
    friend bool operator==(const PointHit &, const PointHit &) = default;
};

// The point of any series nearest to `tap` within `radius`; on equal distance the later one
// (the one drawn on top) wins.
[[nodiscard]] PointHit nearestPoint(const QList<QList<QPointF>> &series, QPointF tap, double radius);

// The column (x position of a point, shared by every series) nearest to x within the plot's
// width, -1 outside it or with no column. On equal distance the later one wins, like points.
[[nodiscard]] int nearestColumn(int count, const QRectF &plot, double x);
