// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_item.h"

#include <QColor>

// A thin progress bar with rounded ends on a track (the theme's muted track unless `trackColor`
// is set; transparent for none). The fill is the fraction clamped to 0..1, at least `minFill`
// long when above 0 (by default the bar's height, so a sliver still reads as a short bar), and
// glides from its last length to a new one on the chart's clock (the first value shows at once).
class KOVANI_APP_EXPORT ThinBar : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    // Below 0: the bar's height.
    Q_PROPERTY(qreal minFill READ minFill WRITE setMinFill NOTIFY styleChanged)
    // The filled length as drawn now.
    Q_PROPERTY(qreal fillWidth READ fillWidth NOTIFY progressChanged)

public:
    explicit ThinBar(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal fraction() const { return m_to; }
    void setFraction(qreal fraction);
    [[nodiscard]] QColor color() const;
    void setColor(const QColor &color);
    [[nodiscard]] qreal minFill() const { return m_minFill; }
    void setMinFill(qreal length);
    [[nodiscard]] qreal fillWidth() const;

Q_SIGNALS:
    void fractionChanged();
    void styleChanged();

protected:
    void paintChart(QPainter &painter) override;

private:
    [[nodiscard]] double shownFraction() const;

    double m_from = 0;
    double m_to = 0;
    bool m_started = false;
    QColor m_color;
    qreal m_minFill = -1;
};
