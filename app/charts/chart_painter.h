// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "smooth_curve.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

class QFont;
class QPainter;
class QString;

// The shapes every chart paints, from the rectangles, segments and angles of the layouts. Shared
// by the chart items and by anything else that draws charts (a 3D scene paints its faces, markers
// and labels with the same calls), so all of them look alike. Everything here is plain QPainter
// work and draws the same under the software renderer and on the GPU.

// `color` with its opacity multiplied by `opacity` (0..1).
[[nodiscard]] QColor fadedColor(QColor color, double opacity);

// A bar: `rect` with its top corners rounded by `radius`. Empty for a rectangle of no size.
[[nodiscard]] QPainterPath roundedTopPath(const QRectF &rect, double radius);

// A path through the curve's segments.
[[nodiscard]] QPainterPath curvePath(const QList<CubicSegment> &curve);

// The curve closed down to `baseline` (a horizontal line) for filling the area under it.
[[nodiscard]] QPainterPath areaPath(const QList<CubicSegment> &curve, double baseline);

// A slice of a ring around `centre` between two radii (inner 0: a pie slice), from `startAngle`
// over `sweep` degrees clockwise on screen.
[[nodiscard]] QPainterPath ringSlicePath(QPointF centre, double inner, double outer, double startAngle, double sweep);

// Straight segments (grid dashes) in one colour, squared ends.
void paintSegments(QPainter &painter, const QList<QLineF> &segments, const QColor &color, double width = 1);

// A filled path, optionally outlined.
void paintShape(QPainter &painter, const QPainterPath &path, const QColor &fill, const QColor &outline = Qt::transparent,
                double outlineWidth = 0);

// A polygon (a face of a 3D scene) filled and outlined; the fill is not antialiased, the outline
// (drawn over its edge) is.
void paintPolygon(QPainter &painter, const QPolygonF &polygon, const QColor &fill, const QColor &outline,
                  double outlineWidth);

// A stroked curve with round ends and joins.
void paintCurve(QPainter &painter, const QList<CubicSegment> &curve, const QColor &color, double width);

// A dot of `radius` with a ring `ringWidth` wide around it (none for 0).
void paintDot(QPainter &painter, QPointF centre, double radius, const QColor &fill, double ringWidth = 0,
              const QColor &ring = Qt::transparent);

// Text in `box` with `alignment`, on one line.
void paintText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font, const QColor &color,
               Qt::Alignment alignment = Qt::AlignCenter);

// A keyboard focus outline just inside `bounds`.
void paintFocusRing(QPainter &painter, const QRectF &bounds, const QColor &color);
