// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_item.h"

#include <QColor>
#include <QVariantList>

// A small line of a few values that draws itself: after a pause the stroke runs from the first
// point to the last (ease-out cubic), the area under the drawn part filled with a fading
// gradient, its tip marked with a dot in a growing halo. It replays whenever the values change;
// with reduced motion it is whole at once. Fewer than two values draw nothing. The line keeps
// 3 px clear of the item's edges for the halo.
class KOVANI_APP_EXPORT Sparkline : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY styleChanged)
    Q_PROPERTY(qreal lineOpacity READ lineOpacity WRITE setLineOpacity NOTIFY styleChanged)
    // The gradient under the line starts at this opacity and fades to nothing at the bottom.
    Q_PROPERTY(qreal fillOpacity READ fillOpacity WRITE setFillOpacity NOTIFY styleChanged)
    Q_PROPERTY(bool showTip READ showTip WRITE setShowTip NOTIFY styleChanged)

public:
    explicit Sparkline(QQuickItem *parent = nullptr);

    [[nodiscard]] QVariantList values() const { return m_values; }
    void setValues(const QVariantList &values);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    [[nodiscard]] qreal lineOpacity() const { return m_lineOpacity; }
    void setLineOpacity(qreal opacity);
    [[nodiscard]] qreal fillOpacity() const { return m_fillOpacity; }
    void setFillOpacity(qreal opacity);
    [[nodiscard]] bool showTip() const { return m_showTip; }
    void setShowTip(bool show);

Q_SIGNALS:
    void valuesChanged();
    void styleChanged();

protected:
    void paintChart(QPainter &painter) override;

private:
    QVariantList m_values;
    QList<double> m_numbers;
    QColor m_color = Qt::white;
    qreal m_lineWidth = 2;
    qreal m_lineOpacity = 0.95;
    qreal m_fillOpacity = 0.28;
    bool m_showTip = true;
};
