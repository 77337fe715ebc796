// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>

// A ring (a pie with a hole) of slices with gaps between them. Angles are in degrees on screen:
// 0 points right, 90 down, and slices run clockwise from the start angle (-90: the top).

struct RingSlice
{
    // The value's index in the input.
    int index = 0;
    double startAngle = 0;
    // Degrees covered (0 for a value that is not above 0).
    double sweep = 0;
    // The middle of the slice, where a label or a pulled-out slice goes.
    double midAngle = 0;
};

// One slice per value, in order, each covering its share of `progress` × 360 degrees less
// `gap` degrees (a slice smaller than twice the gap keeps half of its share, so nothing
// vanishes). A single slice above 0 closes the ring without a gap. Values that are not above 0
// get no sweep; when none is above 0 every sweep is 0.
[[nodiscard]] QList<RingSlice> ringSlices(const QList<double> &values, double gap, double startAngle = -90,
                                          double progress = 1);

// The gap in degrees that leaves `width` pixels between slices at `radius`.
[[nodiscard]] double gapAngle(double width, double radius);

// The slice under `point` for a ring around `centre` from radius `inner` to `outer`, or -1 in the
// hole, outside the ring or in a gap. `selected` reaches out to `selectedOuter` when it is drawn
// bigger.
[[nodiscard]] int hitRing(const QList<RingSlice> &slices, QPointF centre, double inner, double outer, QPointF point,
                          int selected = -1, double selectedOuter = 0);

// The point at `angle` and `radius` around `centre`.
[[nodiscard]] QPointF polarPoint(QPointF centre, double radius, double angle);
