// SPDX-License-Identifier: GPL-3.0-or-later
#include "mini_stack.h"

#include "chart_painter.h"
#include "chart_values.h"
#include "progress_layout.h"

#include <QPainter>
#include <QPainterPath>

MiniStack::MiniStack(QQuickItem *parent) : ChartItem(parent)
{
    setImplicitSize(200, 6);
}

void MiniStack::setAmounts(const QVariantList &amounts) { assign(m_amounts, amounts, &MiniStack::amountsChanged); }
void MiniStack::setColors(const QVariantList &colors) { assign(m_colors, colors, &MiniStack::styleChanged); }
void MiniStack::setFraction(qreal fraction) { assign(m_fraction, fraction, &MiniStack::styleChanged); }
void MiniStack::setMinWidth(qreal width) { assign(m_minWidth, width, &MiniStack::styleChanged); }

void MiniStack::paintChart(QPainter &painter)
{
    // Unreadable amounts count as 0. splitBar lays out the bar and its parts within the item's
    // bounds.
    const SplitBar split = splitBar(toNumbers(m_amounts), m_fraction, boundingRect(), m_minWidth);
    // A radius of half the height gives fully round ends.
    const double radius = height() / 2;
    QPainterPath outline;
    outline.addRoundedRect(split.bar, radius, radius);
    // With no parts, the whole bar is one rounded shape in the track colour.
    if (split.parts.isEmpty()) {
        paintShape(painter, outline, trackColor());
        return;
    }
    // The parts are plain rectangles; the bar's outline rounds the two ends.
    painter.setClipPath(outline);
    for (qsizetype i = 0; i < split.parts.size(); ++i)
        painter.fillRect(split.parts[i], barColor({}, m_colors, 0, int(i), focusColor()));
    // Clipping is turned off after the parts, so later drawing with this painter is not held to
    // the bar's outline.
    painter.setClipping(false);
}
