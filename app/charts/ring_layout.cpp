// SPDX-License-Identifier: GPL-3.0-or-later
#include "ring_layout.h"

#include "value_axis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Degrees per radian, used to convert in both directions.
constexpr double kDegrees = 180 / std::numbers::pi;

// `angle` taken into [from, from + 360).
double unwrap(double angle, double from)
{
    // fmod keeps the sign of its first argument, so a negative result is shifted up by 360.
    // Example: angle -100 from 200 gives fmod(-300, 360) = -300, then 60, so the result is 260.
    double a = std::fmod(angle - from, 360.0);
    if (a < 0)
        a += 360;
    return from + a;
}

} // namespace

QList<RingSlice> ringSlices(const QList<double> &values, double gap, double startAngle, double progress)
{
    double total = 0;
    int positive = 0;
    for (const double v : values) {
        total += drawnValue(v);
        positive += drawnValue(v) > 0 ? 1 : 0;
    }
    // A non-finite progress counts as complete.
    progress = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 1;
    // With one positive value or none, the gap is 0 so that a lone slice closes the ring.
    gap = positive > 1 && std::isfinite(gap) ? std::max(gap, 0.0) : 0;
    QList<RingSlice> out;
    double cursor = startAngle;
    for (qsizetype i = 0; i < values.size(); ++i) {
        RingSlice slice;
        slice.index = int(i);
        const double share = total > 0 ? drawnValue(values[i]) / total * 360 * progress : 0;
        // The sweep is centred in its share, which puts half the gap on each side. Example: share
        // 30 with gap 4 gives sweep 26 starting 2 degrees in. Share 6 is below 8, so it gets sweep
        // 3 starting 1.5 degrees in.
        const double sweep = share >= 2 * gap ? share - gap : share / 2;
        slice.startAngle = cursor + (share - sweep) / 2;
        slice.sweep = sweep;
        slice.midAngle = slice.startAngle + sweep / 2;
        // The cursor moves by the whole share, so the gaps sit inside the shares and the slices
        // span progress × 360 in all.
        cursor += share;
        out.append(slice);
    }
    return out;
}

double gapAngle(double width, double radius)
{
    // Arc length over radius gives radians. Example: 3 px at radius 50 is 0.06 rad, about 3.44
    // degrees.
    return radius > 0 && width > 0 ? width / radius * kDegrees : 0;
}

int hitRing(const QList<RingSlice> &slices, QPointF centre, double inner, double outer, QPointF point, int selected,
            double selectedOuter)
{
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double r = std::hypot(dx, dy);
    if (r < inner)
        return -1;
    // atan2 gives -180..180. unwrap moves the angle into each slice's own range before the
    // comparison.
    const double angle = std::atan2(dy, dx) * kDegrees;
    for (const RingSlice &slice : slices) {
        if (slice.sweep <= 0)
            continue;
        const double reach = slice.index == selected ? std::max(outer, selectedOuter) : outer;
        if (r > reach)
            continue;
        // A full circle has no edges; otherwise the slice is half-open, so two touching slices
        // (no gap) never share a point.
        if (slice.sweep >= 360 || unwrap(angle, slice.startAngle) < slice.startAngle + slice.sweep)
            return slice.index;
    }
    return -1;
}

QPointF polarPoint(QPointF centre, double radius, double angle)
{
    const double a = angle / kDegrees;
    return {centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)};
}
