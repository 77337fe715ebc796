// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

// Bars in slots across a plot: one bar per slot, several side by side (grouped), or segments
// stacked from the bottom. Negative values are drawn as 0. Rectangles only: painting rounds the
// top corners by each bar's `radius`.

// How the bars of a chart are sized.
struct BarStyle
{
    // Above 0: every bar this wide, though never wider than its share of the slot.
    double fixedWidth = 0;
    // Otherwise this share of the slot (of the group's part of it for bars side by side),
    double widthRatio = 0.62;
    // held between these.
    double minWidth = 4;
    double maxWidth = 34;
    // Between the bars of one slot standing side by side.
    double groupGap = 4;
    // The top corners' radius; never more than half the bar's width or its height.
    double cornerRadius = 6;
    // Bars side by side are never lower than this share of the plot (zero bars included).
    double minFraction = 0;
    // The selected slot's bars are this many times as wide (within the slot).
    double selectedWidthScale = 1;
};

// One bar, or one segment of a stack.
struct BarRect
{
    int slot = 0;
    // Its place in the slot: left to right side by side, bottom up when stacked.
    int bar = 0;
    // The value drawn (0 for a negative one).
    double value = 0;
    // The bar itself, standing on the plot's bottom edge (or on the segment below it).
    QRectF rect;
    // The full-height column behind it.
    QRectF track;
    // The top corners' radius: 0 for a segment that has another on top of it.
    double radius = 0;
};

struct BarLayout
{
    QRectF plot;
    // Where a tap counts (the plot unless the chart widens it, say to take its labels in).
    QRectF touchArea;
    // Each slot's band across the plot, full height.
    QList<QRectF> bands;
    // Slot by slot; within a slot, left to right, or bottom up when stacked.
    QList<BarRect> bars;
    bool stacked = false;
};

// `values[slot]` holds the slot's bars (or segments), `top` is the value at the plot's top edge.
// `selectedSlot` widens that slot's bars by the style's `selectedWidthScale`.
[[nodiscard]] BarLayout layoutBars(const QList<QList<double>> &values, bool stacked, const QRectF &plot, double top,
                                   const BarStyle &style, int selectedSlot = -1);

// The slot's bars (or stack) as one rectangle: where a tooltip points.
[[nodiscard]] QRectF slotBars(const BarLayout &layout, int slot);

struct BarHit
{
    int slot = -1;
    // The bar side by side; when stacked, the segment under the point or -1 above the stack.
    int bar = -1;

    [[nodiscard]] bool hit() const { return slot >= 0; }
    friend bool operator==(const BarHit &, const BarHit &) = default;
};

// The bar (or stack) under `point`: inside the layout's touch area and within half of
// max(bar width, touchWidth) of a bar's centre, the nearest such bar. A point exactly as near to
// two bars (a tap right between them) hits neither.
[[nodiscard]] BarHit hitBar(const BarLayout &layout, QPointF point, double touchWidth = 24);
