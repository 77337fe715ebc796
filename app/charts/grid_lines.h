// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "value_axis.h"

#include <QLineF>
#include <QList>
#include <QRectF>

// Dashed grid lines as plain segments, so that every renderer (software or GPU, any pixel ratio)
// draws the same dashes, each one starting at the plot's left edge.

// The dashes of `line`: `dash` long, `gap` apart; the last one is cut at the line's end.
// A line of no length, or a dash of no length, gives nothing; a gap of 0 gives the whole line.
[[nodiscard]] QList<QLineF> dashSegments(const QLineF &line, double dash, double gap);

// One horizontal line per grid value of `axis` across `plot`, on a whole device pixel for a
// line `lineWidth` wide at `devicePixelRatio`, so that it never blurs over two rows.
[[nodiscard]] QList<QLineF> gridLines(const ValueAxis &axis, const QRectF &plot, double lineWidth = 1,
                                      double devicePixelRatio = 1);

// The nearest position at which a line `lineWidth` wide covers whole device pixels.
[[nodiscard]] double snapToPixel(double position, double lineWidth, double devicePixelRatio);
