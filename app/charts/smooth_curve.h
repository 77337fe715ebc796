// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>

// Smooth lines through chart points, as cubic Bézier segments that painting turns into paths.

struct CubicSegment
{
    QPointF from;
    QPointF c1;
    QPointF c2;
    QPointF to;

    friend bool operator==(const CubicSegment &, const CubicSegment &) = default;
};

// A curve through points of increasing x that never rises above or dips below the two points of
// each segment (monotone cubic interpolation, Steffen's slopes), so an area filled under it never
// overshoots its points. Fewer than two points give no segment; points at the same x are joined
// straight.
[[nodiscard]] QList<CubicSegment> monotoneCurve(const QList<QPointF> &points);

// Each point joined to the next with both control points at their horizontal midpoint, the first
// at the earlier point's height and the second at the later one's.
[[nodiscard]] QList<CubicSegment> midpointCurve(const QList<QPointF> &points);

// The point at parameter t (0..1) of one segment.
[[nodiscard]] QPointF pointOn(const CubicSegment &segment, double t);

// The curve's length (each segment measured as a fine polyline).
[[nodiscard]] double curveLength(const QList<CubicSegment> &curve);

// The first `fraction` (0..1) of the curve's length: whole segments and the front part of the
// one it ends in, and where it ends. No curve gives no segment and a tip at (0, 0).
struct CurvePart
{
    QList<CubicSegment> segments;
    QPointF tip;
};
[[nodiscard]] CurvePart curvePrefix(const QList<CubicSegment> &curve, double fraction);
