// SPDX-License-Identifier: GPL-3.0-or-later
#include "sparkline.h"

#include "chart_painter.h"
#include "chart_values.h"
#include "line_layout.h"
#include "smooth_curve.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

Sparkline::Sparkline(QQuickItem *parent) : ChartItem(parent)
{
    setImplicitSize(96, 36);
    setDelay(350);
    setDuration(1100);
}

void Sparkline::setValues(const QVariantList &values)
{
    m_values = values;
    const QList<double> numbers = toNumbers(values);
    // Equal numbers keep the running animation instead of replaying it.
    if (numbers == m_numbers)
        return;
    m_numbers = numbers;
    Q_EMIT valuesChanged();
    replay();
    update();
}

void Sparkline::setColor(const QColor &color) { assign(m_color, color, &Sparkline::styleChanged); }
void Sparkline::setLineWidth(qreal width) { assign(m_lineWidth, width, &Sparkline::styleChanged); }
void Sparkline::setLineOpacity(qreal opacity) { assign(m_lineOpacity, opacity, &Sparkline::styleChanged); }
void Sparkline::setFillOpacity(qreal opacity) { assign(m_fillOpacity, opacity, &Sparkline::styleChanged); }
void Sparkline::setShowTip(bool show) { assign(m_showTip, show, &Sparkline::styleChanged); }

void Sparkline::paintChart(QPainter &painter)
{
    // The line's box lies this far inside the item, so that the tip's halo (7 px around a point
    // 4 px inside the box) is never cut at the item's edge.
    constexpr double kMargin = 3;
    // Example: a 96×36 item gives a 90×30 box.
    const QSizeF box(std::max(0.0, width() - 2 * kMargin), std::max(0.0, height() - 2 * kMargin));
    // The values become points in the box, and midpoint segments join them level at each point.
    const QList<CubicSegment> curve = midpointCurve(sparklinePoints(m_numbers, box));
    const double p = progress();
    // No segment, or progress not yet above 0, means nothing is drawn at all.
    if (curve.isEmpty() || p <= 0)
        return;
    // The translation comes after the early return, and everything below is drawn in box
    // coordinates.
    painter.translate(kMargin, kMargin);
    const CurvePart part = curvePrefix(curve, p);
    // The gradient spans the whole box height, from fillOpacity at the top to transparent at the
    // bottom, wherever the line itself sits.
    QLinearGradient fade(0, 0, 0, box.height());
    fade.setColorAt(0, fadedColor(m_color, m_fillOpacity));
    fade.setColorAt(1, fadedColor(m_color, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    // The area is painted before the line so that the stroke lies on top of it.
    painter.drawPath(areaPath(part.segments, box.height()));
    paintCurve(painter, part.segments, fadedColor(m_color, m_lineOpacity), m_lineWidth);
    // The tip appears once progress passes 2%. Its halo radius grows with progress up to 7, while
    // the 3.2 dot keeps its size.
    if (m_showTip && p > 0.02) {
        paintDot(painter, part.tip, 7 * p, fadedColor(m_color, 0.22));
        paintDot(painter, part.tip, 3.2, m_color);
    }
}
