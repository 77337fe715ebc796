// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_labels.h"

#include <algorithm>

namespace {

// Indices spaced `every` apart, counted from the first or, with fromEnd, back from the last;
// prepending keeps them ascending. Example: count 8, every 3 gives 0,3,6 (plus 7 with keepLast),
// while fromEnd gives 1,4,7.
QList<int> stepped(int count, const LabelRule &rule, int every)
{
    QList<int> out;
    if (rule.fromEnd) {
        for (int i = count - 1; i >= 0; i -= every)
            out.prepend(i);
    } else {
        for (int i = 0; i < count; i += every)
            out.append(i);
    }
    // With fromEnd the last index is already included, so this only adds to the forward count.
    if (rule.keepLast && count > 0 && out.constLast() != count - 1)
        out.append(count - 1);
    return out;
}

struct Span
{
    double left;
    double right;
};

bool collide(const QList<Span> &spans, int a, int b, double gap)
{
    // Expects a to lie left of b; a negative difference means the two spans overlap.
    return spans[b].left - spans[a].right < gap;
}

} // namespace

int bucketLabelStep(int count)
{
    if (count <= 15)
        return 1;
    if (count <= 29)
        return 2;
    if (count <= 81)
        return 5;
    return 10;
}

QList<int> visibleLabels(const QList<double> &centres, const QList<double> &widths, const LabelRule &rule,
                         double gap, double left, double right)
{
    const int count = int(std::min(centres.size(), widths.size()));
    if (count == 0)
        return {};
    QList<Span> spans;
    spans.reserve(count);
    // Only the horizontal extent matters; a band one unit high lets boxInside shift each span the
    // same way the drawn label will be shifted.
    const QRectF bounds(QPointF(left, 0), QPointF(right, 1));
    for (int i = 0; i < count; ++i) {
        const QRectF box = boxInside({centres[i], 0.5}, {widths[i], 1}, bounds);
        spans.append({box.left(), box.right()});
    }
    // Widens the step one at a time from the rule's own step; the first spacing whose shown labels
    // are all clear is returned.
    for (int every = std::max(rule.every, 1); every <= count; ++every) {
        QList<int> shown = stepped(count, rule, every);
        // The kept last label wins over its neighbour from the regular steps.
        if (rule.keepLast && shown.size() >= 2 && collide(spans, shown[shown.size() - 2], count - 1, gap))
            shown.remove(shown.size() - 2);
        bool clear = true;
        for (qsizetype i = 1; i < shown.size() && clear; ++i)
            clear = !collide(spans, shown[i - 1], shown[i], gap);
        if (clear)
            return shown;
    }
    // Not even two labels fit: the one the rule anchors on.
    return {rule.fromEnd || rule.keepLast ? count - 1 : 0};
}

// A box wider or taller than bounds is not moved on that axis: it stays centred on the anchor and
// overflows both sides.
QRectF boxInside(QPointF anchor, QSizeF size, const QRectF &bounds)
{
    QRectF box(anchor.x() - size.width() / 2, anchor.y() - size.height() / 2, size.width(), size.height());
    if (box.width() <= bounds.width())
        box.moveLeft(std::clamp(box.left(), bounds.left(), bounds.right() - box.width()));
    if (box.height() <= bounds.height())
        box.moveTop(std::clamp(box.top(), bounds.top(), bounds.bottom() - box.height()));
    return box;
}

QRectF plotArea(const QRectF &bounds, double axisWidth, double labelBand, double topPad)
{
    // Negative sizes count as 0, and right and bottom never pass left and top, so the plot never
    // has a negative width or height.
    const double left = bounds.left() + std::max(axisWidth, 0.0);
    const double top = bounds.top() + std::max(topPad, 0.0);
    const double right = std::max(bounds.right(), left);
    const double bottom = std::max(bounds.bottom() - std::max(labelBand, 0.0), top);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
