// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_labels.h"
#include "chart_item.h"
#include "value_axis.h"

#include <QStringList>
#include <QVariantList>

// A chart over a value axis from 0: dashed grid lines, value labels on the left (texts the screen
// gives for `ticks`, usually compact money) and labels under the columns, thinned so that none
// collide. Bars and lines share it.
class KOVANI_APP_EXPORT AxisChartItem : public ChartItem
{
    Q_OBJECT
    QML_ANONYMOUS
    // One label per column (bar slot or line point), shown by the rule below and thinned further
    // when they would collide.
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(int labelEvery READ labelEvery WRITE setLabelEvery NOTIFY labelsChanged)
    Q_PROPERTY(bool labelFromEnd READ labelFromEnd WRITE setLabelFromEnd NOTIFY labelsChanged)
    Q_PROPERTY(bool labelKeepLast READ labelKeepLast WRITE setLabelKeepLast NOTIFY labelsChanged)
    // A label drawn bold in the strong colour (-1: none); the selected column's label is bold too
    // unless `boldSelectedLabel` is off.
    Q_PROPERTY(int emphasizedLabel READ emphasizedLabel WRITE setEmphasizedLabel NOTIFY labelsChanged)
    Q_PROPERTY(bool boldSelectedLabel READ boldSelectedLabel WRITE setBoldSelectedLabel NOTIFY labelsChanged)
    // The axis runs to headroom × the largest value (to 1 when nothing is above 0).
    Q_PROPERTY(qreal headroom READ headroom WRITE setHeadroom NOTIFY axisChanged)
    Q_PROPERTY(int maxTicks READ maxTicks WRITE setMaxTicks NOTIFY axisChanged)
    // The smallest step between grid values (1: whole minor units).
    Q_PROPERTY(qreal minTickStep READ minTickStep WRITE setMinTickStep NOTIFY axisChanged)
    Q_PROPERTY(bool showGrid READ showGrid WRITE setShowGrid NOTIFY axisChanged)
    Q_PROPERTY(qreal axisTop READ axisTop NOTIFY axisChanged)
    // The grid values, 0 first, all below `axisTop`; `tickLabels` names them (left out: no labels).
    Q_PROPERTY(QVariantList ticks READ ticks NOTIFY axisChanged)
    Q_PROPERTY(QStringList tickLabels READ tickLabels WRITE setTickLabels NOTIFY tickLabelsChanged)
    // New values move from the ones shown instead of growing again from 0.
    Q_PROPERTY(bool morph READ morph WRITE setMorph NOTIFY morphChanged)

public:
    explicit AxisChartItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QStringList labels() const { return m_labels; }
    void setLabels(const QStringList &labels);
    [[nodiscard]] int labelEvery() const { return m_rule.every; }
    void setLabelEvery(int every);
    [[nodiscard]] bool labelFromEnd() const { return m_rule.fromEnd; }
    void setLabelFromEnd(bool fromEnd);
    [[nodiscard]] bool labelKeepLast() const { return m_rule.keepLast; }
    void setLabelKeepLast(bool keepLast);
    [[nodiscard]] int emphasizedLabel() const { return m_emphasized; }
    void setEmphasizedLabel(int index);
    [[nodiscard]] bool boldSelectedLabel() const { return m_boldSelected; }
    void setBoldSelectedLabel(bool bold);
    [[nodiscard]] qreal headroom() const { return m_headroom; }
    void setHeadroom(qreal headroom);
    [[nodiscard]] int maxTicks() const { return m_maxTicks; }
    void setMaxTicks(int count);
    [[nodiscard]] qreal minTickStep() const { return m_minTickStep; }
    void setMinTickStep(qreal step);
    [[nodiscard]] bool showGrid() const { return m_showGrid; }
    void setShowGrid(bool show);
    [[nodiscard]] qreal axisTop() const { return m_axis.top; }
    [[nodiscard]] QVariantList ticks() const;
    [[nodiscard]] QStringList tickLabels() const { return m_tickLabels; }
    void setTickLabels(const QStringList &labels);
    [[nodiscard]] bool morph() const { return m_morph; }
    void setMorph(bool morph);

Q_SIGNALS:
    void labelsChanged();
    void axisChanged();
    void tickLabelsChanged();
    void morphChanged();

protected:
    // The largest value the chart shows when settled (a stack's total for stacked bars).
    [[nodiscard]] virtual double largestValue() const = 0;
    // The column whose label is bold while selected (-1: none).
    [[nodiscard]] virtual int selectedColumn() const { return -1; }
    // Takes new values (a group per bar slot, or per line). When they differ: the axis follows
    // them (the settled values, never the animated ones), the clock replays, and true.
    bool setGroups(const QList<QList<double>> &groups);
    [[nodiscard]] const QList<QList<double>> &groups() const { return m_target; }
    // The values as drawn at this point of the clock.
    [[nodiscard]] QList<QList<double>> shownGroups() const;
    void updateAxis();

    struct Frame
    {
        ValueAxis axis;
        QRectF plot;
        // Where labels may go: the item's whole box.
        QRectF bounds;
    };
    // The plot inside the item, leaving room for the labels, `topPad` above and `sidePad` on
    // each side (for dots that would otherwise be cut at the edges).
    [[nodiscard]] Frame frame(double topPad, double sidePad = 0) const;
    void paintGrid(QPainter &painter, const Frame &frame) const;
    // The bottom labels centred at `centres`, thinned by the rule.
    void paintColumnLabels(QPainter &painter, const Frame &frame, const QList<double> &centres) const;

private:
    [[nodiscard]] double labelBand() const;
    [[nodiscard]] double axisWidth() const;

    QStringList m_labels;
    LabelRule m_rule;
    int m_emphasized = -1;
    bool m_boldSelected = true;
    qreal m_headroom = 1.2;
    int m_maxTicks = 4;
    qreal m_minTickStep = 1;
    bool m_showGrid = true;
    ValueAxis m_axis;
    QStringList m_tickLabels;
    QList<QList<double>> m_target;
    QList<QList<double>> m_from;
    bool m_morph = false;
};
