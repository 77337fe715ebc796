// SPDX-License-Identifier: GPL-3.0-or-later
#include "thin_bar.h"

#include "chart_painter.h"
#include "progress_layout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ThinBar::ThinBar(QQuickItem *parent) : ChartItem(parent)
{
    setImplicitSize(200, 8);
    setDuration(650);
}

double ThinBar::shownFraction() const
{
    // A NaN fraction counts as empty.
    const auto clamped = [](double f) { return std::isnan(f) ? 0.0 : std::clamp(f, 0.0, 1.0); };
    // Example: from 0.2 to 0.6 at progress 0.5 gives 0.4.
    return clamped(m_from) + (clamped(m_to) - clamped(m_from)) * progress();
}

void ThinBar::setFraction(qreal fraction)
{
    // NaN never equals NaN, so two NaNs are matched explicitly to avoid replaying an unchanged
    // value.
    if (m_started && (fraction == m_to || (std::isnan(fraction) && std::isnan(m_to))))
        return;
    // The first value shows at once; later ones glide from what is on screen.
    m_from = m_started ? shownFraction() : fraction;
    m_to = fraction;
    m_started = true;
    Q_EMIT fractionChanged();
    replay();
    update();
}

QColor ThinBar::color() const
{
    // An invalid colour, which is the default, falls back to focusColor.
    return m_color.isValid() ? m_color : focusColor();
}

void ThinBar::setColor(const QColor &color) { assign(m_color, color, &ThinBar::styleChanged); }
void ThinBar::setMinFill(qreal length) { assign(m_minFill, length, &ThinBar::styleChanged); }

qreal ThinBar::fillWidth() const
{
    // A negative minFill means the bar's height, so a small fraction shows as a round dot.
    // Example: height 8 makes the minimum 8 px.
    return fillLength(shownFraction(), width(), m_minFill < 0 ? height() : m_minFill);
}

void ThinBar::paintChart(QPainter &painter)
{
    const double radius = height() / 2;
    QPainterPath track;
    track.addRoundedRect(boundingRect(), radius, radius);
    paintShape(painter, track, trackColor());
    const double fill = fillWidth();
    // An empty fill leaves only the track.
    if (fill <= 0)
        return;
    QPainterPath bar;
    // The bar uses the track's radius so that their rounded ends match.
    bar.addRoundedRect(QRectF(0, 0, fill, height()), radius, radius);
    paintShape(painter, bar, color());
}
