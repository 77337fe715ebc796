// SPDX-License-Identifier: GPL-3.0-or-later
#include "auth_backdrop.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// The glows move slowly, so a repaint every few hundredths of the loop is smooth enough and
// spares the processor a full repaint on every frame.
constexpr qreal kPhaseStep = 1.0 / 540.0;

// The colour is taken by value, so the caller's colour keeps its alpha.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// The glow fades from alpha at the centre, through 45 % of it at 0.45 of the radius, to nothing at
// the rim.
void glow(QPainter *painter, QPointF centre, qreal radius, const QColor &color, qreal alpha)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, withAlpha(color, alpha));
    gradient.setColorAt(0.45, withAlpha(color, alpha * 0.45));
    gradient.setColorAt(1, withAlpha(color, 0));
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawEllipse(centre, radius, radius);
}

} // namespace

AuthBackdrop::AuthBackdrop(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Every look property reports through lookChanged, so this one connection repaints for all of
    // them.
    connect(this, &AuthBackdrop::lookChanged, this, [this] { update(); });
}

// Shared by the three colour setters: it stores and signals only when the colour actually changes.
void AuthBackdrop::setLook(QColor &field, const QColor &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT lookChanged();
}

void AuthBackdrop::setStartColor(const QColor &color) { setLook(m_start, color); }
void AuthBackdrop::setEndColor(const QColor &color) { setLook(m_end, color); }
void AuthBackdrop::setGlowColor(const QColor &color) { setLook(m_glow, color); }

void AuthBackdrop::setCurveDepth(qreal depth)
{
    if (qFuzzyCompare(depth, m_curveDepth))
        return;
    m_curveDepth = depth;
    Q_EMIT lookChanged();
}

void AuthBackdrop::setPhase(qreal phase)
{
    if (qFuzzyCompare(phase, m_phase))
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
    // The phase signal is emitted on every change, but a repaint is asked for only once the phase
    // has moved kPhaseStep from the last painted one. Example: the phase going from 0 to 0.001
    // does not repaint, since 1/540 is about 0.00185.
    if (std::abs(m_phase - m_paintedPhase) >= kPhaseStep)
        update();
}

QPainterPath AuthBackdrop::outline(QSizeF size, qreal curveDepth)
{
    const qreal w = size.width();
    const qreal h = size.height();
    // The depth is held between 0 and half the height, so the bow never reaches above the middle
    // of the item.
    const qreal depth = qBound<qreal>(0, curveDepth, h / 2);
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(w, 0);
    // The right side stops depth above the bottom, where the bow begins.
    path.lineTo(w, h - depth);
    // A quadratic bow through the bottom centre: its control point sits as far below the item
    // as the ends sit above the bottom.
    path.quadTo(w / 2, h + depth, 0, h - depth);
    path.closeSubpath();
    return path;
}

void AuthBackdrop::paint(QPainter *painter)
{
    // The painted phase is recorded before the size check, so an item of zero size does not keep
    // asking for repaints as the phase moves.
    m_paintedPhase = m_phase;
    const qreal w = width();
    const qreal h = height();
    if (w <= 0 || h <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = outline(size(), m_curveDepth);
    // Clipping to the shape keeps the glows and rings inside the bowed outline.
    painter->setClipPath(shape);

    QLinearGradient base(0, 0, w, h);
    base.setColorAt(0, m_start);
    // The middle stop is the plain average of the two end colours.
    base.setColorAt(0.55, QColor::fromRgbF((m_start.redF() + m_end.redF()) / 2, (m_start.greenF() + m_end.greenF()) / 2,
                                           (m_start.blueF() + m_end.blueF()) / 2));
    base.setColorAt(1, m_end);
    painter->fillPath(shape, base);

    // One unit of phase is a full turn, so each glow is back where it began after every loop.
    const qreal angle = 2 * std::numbers::pi * m_phase;
    const qreal span = std::max(w, h);
    // Each glow circles its anchor at 5 % of the item's shorter side.
    const qreal drift = 0.05 * std::min(w, h);
    // The three glows circle their anchors out of step: the second swaps sine and cosine, and the
    // third is offset by 2.1 radians.
    glow(painter, {w * 0.86 + drift * std::cos(angle), h * 0.12 + drift * std::sin(angle)}, span * 0.55,
         QColor(0x60, 0xA5, 0xFA), 0.55);
    glow(painter, {w * 0.04 - drift * std::sin(angle), h * 0.96 + drift * std::cos(angle)}, span * 0.38, m_glow, 0.16);
    glow(painter, {w * 0.45 + drift * std::cos(angle + 2.1), h * 0.45 - drift * std::sin(angle + 2.1)}, span * 0.32,
         Qt::white, 0.10);

    // Faint rings around the top right corner give the flat gradient some depth.
    painter->setBrush(Qt::NoBrush);
    const QPointF ringCentre(w * 0.92, h * 0.06);
    // The ring radii are 0.37, 0.54 and 0.71 of the span, with alpha falling from 0.055 through
    // 0.04 to 0.025 outwards.
    for (int i = 1; i <= 3; ++i) {
        painter->setPen(QPen(withAlpha(Qt::white, 0.07 - 0.015 * i), 1.2));
        const qreal r = span * (0.2 + 0.17 * i);
        painter->drawEllipse(ringCentre, r, r);
    }
}
