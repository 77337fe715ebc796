// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

// Where a chart's labels go: the room the axes take, which bottom labels are shown so that none
// collide, and boxes kept inside the chart so that no label is clipped.

// Which of the bottom labels a chart asks for.
struct LabelRule
{
    // Every n-th label (1: all of them).
    int every = 1;
    // Count from the last label backwards (the newest bucket is always labelled).
    bool fromEnd = false;
    // Label the last one even when the count from the first skips it.
    bool keepLast = false;

    friend bool operator==(const LabelRule &, const LabelRule &) = default;
};

// For a long run of buckets: every label up to 15, every 2nd up to 29, every 5th up to 81,
// every 10th beyond.
[[nodiscard]] int bucketLabelStep(int count);

// The indices `rule` shows, for labels centred at `centres` and `widths` wide, each moved inside
// `left`..`right` as it will be drawn: when two shown labels would come closer than `gap`, the
// step grows until none do. With `keepLast`, the last label stays and the one before it makes
// room. Sorted, each index once.
[[nodiscard]] QList<int> visibleLabels(const QList<double> &centres, const QList<double> &widths,
                                       const LabelRule &rule, double gap, double left, double right);

// A box of `size` centred on `anchor`, moved inside `bounds` (when it fits at all) so that a
// label at a chart's edge is shifted in rather than clipped.
[[nodiscard]] QRectF boxInside(QPointF anchor, QSizeF size, const QRectF &bounds);

// The plot inside a chart's `bounds`, leaving `axisWidth` on the left for the value labels,
// `labelBand` at the bottom for the bottom labels and `topPad` above (for rounded tops, dots and
// half of the top grid label).
[[nodiscard]] QRectF plotArea(const QRectF &bounds, double axisWidth, double labelBand, double topPad);
