// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_chart.h"

#include "chart_painter.h"
#include "chart_values.h"
#include "selection_keys.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The white ring around a highlighted dot, and the room it needs at the plot's edges.
constexpr double kRing = 2;

// Where the columns of a chart lie across its plot.
QList<double> columnCentres(int count, const QRectF &plot)
{
    // Example: count 3 over a plot from x 10 and 100 wide gives 10, 60, 110. One column sits at
    // the plot's centre, and a count of 0 gives none.
    QList<double> out;
    for (int i = 0; i < count; ++i)
        out.append(count > 1 ? plot.left() + plot.width() * i / (count - 1) : plot.center().x());
    return out;
}

} // namespace

LineChart::LineChart(QQuickItem *parent) : AxisChartItem(parent)
{
    setImplicitSize(300, 180);
    setHeadroom(1.15);
    setDuration(900);
    setFadeOthers(true);
}

void LineChart::setSeries(const QVariantList &series)
{
    m_series = series;
    const QList<QList<double>> lines = toLines(series);
    // A selection made before the first values (QML sets properties in any order) stays.
    const bool shapeChanged = count() > 0 && (lines.size() != groups().size() || longestGroup(lines) != count());
    // When setGroups reports no change, the selection and seriesChanged are both left alone.
    if (!setGroups(lines))
        return;
    if (shapeChanged)
        select({});
    Q_EMIT seriesChanged();
}

void LineChart::setColors(const QVariantList &colors)
{
    assign(m_colors, colors, &LineChart::lineColorsChanged);
}

void LineChart::setCurve(Curve curve) { assign(m_curve, curve, &LineChart::styleChanged); }
void LineChart::setLineWidth(qreal width) { assign(m_lineWidth, width, &LineChart::styleChanged); }
void LineChart::setSelectedLineWidth(qreal width) { assign(m_selectedLineWidth, width, &LineChart::styleChanged); }
void LineChart::setShowDots(bool show) { assign(m_showDots, show, &LineChart::styleChanged); }
void LineChart::setDotRadius(qreal radius) { assign(m_dotRadius, radius, &LineChart::styleChanged); }
void LineChart::setSelectedDotRadius(qreal radius) { assign(m_selectedDotRadius, radius, &LineChart::styleChanged); }
void LineChart::setAreas(Areas areas) { assign(m_areas, areas, &LineChart::styleChanged); }
void LineChart::setAreaOpacity(qreal opacity) { assign(m_areaOpacity, opacity, &LineChart::styleChanged); }
void LineChart::setTouchRadius(qreal radius) { assign(m_touchRadius, radius, &LineChart::styleChanged); }

void LineChart::setSelectBy(SelectBy by)
{
    // A selection made the other way goes, but one set before any values stays for them.
    if (assign(m_selectBy, by, &LineChart::styleChanged) && count() > 0)
        select({});
}

void LineChart::setSelectedSeries(int series)
{
    // The other half of the current selection is kept, and select then checks the pair as a whole.
    select({series, m_selected.index});
}

void LineChart::setSelectedPoint(int index)
{
    select({m_selected.series, index});
}

void LineChart::select(PointHit hit)
{
    // By column only the column counts; by point a point needs its line.
    if (m_selectBy == ByColumn)
        hit.series = -1;
    const bool empty = count() == 0;
    // With values present, a point past the last column clears the whole selection, as does a line
    // past the last line when selecting by point. Example: with 3 columns, {0, 5} becomes {}. With
    // no values yet, any pair is kept.
    if (!empty && (hit.index >= count() || (m_selectBy == ByPoint && hit.series >= int(groups().size()))))
        hit = {};
    // Any pair with both parts negative becomes the default {-1, -1}, so it compares equal to
    // every other empty hit.
    if (hit.index < 0 && hit.series < 0)
        hit = {};
    assign(m_selected, hit, &ChartItem::selectionChanged);
}

int LineChart::count() const
{
    return longestGroup(groups());
}

double LineChart::largestValue() const
{
    // Starting from 0 means empty or all-negative lines give 0. Each value goes through drawnValue
    // before it is compared.
    double largest = 0;
    for (const QList<double> &line : groups()) {
        for (const double v : line)
            largest = std::max(largest, drawnValue(v));
    }
    return largest;
}

AxisChartItem::Frame LineChart::lineFrame() const
{
    // This is the margin kept around the plot so the largest mark is not cut off. With dots it is
    // the larger dot radius plus the ring. Without dots it still covers a lone point's ringed dot.
    // Defaults with dots off: max(2, 3.5, 5.5) = 5.5, so 6.5 on each side.
    const double reach = m_showDots ? std::max(m_dotRadius, m_selectedDotRadius) + kRing
                                    : std::max({m_lineWidth, m_selectedLineWidth, m_dotRadius + kRing});
    return frame(reach + 1, reach + 1);
}

QList<QList<QPointF>> LineChart::pointsIn(const Frame &frame) const
{
    QList<QList<QPointF>> out;
    // Lines shorter than the longest keep its columns' positions.
    const QList<double> xs = columnCentres(count(), frame.plot);
    for (const QList<double> &line : shownGroups()) {
        QList<QPointF> points = linePoints(line, frame.plot, frame.axis.top);
        // linePoints spreads a line over its own length. Replacing x here puts a 6-point line in a
        // 12-column chart on the first six columns instead of stretching it across the plot.
        for (qsizetype i = 0; i < points.size(); ++i)
            points[i].setX(xs[i]);
        out.append(points);
    }
    return out;
}

QList<QList<QPointF>> LineChart::points() const
{
    return pointsIn(lineFrame());
}

QList<CubicSegment> LineChart::curveThrough(const QList<QPointF> &points) const
{
    return m_curve == Midpoint ? midpointCurve(points) : monotoneCurve(points);
}

QColor LineChart::colorOf(int series) const
{
    // Line colours use no slot colours: the line index picks from `colors`, cycling, else
    // focusColor.
    return barColor({}, m_colors, 0, series, focusColor());
}

QPointF LineChart::anchorOf(int series, int index) const
{
    const QList<QList<QPointF>> all = points();
    // An index outside the lines gives a null QPointF.
    if (series >= 0)
        return series < all.size() && index >= 0 && index < all[series].size() ? all[series][index] : QPointF();
    QPointF best;
    bool found = false;
    for (const QList<QPointF> &line : all) {
        // The smallest y is the highest value on screen. Lines too short to reach the column are
        // skipped.
        if (index >= 0 && index < line.size() && (!found || line[index].y() < best.y())) {
            best = line[index];
            found = true;
        }
    }
    return best;
}

void LineChart::paintChart(QPainter &painter)
{
    // The frame and points are computed once, so the grid, areas, lines, dots and labels all
    // agree.
    const Frame box = lineFrame();
    const QList<QList<QPointF>> all = pointsIn(box);
    paintGrid(painter, box);
    const int chosen = m_selected.series;
    auto colour = [&](int s) { return selectionColor(colorOf(s), chosen >= 0, s == chosen); };
    // The chosen line last, so it lies on top of the others.
    QList<int> order;
    for (int s = 0; s < int(all.size()); ++s) {
        if (s != chosen)
            order.append(s);
    }
    // The chosen line goes last only if it exists; a stale index adds nothing.
    if (chosen >= 0 && chosen < int(all.size()))
        order.append(chosen);
    // Every area is painted before any line, so no fill covers a line.
    for (const int s : order) {
        const bool filled = m_areas == AllAreas || (m_areas == SelectedArea && s == chosen);
        if (filled)
            paintShape(painter, areaPath(curveThrough(all[s]), box.plot.bottom()), fadedColor(colorOf(s), m_areaOpacity));
    }
    for (const int s : order) {
        const QList<CubicSegment> curve = curveThrough(all[s]);
        paintCurve(painter, curve, colour(s), s == chosen ? m_selectedLineWidth : m_lineWidth);
        // A lone point has no curve; it still shows as a dot.
        if (m_showDots || all[s].size() == 1) {
            for (int i = 0; i < int(all[s].size()); ++i) {
                // Only the selected point of the selected line gets the larger, ringed dot.
                const bool big = s == chosen && i == m_selected.index;
                paintDot(painter, all[s][i], big ? m_selectedDotRadius : m_dotRadius, colour(s), big ? kRing : 0,
                         surfaceColor());
            }
        }
    }
    // Reading by column: a guide and a ringed dot on every line at the column.
    const QList<double> xs = columnCentres(count(), box.plot);
    // The guide follows the read-out, so hovering moves it, and without a hover the selection
    // holds it.
    const int column = m_selectBy == ByColumn ? readout().index : -1;
    if (column >= 0 && column < xs.size()) {
        paintSegments(painter, {QLineF(xs[column], box.plot.top(), xs[column], box.plot.bottom())}, gridColor());
        for (int s = 0; s < int(all.size()); ++s) {
            // A line that ends before the column gets no dot there.
            if (column < all[s].size())
                paintDot(painter, all[s][column], m_dotRadius + 0.5, colorOf(s), kRing, surfaceColor());
        }
    }
    paintColumnLabels(painter, box, xs);
}

int LineChart::columnAt(double x, double slack) const
{
    const QRectF plot = lineFrame().plot;
    if (x < plot.left() - slack || x > plot.right() + slack)
        return -1;
    // x is clamped into the plot first, so a pointer up to `slack` past either edge takes the
    // first or last column; any farther out gives -1.
    return nearestColumn(count(), plot, std::clamp(x, plot.left(), plot.right()));
}

PointHit LineChart::pick(QPointF point, double slack) const
{
    if (m_selectBy == ByColumn)
        return {-1, columnAt(point.x(), slack)};
    // By point the full touchRadius applies, whatever the slack.
    return nearestPoint(points(), point, m_touchRadius);
}

void LineChart::tapAt(QPointF point)
{
    const PointHit hit = pick(point, m_touchRadius / 2);
    // Tapping the current selection again clears it. The signal still reports what was hit, not
    // the cleared state.
    const bool again = hit.index >= 0 && hit == m_selected;
    select(again ? PointHit{} : hit);
    Q_EMIT tapped(hit.series, hit.index);
}

void LineChart::hoverAt(std::optional<QPointF> point)
{
    // Hover passes no slack, so by column the pointer must be over the plot to pick a column.
    PointHit hit = point ? pick(*point, 0) : PointHit{};
    if (hit.index < 0)
        hit = {};
    // Repainted too: by column the guide follows the pointer.
    assign(m_hovered, hit, &ChartItem::hoverChanged);
}

QPointF LineChart::readoutAnchor() const
{
    const PointHit shown = readout();
    return shown.index >= 0 ? anchorOf(shown.series, shown.index) : QPointF();
}

void LineChart::keyPressEvent(QKeyEvent *event)
{
    const int lines = int(groups().size());
    if (!interactive() || count() == 0) {
        event->ignore();
        return;
    }
    PointHit next = m_selected;
    const bool across = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (across && m_selectBy == ByPoint) {
        // Up and down step through the lines at the same point.
        const int from = std::max(next.series, 0);
        next.series = (from + (event->key() == Qt::Key_Down ? 1 : lines - 1)) % lines;
        next.index = std::max(next.index, 0);
    } else {
        const std::optional<int> index = keyedSelection(event->key(), m_selected.index, count(), false);
        // A key that keyedSelection does not handle is ignored, so it passes on to the parent. A
        // negative index clears the selection.
        if (!index) {
            event->ignore();
            return;
        }
        next = *index < 0 ? PointHit{} : PointHit{m_selectBy == ByPoint ? std::max(next.series, 0) : -1, *index};
    }
    select(next);
    event->accept();
    // This reports m_selected after select has checked it, so the signal carries any clearing that
    // select did.
    Q_EMIT tapped(m_selected.series, m_selected.index);
}
