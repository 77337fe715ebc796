// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_chart_item.h"

#include "chart_painter.h"
#include "chart_values.h"
#include "grid_lines.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// Room between the value labels and the plot, and between the plot and the bottom labels.
constexpr double kLabelGap = 8;
// Dashes of the grid lines.
constexpr double kDash = 4;
constexpr double kDashGap = 4;

} // namespace

AxisChartItem::AxisChartItem(QQuickItem *parent) : ChartItem(parent) {}

void AxisChartItem::setLabels(const QStringList &labels) { assign(m_labels, labels, &AxisChartItem::labelsChanged); }
// Clamped to 1 first, so a zero or negative step means every label rather than a step the thinning
// cannot use.
void AxisChartItem::setLabelEvery(int every) { assign(m_rule.every, std::max(every, 1), &AxisChartItem::labelsChanged); }
void AxisChartItem::setLabelFromEnd(bool fromEnd) { assign(m_rule.fromEnd, fromEnd, &AxisChartItem::labelsChanged); }
void AxisChartItem::setLabelKeepLast(bool keep) { assign(m_rule.keepLast, keep, &AxisChartItem::labelsChanged); }
void AxisChartItem::setEmphasizedLabel(int index) { assign(m_emphasized, index, &AxisChartItem::labelsChanged); }
void AxisChartItem::setBoldSelectedLabel(bool bold) { assign(m_boldSelected, bold, &AxisChartItem::labelsChanged); }
void AxisChartItem::setShowGrid(bool show) { assign(m_showGrid, show, &AxisChartItem::axisChanged); }

// Recomputes the axis, which emits axisChanged only when the resulting ValueAxis differs, so a
// headroom change that gives the same ticks emits nothing.
void AxisChartItem::setHeadroom(qreal headroom)
{
    if (headroom != m_headroom) {
        m_headroom = headroom;
        updateAxis();
    }
}

void AxisChartItem::setMaxTicks(int count)
{
    // The count is clamped before comparing, so setting 0 while the value is already 1 changes
    // nothing.
    if (std::max(count, 1) != m_maxTicks) {
        m_maxTicks = std::max(count, 1);
        updateAxis();
    }
}

void AxisChartItem::setMinTickStep(qreal step)
{
    if (step != m_minTickStep) {
        m_minTickStep = step;
        updateAxis();
    }
}

QVariantList AxisChartItem::ticks() const
{
    QVariantList out;
    // Copies the ticks into a QVariantList so that QML reads them as an array of numbers.
    for (const double tick : m_axis.ticks)
        out.append(tick);
    return out;
}

void AxisChartItem::setTickLabels(const QStringList &labels)
{
    assign(m_tickLabels, labels, &AxisChartItem::tickLabelsChanged);
}

void AxisChartItem::setMorph(bool morph) { assign(m_morph, morph, &AxisChartItem::morphChanged); }

// Identical settled values return false without touching the animation, so rebinding the same
// values does not restart the clock.
bool AxisChartItem::setGroups(const QList<QList<double>> &groups)
{
    if (groups == m_target)
        return false;
    // Must run before m_target is replaced: shownGroups interpolates from m_from to m_target at
    // the current progress, so this captures what is on screen mid-animation as the new start.
    // Without morph the start is empty.
    m_from = m_morph ? shownGroups() : QList<QList<double>>{};
    m_target = groups;
    // The axis follows the new settled values before the replay, so the animation runs against the
    // final scale.
    updateAxis();
    replay();
    Q_EMIT layoutChanged();
    update();
    return true;
}

QList<QList<double>> AxisChartItem::shownGroups() const
{
    return lerpGroups(m_from, m_target, progress());
}

void AxisChartItem::updateAxis()
{
    // Built from largestValue, the settled maximum, and never from shownGroups, so the axis stays
    // still while the values animate.
    const ValueAxis axis = valueAxis(largestValue(), m_headroom, m_maxTicks, m_minTickStep);
    if (axis == m_axis)
        return;
    m_axis = axis;
    Q_EMIT axisChanged();
    update();
}

double AxisChartItem::labelBand() const
{
    // Measured with the bold font so the band fits either weight of label; with no labels there is
    // no band.
    return m_labels.isEmpty() ? 0 : QFontMetricsF(labelFont(true)).height() + kLabelGap;
}

double AxisChartItem::axisWidth() const
{
    // With no tick labels this is 0, so the plot starts at the item's left edge.
    if (m_tickLabels.isEmpty())
        return 0;
    const QFontMetricsF metrics(labelFont());
    double widest = 0;
    for (const QString &label : m_tickLabels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest + kLabelGap;
}

AxisChartItem::Frame AxisChartItem::frame(double topPad, double sidePad) const
{
    Frame out;
    out.axis = m_axis;
    out.bounds = boundingRect();
    // The top value label sits on a grid line: half of it must fit above the plot.
    const double labelHalf = m_tickLabels.isEmpty() ? 0 : QFontMetricsF(labelFont()).height() / 2;
    // For example, topPad 2 and a label 14 high leave 7 above the plot, so the top label's upper
    // half is not clipped.
    const QRectF plot = plotArea(out.bounds, axisWidth(), labelBand(), std::max(topPad, labelHalf));
    out.plot = plot.adjusted(sidePad, 0, -sidePad, 0);
    // A sidePad larger than half the plot would give a negative width; it is clamped so painters
    // see an empty plot instead.
    if (out.plot.width() < 0)
        out.plot.setWidth(0);
    return out;
}

void AxisChartItem::paintGrid(QPainter &painter, const Frame &frame) const
{
    // Computed even with the grid hidden, because the y of each line also places its tick label.
    const QList<QLineF> lines = gridLines(frame.axis, frame.plot, 1, devicePixelRatio());
    if (m_showGrid) {
        QList<QLineF> dashes;
        for (const QLineF &line : lines)
            dashes << dashSegments(line, kDash, kDashGap);
        paintSegments(painter, dashes, gridColor());
    }
    if (m_tickLabels.isEmpty())
        return;
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    // Pairs the i-th grid line with the i-th label; extra lines or extra labels are left out.
    for (qsizetype i = 0; i < lines.size() && i < m_tickLabels.size(); ++i) {
        // Each box runs from the item's left edge to the gap before the plot and is right-aligned,
        // so labels end flush against the plot; boxInside keeps the top and bottom labels inside
        // the item vertically.
        const double width = frame.plot.left() - frame.bounds.left() - kLabelGap;
        const QRectF box = boxInside({frame.bounds.left() + width / 2, lines[i].y1()}, {width, metrics.height()},
                                     frame.bounds);
        paintText(painter, box, m_tickLabels[i], font, labelColor(), Qt::AlignRight | Qt::AlignVCenter);
    }
}

void AxisChartItem::paintColumnLabels(QPainter &painter, const Frame &frame, const QList<double> &centres) const
{
    if (m_labels.isEmpty() || centres.isEmpty())
        return;
    // Labels without a centre, or centres without a label, are ignored.
    const qsizetype count = std::min(centres.size(), m_labels.size());
    // Measured bold, so a label that turns bold never runs into its neighbour.
    const QFontMetricsF metrics(labelFont(true));
    QList<double> widths;
    for (qsizetype i = 0; i < count; ++i)
        widths.append(metrics.horizontalAdvance(m_labels[i]));
    const QList<int> shown =
        visibleLabels(centres.first(count), widths, m_rule, 6, frame.bounds.left(), frame.bounds.right());
    // Centres the labels half a gap below the plot, inside the band that labelBand reserved.
    const double y = frame.plot.bottom() + kLabelGap / 2 + metrics.height() / 2;
    const int selected = m_boldSelected ? selectedColumn() : -1;
    for (const int i : shown) {
        const bool bold = i == m_emphasized || i == selected;
        const QRectF box = boxInside({centres[i], y}, {widths[i] + 2, metrics.height()}, frame.bounds);
        paintText(painter, box, m_labels[i], labelFont(bold), bold ? strongLabelColor() : labelColor());
    }
}
