// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart_item.h"
#include "ring_layout.h"

#include <QPointF>
#include <QVariantList>

// A ring of slices (a pie with a hole) from the top, clockwise, with small gaps between slices.
// The selected slice is drawn thicker and, while something is selected, the others fade. A tap
// selects a slice; tapping it again, the hole or outside the ring clears the selection. Put the
// centre's text inside it as child items. The slices sweep in on the chart's clock.
class KOVANI_APP_EXPORT RingChart : public ChartItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY sliceColorsChanged)
    // The ring's width, and how much further out the selected slice reaches.
    Q_PROPERTY(qreal thickness READ thickness WRITE setThickness NOTIFY styleChanged)
    Q_PROPERTY(qreal selectedGrow READ selectedGrow WRITE setSelectedGrow NOTIFY styleChanged)
    // Pixels between slices (measured at the ring's middle).
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY styleChanged)
    Q_PROPERTY(qreal startAngle READ startAngle WRITE setStartAngle NOTIFY styleChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex NOTIFY hoverChanged)
    // What a read-out shows: the slice under the pointer, else the selected one (-1: nothing), and
    // the middle of that slice on the ring for a ChartTooltip's anchor.
    Q_PROPERTY(int readoutIndex READ readoutIndex NOTIFY readoutChanged)
    Q_PROPERTY(QPointF readoutAnchor READ readoutAnchor NOTIFY readoutChanged)
    // The hole's radius, for sizing what sits in it.
    Q_PROPERTY(qreal holeRadius READ holeRadius NOTIFY holeRadiusChanged)

public:
    explicit RingChart(QQuickItem *parent = nullptr);

    [[nodiscard]] QVariantList values() const { return m_values; }
    void setValues(const QVariantList &values);
    [[nodiscard]] QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList &colors);
    [[nodiscard]] qreal thickness() const { return m_thickness; }
    void setThickness(qreal thickness);
    [[nodiscard]] qreal selectedGrow() const { return m_selectedGrow; }
    void setSelectedGrow(qreal grow);
    [[nodiscard]] qreal gap() const { return m_gap; }
    void setGap(qreal gap);
    [[nodiscard]] qreal startAngle() const { return m_startAngle; }
    void setStartAngle(qreal angle);
    [[nodiscard]] int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    [[nodiscard]] int hoveredIndex() const { return m_hovered; }
    [[nodiscard]] qreal holeRadius() const;
    [[nodiscard]] int readoutIndex() const { return m_hovered >= 0 ? m_hovered : m_selected; }
    [[nodiscard]] QPointF readoutAnchor() const { return readoutIndex() >= 0 ? anchorOf(readoutIndex()) : QPointF(); }

    // The middle of slice `index` on the ring's centre line, where a tooltip points.
    [[nodiscard]] Q_INVOKABLE QPointF anchorOf(int index) const;
    // The slices as drawn now.
    [[nodiscard]] QList<RingSlice> slices() const;

Q_SIGNALS:
    void valuesChanged();
    void sliceColorsChanged();
    void styleChanged();
    void holeRadiusChanged();
    // A tap or a key chose this slice (-1: none); the selection has followed.
    void tapped(int index);

protected:
    void paintChart(QPainter &painter) override;
    void tapAt(QPointF point) override;
    void hoverAt(std::optional<QPointF> point) override;
    void keyPressEvent(QKeyEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void select(int index);
    [[nodiscard]] QPointF centre() const;
    [[nodiscard]] double outerRadius() const;
    [[nodiscard]] double innerRadius() const;
    [[nodiscard]] int sliceAt(QPointF point) const;

    QVariantList m_values;
    QList<double> m_numbers;
    QVariantList m_colors;
    qreal m_thickness = 22;
    qreal m_selectedGrow = 6;
    qreal m_gap = 3;
    qreal m_startAngle = -90;
    int m_selected = -1;
    int m_hovered = -1;
};
