// SPDX-License-Identifier: GPL-3.0-or-later
#include "ring_chart.h"

#include "chart_painter.h"
#include "chart_values.h"
#include "selection_keys.h"
#include "value_axis.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

RingChart::RingChart(QQuickItem *parent) : ChartItem(parent)
{
    setImplicitSize(180, 180);
    setDuration(700);
    setFadeOthers(true);
}

void RingChart::setValues(const QVariantList &values)
{
    // m_values is stored before the comparison, so the property reads back the new list even when
    // its numbers match and nothing is emitted.
    m_values = values;
    const QList<double> numbers = toNumbers(values);
    if (numbers == m_numbers)
        return;
    // A selection made before the first values (QML sets properties in any order) stays.
    if (!m_numbers.isEmpty() && numbers.size() != m_numbers.size())
        select(-1);
    m_numbers = numbers;
    Q_EMIT valuesChanged();
    // replay restarts the chart's clock so the slices sweep in again. layoutChanged follows
    // because the slice positions move.
    replay();
    Q_EMIT layoutChanged();
    update();
}

void RingChart::setColors(const QVariantList &colors) { assign(m_colors, colors, &RingChart::sliceColorsChanged); }
void RingChart::setSelectedGrow(qreal grow) { assign(m_selectedGrow, grow, &RingChart::styleChanged); }
void RingChart::setGap(qreal gap) { assign(m_gap, gap, &RingChart::styleChanged); }
void RingChart::setStartAngle(qreal angle) { assign(m_startAngle, angle, &RingChart::styleChanged); }

void RingChart::setThickness(qreal thickness)
{
    // assign reports whether the value changed, and only a real change also emits
    // holeRadiusChanged.
    if (assign(m_thickness, thickness, &RingChart::styleChanged))
        Q_EMIT holeRadiusChanged();
}

void RingChart::setSelectedIndex(int index)
{
    select(index);
}

void RingChart::select(int index)
{
    // With no numbers yet, any index of 0 or more is kept. Once values exist, an index past the
    // end becomes -1.
    if (index < 0 || (!m_numbers.isEmpty() && index >= int(m_numbers.size())))
        index = -1;
    assign(m_selected, index, &RingChart::selectionChanged);
}

QPointF RingChart::centre() const
{
    return boundingRect().center();
}

double RingChart::outerRadius() const
{
    // Room for the selected slice to reach out without being cut.
    return std::max(0.0, std::min(width(), height()) / 2 - m_selectedGrow - 1);
}

double RingChart::innerRadius() const
{
    // Example: a 180×180 item with selectedGrow 6 has an outer radius of 90 − 6 − 1 = 83, and with
    // thickness 22 an inner radius of 61.
    return std::max(0.0, outerRadius() - m_thickness);
}

qreal RingChart::holeRadius() const
{
    return innerRadius();
}

QList<RingSlice> RingChart::slices() const
{
    // The pixel gap is turned into degrees at the ring's middle radius. progress() scales the
    // sweeps while the slices animate in.
    const double middle = (innerRadius() + outerRadius()) / 2;
    return ringSlices(m_numbers, gapAngle(m_gap, middle), m_startAngle, progress());
}

QPointF RingChart::anchorOf(int index) const
{
    const QList<RingSlice> all = slices();
    // -1, or an index past the slices, falls back to the centre.
    if (index < 0 || index >= all.size())
        return centre();
    return polarPoint(centre(), (innerRadius() + outerRadius()) / 2, all[index].midAngle);
}

void RingChart::paintChart(QPainter &painter)
{
    const QList<RingSlice> all = slices();
    const double inner = innerRadius();
    const double outer = outerRadius();
    // The chart counts as empty when no value has a drawnValue above 0, which includes an empty
    // list.
    const bool empty = std::none_of(m_numbers.cbegin(), m_numbers.cend(), [](double v) { return drawnValue(v) > 0; });
    if (empty) {
        // Nothing to share out: the bare track keeps the ring's place.
        paintShape(painter, ringSlicePath(centre(), inner, outer, 0, 360), trackColor());
        return;
    }
    for (const RingSlice &slice : all) {
        // Each slice's colour is picked by its index from m_colors. selectionColor is told whether
        // anything is selected and whether this slice is the selected one.
        const QColor color = selectionColor(barColor({}, m_colors, 0, slice.index, focusColor()), m_selected >= 0,
                                            slice.index == m_selected);
        // Only the selected slice reaches past outer, into the room that outerRadius leaves for
        // it.
        const double reach = slice.index == m_selected ? outer + m_selectedGrow : outer;
        paintShape(painter, ringSlicePath(centre(), inner, reach, slice.startAngle, slice.sweep), color);
    }
}

int RingChart::sliceAt(QPointF point) const
{
    // The selected slice's hit area extends to its drawn reach, so a tap on its grown part still
    // finds it.
    return hitRing(slices(), centre(), innerRadius(), outerRadius(), point, m_selected, outerRadius() + m_selectedGrow);
}

void RingChart::tapAt(QPointF point)
{
    const int hit = sliceAt(point);
    // Tapping the selected slice again clears it, and so does a miss (-1). tapped reports the hit,
    // not the new selection.
    select(hit == m_selected ? -1 : hit);
    Q_EMIT tapped(hit);
}

void RingChart::hoverAt(std::optional<QPointF> point)
{
    // With no point the pointer has left, so hover goes back to -1.
    assign(m_hovered, point ? sliceAt(*point) : -1, &RingChart::hoverChanged);
}

void RingChart::keyPressEvent(QKeyEvent *event)
{
    QList<int> shown;
    // Only slices with a sweep are stepped through, so zero-value slices are skipped.
    // keyedSelection works on positions in shown, and these are mapped back to slice indices.
    for (const RingSlice &slice : slices()) {
        if (slice.sweep > 0)
            shown.append(slice.index);
    }
    // Down and Up walk the ring too, which has no left or right of its own.
    const int key = event->key() == Qt::Key_Down ? int(Qt::Key_Right) : event->key() == Qt::Key_Up ? int(Qt::Key_Left) : event->key();
    // indexOf gives -1 when nothing is selected or the selected slice has no sweep, and
    // keyedSelection treats that as no selection. A non-interactive chart always gets nullopt.
    const std::optional<int> next = interactive() ? keyedSelection(key, int(shown.indexOf(m_selected)), int(shown.size()), true)
                                                  : std::nullopt;
    // An ignored event goes on to the item's parents, for example Escape with nothing selected.
    if (!next) {
        event->ignore();
        return;
    }
    // -1 clears the selection. Any other answer is a position in shown.
    select(*next >= 0 ? shown[*next] : -1);
    event->accept();
    Q_EMIT tapped(m_selected);
}

void RingChart::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    ChartItem::geometryChange(newGeometry, oldGeometry);
    // The hole radius depends on the item's size through outerRadius, so only a size change emits,
    // not a move.
    if (newGeometry.size() != oldGeometry.size())
        Q_EMIT holeRadiusChanged();
}
