// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_painter.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

QColor fadedColor(QColor color, double opacity)
{
    // Multiplies the existing alpha, so a colour with alpha 0.8 and opacity 0.35 ends at 0.28.
    // Opacity outside 0..1 is clamped.
    color.setAlphaF(float(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QPainterPath roundedTopPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    if (rect.width() <= 0 || rect.height() <= 0)
        return path;
    // A 10 × 4 rectangle with radius 6 gets 4: no more than the height or half the width.
    const double r = std::clamp(radius, 0.0, std::min(rect.width() / 2, rect.height()));
    if (r <= 0) {
        path.addRect(rect);
        return path;
    }
    // Runs from the bottom left up the left side, arcs over both top corners clockwise on screen
    // (negative sweeps), then runs down the right side. closeSubpath draws the bottom edge.
    path.moveTo(rect.bottomLeft());
    path.lineTo(rect.left(), rect.top() + r);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * r, 2 * r), 180, -90);
    path.lineTo(rect.right() - r, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * r, rect.top(), 2 * r, 2 * r), 90, -90);
    path.lineTo(rect.bottomRight());
    path.closeSubpath();
    return path;
}

QPainterPath curvePath(const QList<CubicSegment> &curve)
{
    QPainterPath path;
    if (curve.isEmpty())
        return path;
    // Only the first segment's `from` is used, so each segment is taken to begin where the
    // previous one ended.
    path.moveTo(curve.constFirst().from);
    for (const CubicSegment &s : curve)
        path.cubicTo(s.c1, s.c2, s.to);
    return path;
}

QPainterPath areaPath(const QList<CubicSegment> &curve, double baseline)
{
    QPainterPath path = curvePath(curve);
    if (curve.isEmpty())
        return path;
    // Drops from the curve's end to the baseline and runs back along it to the start's x.
    // closeSubpath then rises to the curve's first point.
    path.lineTo(curve.constLast().to.x(), baseline);
    path.lineTo(curve.constFirst().from.x(), baseline);
    path.closeSubpath();
    return path;
}

QPainterPath ringSlicePath(QPointF centre, double inner, double outer, double startAngle, double sweep)
{
    QPainterPath path;
    if (sweep <= 0 || outer <= 0)
        return path;
    const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    // QPainterPath counts angles counter-clockwise; ours run clockwise on screen.
    if (sweep >= 360) {
        path.addEllipse(outerBox);
        if (inner > 0)
            path.addEllipse(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner));
        // With both circles in the path, OddEvenFill makes the inner disc a hole.
        path.setFillRule(Qt::OddEvenFill);
        return path;
    }
    // Negating the angles turns clockwise into QPainterPath's counter-clockwise. Start 0 with
    // sweep 90 runs from 3 o'clock down to 6 o'clock. The inner arc then runs back the other way,
    // so the outline goes round once.
    path.arcMoveTo(outerBox, -startAngle);
    path.arcTo(outerBox, -startAngle, -sweep);
    if (inner > 0) {
        const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
        // arcTo first draws a line from the outer arc's end to the inner arc's start: the slice's
        // radial edge.
        path.arcTo(innerBox, -(startAngle + sweep), sweep);
    } else {
        path.lineTo(centre);
    }
    path.closeSubpath();
    return path;
}

void paintSegments(QPainter &painter, const QList<QLineF> &segments, const QColor &color, double width)
{
    // An empty list or a fully transparent colour draws nothing.
    if (segments.isEmpty() || color.alpha() == 0)
        return;
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLines(segments.constData(), int(segments.size()));
}

void paintShape(QPainter &painter, const QPainterPath &path, const QColor &fill, const QColor &outline,
                double outlineWidth)
{
    if (path.isEmpty())
        return;
    // Outlines only with a positive width and a visible colour. Otherwise the pen is cleared so a
    // pen left from earlier calls does not stroke the fill.
    if (outlineWidth > 0 && outline.alpha() > 0) {
        QPen pen(outline, outlineWidth);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(fill);
    painter.drawPath(path);
}

void paintPolygon(QPainter &painter, const QPolygonF &polygon, const QColor &fill, const QColor &outline,
                  double outlineWidth)
{
    // Fewer than three points enclose no area.
    if (polygon.size() < 3)
        return;
    // The outline covers the fill's edge, so the fill needs no antialiasing: filling large faces
    // antialiased costs several times as much for pixels the outline paints over anyway.
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPolygon(polygon);
    // Restores the caller's hint before drawing the outline.
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    if (outlineWidth <= 0 || outline.alpha() == 0)
        return;
    QPen pen(outline, outlineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(polygon);
}

void paintCurve(QPainter &painter, const QList<CubicSegment> &curve, const QColor &color, double width)
{
    if (curve.isEmpty() || width <= 0)
        return;
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curvePath(curve));
}

void paintDot(QPainter &painter, QPointF centre, double radius, const QColor &fill, double ringWidth,
              const QColor &ring)
{
    if (radius <= 0)
        return;
    // The ring is a larger disc drawn first; the dot covers its middle, leaving a band ringWidth
    // wide.
    if (ringWidth > 0 && ring.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ring);
        painter.drawEllipse(centre, radius + ringWidth, radius + ringWidth);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

void paintText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font, const QColor &color,
               Qt::Alignment alignment)
{
    if (text.isEmpty())
        return;
    painter.setFont(font);
    painter.setPen(color);
    // TextSingleLine keeps any line breaks in the text from starting new lines.
    painter.drawText(box, int(alignment) | Qt::TextSingleLine, text);
}

void paintFocusRing(QPainter &painter, const QRectF &bounds, const QColor &color)
{
    QPen pen(color, 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The 2-px pen is centred on the path, so an inset of 1 keeps the stroke inside `bounds`.
    // Corners are rounded by 8.
    painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), 8, 8);
}
