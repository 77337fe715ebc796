// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar_chart.h"

#include "chart_painter.h"
#include "chart_values.h"
#include "selection_keys.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Room above the tallest bar, so its rounded corners are never cut.
constexpr double kTopPad = 2;
// Taps within half of this of a bar's centre count for narrow bars.
constexpr double kTouchWidth = 24;

} // namespace

BarChart::BarChart(QQuickItem *parent) : AxisChartItem(parent)
{
    setImplicitSize(300, 180);
    setDuration(1000);
}

void BarChart::setValues(const QVariantList &values)
{
    m_values = values;
    const QList<QList<double>> groups = toNumberGroups(values);
    // A selection made before the first values (QML sets properties in any order) stays.
    const bool countChanged = count() > 0 && groups.size() != count();
    if (!setGroups(groups))
        return;
    if (countChanged)
        select({});
    Q_EMIT valuesChanged();
}

void BarChart::setStacked(bool stacked)
{
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    // Bars and segments are counted differently: a selection made under the other form goes,
    // but one set before any values (QML sets properties in any order) stays for them.
    if (count() > 0)
        select({});
    Q_EMIT valuesChanged();
    updateAxis();
    Q_EMIT layoutChanged();
}

void BarChart::setColors(const QVariantList &colors) { assign(m_colors, colors, &BarChart::barColorsChanged); }
void BarChart::setSlotColors(const QVariantList &colors) { assign(m_slotColors, colors, &BarChart::barColorsChanged); }
void BarChart::setBarWidth(qreal width) { assign(m_style.fixedWidth, width, &BarChart::styleChanged); }
void BarChart::setBarWidthRatio(qreal ratio) { assign(m_style.widthRatio, ratio, &BarChart::styleChanged); }
void BarChart::setMinBarWidth(qreal width) { assign(m_style.minWidth, width, &BarChart::styleChanged); }
void BarChart::setMaxBarWidth(qreal width) { assign(m_style.maxWidth, width, &BarChart::styleChanged); }
void BarChart::setBarGap(qreal gap) { assign(m_style.groupGap, gap, &BarChart::styleChanged); }
void BarChart::setCornerRadius(qreal radius) { assign(m_style.cornerRadius, radius, &BarChart::styleChanged); }
void BarChart::setMinBarFraction(qreal fraction) { assign(m_style.minFraction, fraction, &BarChart::styleChanged); }
void BarChart::setSelectedWidthScale(qreal scale) { assign(m_style.selectedWidthScale, scale, &BarChart::styleChanged); }
void BarChart::setTracks(Tracks tracks) { assign(m_tracks, tracks, &BarChart::styleChanged); }

void BarChart::setSelectedIndex(int index)
{
    select({index, index >= 0 ? m_selected.bar : -1});
}

void BarChart::setSelectedBar(int bar)
{
    // Set before the slot (QML sets properties in any order): kept for it.
    if (m_selected.slot < 0) {
        m_selected.bar = bar;
        return;
    }
    select({m_selected.slot, bar});
}

void BarChart::select(BarHit hit)
{
    // Before any values a selection is kept for them; after, it must name a slot.
    if (hit.slot < 0 || (count() > 0 && hit.slot >= count()))
        hit = {};
    assign(m_selected, hit, &ChartItem::selectionChanged);
}

double BarChart::largestValue() const
{
    double largest = 0;
    for (const QList<double> &group : groups()) {
        double stack = 0;
        for (const double v : group) {
            largest = std::max(largest, drawnValue(v));
            stack += drawnValue(v);
        }
        if (m_stacked)
            largest = std::max(largest, stack);
    }
    return largest;
}

BarLayout BarChart::layoutIn(const Frame &frame) const
{
    BarLayout out = layoutBars(shownGroups(), m_stacked, frame.plot, frame.axis.top, m_style,
                               m_selected.slot);
    // Taps on the labels under a bar, or above a short one, count for it.
    out.touchArea = QRectF(frame.plot.left(), frame.bounds.top(), frame.plot.width(), frame.bounds.height());
    return out;
}

BarLayout BarChart::layout() const
{
    return layoutIn(frame(kTopPad));
}

QPointF BarChart::anchorOf(int index, int bar) const
{
    const BarLayout bars = layout();
    if (bar >= 0 && !m_stacked) {
        for (const BarRect &b : bars.bars) {
            if (b.slot == index && b.bar == bar)
                return {b.rect.center().x(), b.rect.top()};
        }
    }
    const QRectF stack = slotBars(bars, index);
    return {stack.center().x(), stack.top()};
}

QPointF BarChart::readoutAnchor() const
{
    const BarHit shown = readout();
    return shown.hit() ? anchorOf(shown.slot, m_stacked ? -1 : shown.bar) : QPointF();
}

void BarChart::paintChart(QPainter &painter)
{
    const Frame box = frame(kTopPad);
    const BarLayout bars = layoutIn(box);
    paintGrid(painter, box);
    const bool selecting = m_selected.slot >= 0;
    auto chosen = [&](const BarRect &bar) {
        return bar.slot == m_selected.slot && (m_stacked || m_selected.bar < 0 || bar.bar == m_selected.bar);
    };
    // Tracks first, one per column, so that no bar is covered by its neighbour's track.
    if (m_tracks != NoTracks) {
        int lastSlot = -1;
        for (const BarRect &bar : bars.bars) {
            if ((m_stacked && bar.slot == lastSlot) || (m_tracks == SelectedTrack && bar.slot != m_selected.slot))
                continue;
            lastSlot = bar.slot;
            const double radius = std::min(m_style.cornerRadius, bar.track.width() / 2);
            paintShape(painter, roundedTopPath(bar.track, radius), trackColor());
        }
    }
    for (const BarRect &bar : bars.bars) {
        const QColor color = barColor(m_slotColors, m_colors, bar.slot, bar.bar, focusColor());
        paintShape(painter, roundedTopPath(bar.rect, bar.radius), selectionColor(color, selecting, chosen(bar)));
    }
    QList<double> centres;
    for (const QRectF &slot : bars.bands)
        centres.append(slot.center().x());
    paintColumnLabels(painter, box, centres);
}

void BarChart::tapAt(QPointF point)
{
    BarHit hit = hitBar(layout(), point, kTouchWidth);
    // A stack is chosen as a whole; the segment under the point is only for the signal.
    const BarHit chosen = m_stacked ? BarHit{hit.slot, -1} : hit;
    const bool again = chosen.hit() && chosen == m_selected;
    select(again ? BarHit{} : chosen);
    Q_EMIT tapped(hit.slot, hit.bar);
}

void BarChart::hoverAt(std::optional<QPointF> point)
{
    const BarHit hit = point ? hitBar(layout(), *point, kTouchWidth) : BarHit{};
    assign(m_hovered, hit, &ChartItem::hoverChanged);
}

QList<BarHit> BarChart::columns() const
{
    QList<BarHit> out;
    for (int slot = 0; slot < count(); ++slot) {
        if (m_stacked) {
            out.append({slot, -1});
            continue;
        }
        for (int bar = 0; bar < int(groups()[slot].size()); ++bar)
            out.append({slot, bar});
    }
    return out;
}

void BarChart::keyPressEvent(QKeyEvent *event)
{
    const QList<BarHit> all = columns();
    const std::optional<int> next = interactive() ? keyedSelection(event->key(), int(all.indexOf(m_selected)), int(all.size()), false)
                                                  : std::nullopt;
    if (!next) {
        event->ignore();
        return;
    }
    const BarHit chosen = *next >= 0 ? all[*next] : BarHit{};
    select(chosen);
    event->accept();
    Q_EMIT tapped(chosen.slot, chosen.bar);
}
