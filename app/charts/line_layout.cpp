// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_layout.h"

#include "value_axis.h"

#include <algorithm>
#include <cmath>

namespace {

double columnX(qsizetype i, qsizetype count, const QRectF &plot)
{
    // Example: 5 values over a plot 100 wide starting at 0 sit at x 0, 25, 50, 75, 100.
    return count > 1 ? plot.left() + plot.width() * double(i) / double(count - 1) : plot.center().x();
}

} // namespace

QList<QPointF> linePoints(const QList<double> &values, const QRectF &plot, double top)
{
    QList<QPointF> out;
    out.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        out.append(QPointF(columnX(i, values.size(), plot), valueToY(values[i], top, plot.bottom(), plot.top())));
    return out;
}

QList<QPointF> sparklinePoints(const QList<double> &values, QSizeF box)
{
    const qsizetype n = values.size();
    QList<QPointF> out;
    if (n < 2)
        return out;
    // NaN and infinity count as 0, both for the range and for the positions.
    auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
    double lo = finite(values[0]);
    double hi = lo;
    for (const double v : values) {
        lo = std::min(lo, finite(v));
        hi = std::max(hi, finite(v));
    }
    // Example: {5, 5, 5} gives lo 4 and hi 6, so every y is 4 + (h − 8) × 0.5, the middle of the
    // box.
    if (hi - lo < 1e-9) {
        lo -= 1;
        hi += 1;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const double x = 4 + (box.width() - 8) * double(i) / double(n - 1);
        const double y = 4 + (box.height() - 8) * (1 - (finite(values[i]) - lo) / (hi - lo));
        out.append(QPointF(x, y));
    }
    return out;
}

PointHit nearestPoint(const QList<QList<QPointF>> &series, QPointF tap, double radius)
{
    PointHit best;
    // Starting at `radius` admits only points within it. The <= lets a later point at equal
    // distance replace an earlier one.
    double bestDistance = radius;
    for (qsizetype s = 0; s < series.size(); ++s) {
        for (qsizetype i = 0; i < series[s].size(); ++i) {
            const QPointF &p = series[s][i];
            const double d = std::hypot(p.x() - tap.x(), p.y() - tap.y());
            if (d <= bestDistance) {
                best = {int(s), int(i)};
                bestDistance = d;
            }
        }
    }
    return best;
}

int nearestColumn(int count, const QRectF &plot, double x)
{
    if (count < 1 || x < plot.left() || x > plot.right())
        return -1;
    if (count == 1)
        return 0;
    const double step = plot.width() / (count - 1);
    // A plot with no width puts every column at one x, and the last one wins, as with ties.
    if (!(step > 0))
        return count - 1;
    // Halves round up, so a tap exactly between two columns takes the later one.
    return std::clamp(int(std::floor((x - plot.left()) / step + 0.5)), 0, count - 1);
}
