// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_layout.h"

#include "value_axis.h"

#include <algorithm>
#include <cmath>

double fillLength(double fraction, double length, double minFill)
{
    // NaN passes through std::clamp unchanged, so it is caught first.
    if (std::isnan(fraction))
        return 0;
    const double share = std::clamp(fraction, 0.0, 1.0);
    if (share <= 0 || length <= 0)
        return 0;
    // Example: a fraction of 0.02 on a 200 px track with minFill 8 gives max(4, 8) = 8. The outer
    // min stops a minFill longer than the track from overflowing it.
    return std::min(std::max(share * length, minFill), length);
}

SplitBar splitBar(const QList<double> &amounts, double fraction, const QRectF &box, double minWidth)
{
    SplitBar out;
    // fillLength with minFill 0 gives the plain share. minWidth is applied after that, but a box
    // narrower than minWidth still caps the width.
    const double width = std::min(std::max(fillLength(fraction, box.width(), 0), minWidth), box.width());
    out.bar = QRectF(box.left(), box.top(), std::max(width, 0.0), box.height());
    double total = 0;
    for (const double a : amounts)
        total += drawnValue(a);
    // Written as !(total > 0) so that a NaN total also leaves parts empty.
    if (!(total > 0))
        return out;
    QList<double> weights;
    double sum = 0;
    for (const double a : amounts) {
        // Weights are shares per mille, and at least 1 so a tiny amount keeps a sliver. Dividing
        // by their sum makes the parts fill the bar exactly. Example: amounts 1 and 999 give
        // weights 1 and 999.
        weights.append(std::max(1.0, std::round(drawnValue(a) * 1000 / total)));
        sum += weights.constLast();
    }
    double left = out.bar.left();
    for (const double w : weights) {
        const double part = out.bar.width() * w / sum;
        out.parts.append(QRectF(left, out.bar.top(), part, out.bar.height()));
        left += part;
    }
    return out;
}
