// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>

// Thin progress bars: how much of the track a fraction fills, and a bar split into parts.

// The filled length of a track `length` long: the fraction clamped to 0..1 (not a number fills
// nothing), and at least `minFill` (but no more than the track) whenever it is above 0.
[[nodiscard]] double fillLength(double fraction, double length, double minFill);

// A left-aligned bar `fraction` of the box wide (at least `minWidth`) split into one part per
// amount in order, each weighted round(amount × 1000 / total) and at least 1. When the amounts
// add up to nothing above 0, `parts` is empty and the bar is drawn as one muted piece.
struct SplitBar
{
    QRectF bar;
    QList<QRectF> parts;
};
[[nodiscard]] SplitBar splitBar(const QList<double> &amounts, double fraction, const QRectF &box, double minWidth = 4);
