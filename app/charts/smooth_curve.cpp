// SPDX-License-Identifier: GPL-3.0-or-later
#include "smooth_curve.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps per segment when measuring; enough for chart-sized curves to be within a pixel.
constexpr int kSteps = 32;

double sign(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// The part of `s` from t = 0 to t (de Casteljau).
CubicSegment front(const CubicSegment &s, double t)
{
    // Repeated linear interpolation at t: a, ab and the final point are the control points and end
    // of the front part, and that end is the curve's point at t.
    const QPointF a = s.from + (s.c1 - s.from) * t;
    const QPointF b = s.c1 + (s.c2 - s.c1) * t;
    const QPointF c = s.c2 + (s.to - s.c2) * t;
    const QPointF ab = a + (b - a) * t;
    const QPointF bc = b + (c - b) * t;
    return {s.from, a, ab, ab + (bc - ab) * t};
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

double segmentLength(const CubicSegment &s)
{
    double length = 0;
    QPointF last = s.from;
    // Sums the chords of kSteps straight pieces, which never exceeds the true arc length.
    for (int i = 1; i <= kSteps; ++i) {
        const QPointF p = pointOn(s, double(i) / kSteps);
        length += distance(last, p);
        last = p;
    }
    return length;
}

} // namespace

QList<CubicSegment> monotoneCurve(const QList<QPointF> &points)
{
    const qsizetype n = points.size();
    QList<CubicSegment> out;
    if (n < 2)
        return out;
    QList<double> widths(n - 1);
    QList<double> slopes(n - 1);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        widths[i] = points[i + 1].x() - points[i].x();
        // A segment of zero or negative width gets slope 0 instead of a division by its width.
        slopes[i] = widths[i] > 0 ? (points[i + 1].y() - points[i].y()) / widths[i] : 0;
    }
    QList<double> tangents(n, 0.0);
    for (qsizetype i = 1; i + 1 < n; ++i) {
        const double h0 = widths[i - 1];
        const double h1 = widths[i];
        // A point next to a zero-width segment keeps tangent 0.
        if (h0 <= 0 || h1 <= 0)
            continue;
        const double s0 = slopes[i - 1];
        const double s1 = slopes[i];
        const double p = (s0 * h1 + s1 * h0) / (h0 + h1);
        // Zero when the neighbouring slopes differ in sign. Otherwise the tangent is the smallest
        // of both slopes and half the weighted mean, times the sign sum. Example: slopes 1 and 3
        // with equal widths give p = 2, min(1, 3, 1) = 1, so the tangent is 2.
        tangents[i] = (sign(s0) + sign(s1)) * std::min({std::abs(s0), std::abs(s1), 0.5 * std::abs(p)});
    }
    // The ends: the one-sided three-point slope, which stays within the first and last segments'
    // bounds because the inner tangents are at most twice the neighbouring slopes.
    if (n == 2) {
        // Two points make a straight segment, so both ends take its one slope.
        tangents[0] = tangents[1] = slopes[0];
    } else {
        // Example: a first slope of 2 and an inner tangent of 2 give (6 − 2) / 2 = 2.
        tangents[0] = (3 * slopes[0] - tangents[1]) / 2;
        tangents[n - 1] = (3 * slopes[n - 2] - tangents[n - 2]) / 2;
    }
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const QPointF &a = points[i];
        const QPointF &b = points[i + 1];
        // The control points sit a third of the width in from each end along that end's tangent,
        // which turns the tangents into Bézier form.
        const double third = widths[i] / 3;
        if (widths[i] <= 0) {
            // Zero or negative width joins the points straight, with the control points on the
            // ends.
            out.append({a, a, b, b});
            continue;
        }
        out.append({a, QPointF(a.x() + third, a.y() + tangents[i] * third),
                    QPointF(b.x() - third, b.y() - tangents[i + 1] * third), b});
    }
    return out;
}

QList<CubicSegment> midpointCurve(const QList<QPointF> &points)
{
    QList<CubicSegment> out;
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF &a = points[i];
        const QPointF &b = points[i + 1];
        // Example: (0, 10) and (20, 30) get controls (10, 10) and (10, 30), so the segment leaves
        // and arrives level.
        const double mid = (a.x() + b.x()) / 2;
        out.append({a, QPointF(mid, a.y()), QPointF(mid, b.y()), b});
    }
    return out;
}

QPointF pointOn(const CubicSegment &s, double t)
{
    const double u = 1 - t;
    // Bernstein form of the cubic: t = 0 gives from and t = 1 gives to.
    return s.from * (u * u * u) + s.c1 * (3 * u * u * t) + s.c2 * (3 * u * t * t) + s.to * (t * t * t);
}

double curveLength(const QList<CubicSegment> &curve)
{
    double length = 0;
    for (const CubicSegment &s : curve)
        length += segmentLength(s);
    return length;
}

CurvePart curvePrefix(const QList<CubicSegment> &curve, double fraction)
{
    CurvePart part;
    if (curve.isEmpty())
        return part;
    // A non-finite fraction draws nothing.
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0;
    // The whole curve is returned unsplit, so measuring rounding cannot trim its end.
    if (fraction >= 1) {
        part.segments = curve;
        part.tip = curve.constLast().to;
        return part;
    }
    double left = curveLength(curve) * fraction;
    part.tip = curve.constFirst().from;
    for (const CubicSegment &s : curve) {
        // Walk the segment's polyline to the step where the length runs out.
        QPointF last = s.from;
        for (int i = 1; i <= kSteps; ++i) {
            const QPointF p = pointOn(s, double(i) / kSteps);
            const double step = distance(last, p);
            if (step >= left) {
                // Within the step, t is taken as proportional to length. Example: at i = 5 with
                // half the step left, t is 4.5 / 32.
                const double t = (i - 1 + (step > 0 ? left / step : 0)) / kSteps;
                // What is left at a segment's very start is rounding, not a piece of it.
                if (t > 1e-9)
                    part.segments.append(front(s, t));
                part.tip = pointOn(s, t);
                return part;
            }
            left -= step;
            last = p;
        }
        // The whole segment fits in the length that is left.
        part.segments.append(s);
        part.tip = s.to;
    }
    // Reached only when rounding leaves a little length past the last step, in which case the tip
    // is the curve's end.
    return part;
}
