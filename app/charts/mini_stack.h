// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_item.h"

#include <QVariantList>

// A thin bar with rounded ends, left-aligned and `fraction` of the width long (at least
// `minWidth`), split into one part per amount in its colour; with nothing above 0 it is one
// bar in the muted track colour.
class KOVANI_APP_EXPORT MiniStack : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList amounts READ amounts WRITE setAmounts NOTIFY amountsChanged)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY styleChanged)
    Q_PROPERTY(qreal fraction READ fraction WRITE setFraction NOTIFY styleChanged)
    Q_PROPERTY(qreal minWidth READ minWidth WRITE setMinWidth NOTIFY styleChanged)

public:
    explicit MiniStack(QQuickItem *parent = nullptr);

    [[nodiscard]] QVariantList amounts() const { return m_amounts; }
    void setAmounts(const QVariantList &amounts);
    [[nodiscard]] QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList &colors);
    [[nodiscard]] qreal fraction() const { return m_fraction; }
    void setFraction(qreal fraction);
    [[nodiscard]] qreal minWidth() const { return m_minWidth; }
    void setMinWidth(qreal width);

Q_SIGNALS:
    void amountsChanged();
    void styleChanged();

protected:
    void paintChart(QPainter &painter) override;

private:
    QVariantList m_amounts;
    QVariantList m_colors;
    qreal m_fraction = 1;
    qreal m_minWidth = 4;
};
