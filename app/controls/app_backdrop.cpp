// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_backdrop.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QColor withAlpha(QColor color, double alpha)
{
    // Clamping keeps scaled alphas, such as a base alpha times the dark-page strength, inside the
    // valid 0..1 range.
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

void glow(QPainter &painter, QPointF centre, double radius, const QColor &color, double alpha)
{
    // A smooth (1 - r)^2 falloff; a single mid stop shows as a ring.
    QRadialGradient gradient(centre, radius);
    // Nine stops at r = 0, 0.125, …, 1. At r = 0.5 the alpha is a quarter of the peak, and at the
    // edge it is 0.
    for (int i = 0; i <= 8; ++i) {
        const double r = i / 8.0;
        gradient.setColorAt(r, withAlpha(color, alpha * (1 - r) * (1 - r)));
    }
    // Only the square around the circle is filled; outside the radius the gradient keeps its last,
    // fully transparent stop, so the corners add nothing.
    painter.fillRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), gradient);
}

// One ribbon: a gentle sine wave across the full width.
QPainterPath ribbon(QSizeF size, double baseline, double amplitude, double waves, double phase)
{
    QPainterPath path;
    // 96 straight segments; t runs from 0 to 1 across the full width.
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double x = t * size.width();
        // Waves counts sine cycles across the width, so 1.10 gives slightly more than one full
        // cycle; phase offsets where each ribbon's crests fall.
        const double y = baseline + amplitude * std::sin(2 * std::numbers::pi * waves * t + phase);
        if (i == 0)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
    }
    return path;
}

} // namespace

AppBackdrop::AppBackdrop(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setFlag(ItemHasContents, true);
}

void AppBackdrop::setPalette(const Palette &palette)
{
    // Equal palettes skip both the signal and the repaint.
    if (palette == m_palette)
        return;
    m_palette = palette;
    Q_EMIT paletteChanged();
    update();
}

void AppBackdrop::setPageColor(const QColor &color)
{
    // Each setter changes one field of a copy, so the comparison, signal and repaint happen only
    // in setPalette.
    Palette next = m_palette;
    next.page = color;
    setPalette(next);
}

void AppBackdrop::setPrimary(const QColor &color)
{
    Palette next = m_palette;
    next.primary = color;
    setPalette(next);
}

void AppBackdrop::setAccent(const QColor &color)
{
    Palette next = m_palette;
    next.accent = color;
    setPalette(next);
}

void AppBackdrop::setDark(bool dark)
{
    Palette next = m_palette;
    next.dark = dark;
    setPalette(next);
}

void AppBackdrop::paint(QPainter *painter)
{
    paintBackdrop(*painter, size(), m_palette);
}

void AppBackdrop::paintBackdrop(QPainter &painter, QSizeF size, const Palette &palette)
{
    const double w = size.width();
    const double h = size.height();
    // A zero or negative size paints nothing and leaves the painter untouched.
    if (w <= 0 || h <= 0)
        return;
    // Saved and restored at the end, so the caller's painter settings are unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRectF(QPointF(0, 0), size), palette.page);

    // Glows are stronger on the dark page, where a light tint barely shows.
    const double strength = palette.dark ? 1.7 : 1.0;
    // Radii come from the longer side; at 1200×800 the top-right glow has radius 0.60 × 1200 =
    // 720.
    const double reach = std::max(w, h);
    glow(painter, QPointF(w * 0.92, h * 0.10), reach * 0.60, palette.primary, 0.14 * strength);
    glow(painter, QPointF(w * 0.06, h * 0.96), reach * 0.50, palette.accent, 0.14 * strength);
    glow(painter, QPointF(w * 0.50, h * 0.52), reach * 0.40, palette.primary, 0.05 * strength);

    // Four ribbons across the lower third: the gold one in front, the primary ones fainter.
    struct Line
    {
        double baseline, amplitude, waves, phase, alpha;
        bool accent;
    };
    // Baseline and amplitude are fractions of the height, waves counts cycles, phase is in
    // radians. At 800 px high, the first ribbon sits at 592 px and swings 24 px each way.
    const Line lines[] = {
        {0.74, 0.030, 1.10, 0.0, 0.10, false},
        {0.79, 0.036, 0.95, 1.1, 0.08, false},
        {0.85, 0.026, 1.25, 2.3, 0.07, false},
        {0.81, 0.032, 1.05, 0.6, 0.22, true},
    };
    painter.setBrush(Qt::NoBrush);
    for (const Line &line : lines) {
        const QColor color = line.accent ? palette.accent : palette.primary;
        // Dark pages multiply the line alpha by 1.4, so the gold ribbon goes from 0.22 to about
        // 0.31.
        painter.setPen(QPen(withAlpha(color, line.alpha * (palette.dark ? 1.4 : 1.0)), 1.4));
        painter.drawPath(ribbon(size, h * line.baseline, h * line.amplitude, line.waves, line.phase));
    }

    // The top stays calm where the bars and headings sit.
    QLinearGradient fade(QPointF(0, 0), QPointF(0, std::min(h * 0.22, 180.0)));
    fade.setColorAt(0, palette.page);
    fade.setColorAt(1, withAlpha(palette.page, 0));
    painter.fillRect(QRectF(0, 0, w, std::min(h * 0.22, 180.0)), fade);
    painter.restore();
}
