// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_lines.h"

#include <algorithm>
#include <cmath>

QList<QLineF> dashSegments(const QLineF &line, double dash, double gap)
{
    const double length = line.length();
    QList<QLineF> out;
    if (!(length > 0) || !(dash > 0))
        return out;
    if (!(gap > 0))
        return {line};
    const QPointF unit = (line.p2() - line.p1()) / length;
    for (double from = 0; from < length; from += dash + gap)
        out.append(QLineF(line.p1() + unit * from, line.p1() + unit * std::min(from + dash, length)));
    return out;
}

double snapToPixel(double position, double lineWidth, double devicePixelRatio)
{
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const double devicePixels = std::max(1.0, std::round(lineWidth * ratio));
    // An odd number of device pixels is centred on a pixel's middle, an even one on an edge.
    const double offset = std::fmod(devicePixels, 2.0) / 2;
    return (std::round(position * ratio - offset) + offset) / ratio;
}

QList<QLineF> gridLines(const ValueAxis &axis, const QRectF &plot, double lineWidth, double devicePixelRatio)
{
    QList<QLineF> out;
    for (const double tick : axis.ticks) {
        // Half a line inside the plot, so the baseline is not cut by the plot's bottom edge.
        const double y = std::min(valueToY(tick, axis.top, plot.bottom(), plot.top()), plot.bottom() - lineWidth / 2);
        const double snapped = snapToPixel(y, lineWidth, devicePixelRatio);
        out.append(QLineF(plot.left(), snapped, plot.right(), snapped));
    }
    return out;
}
