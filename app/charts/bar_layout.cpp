// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar_layout.h"

#include "value_axis.h"

#include <algorithm>
#include <cmath>

namespace {

// Works out one bar's width in a slot that holds `perSlot` bars side by side (1 for a stack). A
// fixed width wins. Otherwise the slot's `widthRatio` share, less the gaps, is split among the
// bars and clamped to [minWidth, maxWidth], with the upper bound raised to minWidth if it lies
// below it. Example: slot 100, ratio 0.62, 2 bars and gap 4 give (62 - 4) / 2 = 29.
double barWidth(const BarStyle &style, double slotWidth, int perSlot, bool selected)
{
    const double gaps = style.groupGap * (perSlot - 1);
    // The hard ceiling is each bar's even share of the slot after the gaps, never negative. Both
    // the fixed width and the selection scale are cut down to it, so a group stays inside its
    // slot. For slot 100, 2 bars and gap 4 it is (100 - 4) / 2 = 48.
    const double share = std::max((slotWidth - gaps) / perSlot, 0.0);
    double width = style.fixedWidth > 0
                       ? style.fixedWidth
                       : std::clamp((slotWidth * style.widthRatio - gaps) / perSlot, style.minWidth,
                                    std::max(style.minWidth, style.maxWidth));
    if (selected && style.selectedWidthScale > 0)
        width *= style.selectedWidthScale;
    return std::min(width, share);
}

// Converts a value to a pixel height against `top`, capped at the full plot height. A non-positive
// top gives 0, which also keeps the division off zero. Example: value 30, top 120 and plot 200
// give 50.
double heightOf(double value, double top, double plotHeight)
{
    return top > 0 ? plotHeight * std::min(drawnValue(value) / top, 1.0) : 0;
}

// The radius is kept to at most half the width, so two corners meet at the middle at most, and to
// at most the height. It is floored at 0.
double radiusFor(const BarStyle &style, double width, double height)
{
    return std::max(0.0, std::min({style.cornerRadius, width / 2, height}));
}

// One hit candidate: a bar side by side, or a whole stack.
struct Column
{
    double centre;
    double width;
    int slot;
    int bar;
};

// Because bars come slot by slot, skipping every bar whose slot matches the last column keeps only
// each stack's bottom segment. Its x and width stand for the whole stack.
QList<Column> columnsOf(const BarLayout &layout)
{
    QList<Column> columns;
    for (const BarRect &bar : layout.bars) {
        if (layout.stacked && !columns.isEmpty() && columns.constLast().slot == bar.slot)
            continue;
        columns.append({bar.rect.center().x(), bar.rect.width(), bar.slot, layout.stacked ? -1 : bar.bar});
    }
    return columns;
}

} // namespace

BarLayout layoutBars(const QList<QList<double>> &values, bool stacked, const QRectF &plot, double top,
                     const BarStyle &style, int selectedSlot)
{
    BarLayout layout;
    layout.plot = plot;
    layout.touchArea = plot;
    layout.stacked = stacked;
    const qsizetype count = values.size();
    // With no slots or no width, the result keeps the plot and touch area but has no bands or
    // bars.
    if (count == 0 || plot.width() <= 0)
        return layout;
    const double slotWidth = plot.width() / double(count);
    for (qsizetype slot = 0; slot < count; ++slot) {
        const QRectF band(plot.left() + slotWidth * double(slot), plot.top(), slotWidth, plot.height());
        layout.bands.append(band);
        const QList<double> &bars = values[slot];
        // An empty slot still gets its band but no bars.
        if (bars.isEmpty())
            continue;
        const int across = stacked ? 1 : int(bars.size());
        const double width = barWidth(style, slotWidth, across, slot == selectedSlot);
        // Example: 3 bars of 20 with gap 4 make 68, so the group starts 34 left of the band's
        // centre.
        const double groupWidth = width * across + style.groupGap * (across - 1);
        double left = band.center().x() - groupWidth / 2;
        double base = plot.bottom();
        // Holds the index in layout.bars of the highest segment with any height. Only that segment
        // of a stack gets rounded corners.
        qsizetype topmost = -1;
        for (qsizetype i = 0; i < bars.size(); ++i) {
            BarRect bar;
            bar.slot = int(slot);
            bar.bar = int(i);
            bar.value = drawnValue(bars[i]);
            double height = heightOf(bar.value, top, plot.height());
            if (stacked) {
                // A stack taller than the plot is cut at its top edge.
                height = std::min(height, base - plot.top());
                bar.rect = QRectF(left, base - height, width, height);
                base -= height;
                if (height > 0)
                    topmost = layout.bars.size();
            } else {
                // A clamped minFraction lifts short or zero bars: 0.02 on a 200-high plot gives at
                // least 4. Stacked segments get no such floor.
                height = std::max(height, plot.height() * std::clamp(style.minFraction, 0.0, 1.0));
                bar.rect = QRectF(left, plot.bottom() - height, width, height);
                bar.radius = radiusFor(style, width, height);
                left += width + style.groupGap;
            }
            bar.track = QRectF(bar.rect.left(), plot.top(), width, plot.height());
            layout.bars.append(bar);
        }
        // A stack whose segments all have zero height leaves topmost at -1, so nothing in it is
        // rounded.
        if (topmost >= 0) {
            BarRect &bar = layout.bars[topmost];
            bar.radius = radiusFor(style, bar.rect.width(), bar.rect.height());
        }
    }
    return layout;
}

// Returns a null QRectF when no bar carries this slot.
QRectF slotBars(const BarLayout &layout, int slot)
{
    QRectF out;
    bool first = true;
    for (const BarRect &bar : layout.bars) {
        if (bar.slot != slot)
            continue;
        // Spelled out: united() drops rectangles of no size, and a zero bar still has its place.
        out = first ? bar.rect
                    : QRectF(QPointF(std::min(out.left(), bar.rect.left()), std::min(out.top(), bar.rect.top())),
                             QPointF(std::max(out.right(), bar.rect.right()), std::max(out.bottom(), bar.rect.bottom())));
        first = false;
    }
    return out;
}

BarHit hitBar(const BarLayout &layout, QPointF point, double touchWidth)
{
    const QRectF &area = layout.touchArea;
    // Points on the edges count as inside.
    if (point.y() < area.top() || point.y() > area.bottom() || point.x() < area.left() || point.x() > area.right())
        return {};
    const QList<Column> columns = columnsOf(layout);
    const Column *nearest = nullptr;
    double best = 0;
    bool tie = false;
    for (const Column &column : columns) {
        const double distance = std::abs(point.x() - column.centre);
        // Each column takes points within half the larger of its own width and touchWidth, so thin
        // bars still get a finger-sized target.
        if (distance > std::max(column.width, touchWidth) / 2)
            continue;
        // A column more than 1e-9 nearer replaces the best and clears any tie. One as near as the
        // best within that tolerance marks a tie.
        if (!nearest || distance < best - 1e-9) {
            nearest = &column;
            best = distance;
            tie = false;
        } else if (std::abs(distance - best) <= 1e-9) {
            tie = true;
        }
    }
    if (!nearest || tie)
        return {};
    BarHit hit{nearest->slot, nearest->bar};
    // In a stack, bar starts at -1 and becomes the segment whose vertical span holds y.
    // Zero-height segments are skipped, and on a shared edge the later (higher) segment wins.
    if (layout.stacked) {
        for (const BarRect &bar : layout.bars) {
            if (bar.slot == hit.slot && bar.rect.height() > 0 && point.y() >= bar.rect.top() && point.y() <= bar.rect.bottom())
                hit.bar = bar.bar;
        }
    }
    return hit;
}
