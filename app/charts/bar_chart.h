// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart_item.h"
#include "bar_layout.h"

#include <QPointF>
#include <QVariantList>

// Bars in slots: one per slot, several side by side, or stacked; on optional full-height tracks,
// rounded at the top, over dashed grid lines. A tap (or the arrow keys) selects a bar; tapping
// it again or beside every bar clears the selection. The bars grow in on the chart's clock, and
// again whenever the values change (or move from the old values with `morph`).
class KOVANI_APP_EXPORT BarChart : public AxisChartItem
{
    Q_OBJECT
    QML_ELEMENT
    // One entry per slot: a number, or a list of numbers (side by side, or bottom up when stacked).
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(bool stacked READ stacked WRITE setStacked NOTIFY valuesChanged)
    // The colour of each bar of a slot (cycling): the series of grouped bars, the segments of a stack.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY barColorsChanged)
    // Per slot, overriding `colors`: a colour for all its bars, or a list with one per bar.
    Q_PROPERTY(QVariantList slotColors READ slotColors WRITE setSlotColors NOTIFY barColorsChanged)
    // Bar sizes: a fixed width, or a share of the slot kept between the minimum and maximum.
    Q_PROPERTY(qreal barWidth READ barWidth WRITE setBarWidth NOTIFY styleChanged)
    Q_PROPERTY(qreal barWidthRatio READ barWidthRatio WRITE setBarWidthRatio NOTIFY styleChanged)
    Q_PROPERTY(qreal minBarWidth READ minBarWidth WRITE setMinBarWidth NOTIFY styleChanged)
    Q_PROPERTY(qreal maxBarWidth READ maxBarWidth WRITE setMaxBarWidth NOTIFY styleChanged)
    Q_PROPERTY(qreal barGap READ barGap WRITE setBarGap NOTIFY styleChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY styleChanged)
    // Bars side by side are never lower than this share of the plot (0..1).
    Q_PROPERTY(qreal minBarFraction READ minBarFraction WRITE setMinBarFraction NOTIFY styleChanged)
    Q_PROPERTY(qreal selectedWidthScale READ selectedWidthScale WRITE setSelectedWidthScale NOTIFY styleChanged)
    Q_PROPERTY(Tracks tracks READ tracks WRITE setTracks NOTIFY styleChanged)
    // The selected slot and, for bars side by side, which bar (-1: the whole slot).
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedBar READ selectedBar WRITE setSelectedBar NOTIFY selectionChanged)
    // The bar under the pointer, for tooltips (-1: none).
    Q_PROPERTY(int hoveredIndex READ hoveredIndex NOTIFY hoverChanged)
    Q_PROPERTY(int hoveredBar READ hoveredBar NOTIFY hoverChanged)
    // What a read-out shows: the bar under the pointer, else the selected one (-1: nothing),
    // and the top centre of that bar (or of the slot's bars) for a ChartTooltip's anchor.
    Q_PROPERTY(int readoutIndex READ readoutIndex NOTIFY readoutChanged)
    Q_PROPERTY(int readoutBar READ readoutBar NOTIFY readoutChanged)
    Q_PROPERTY(QPointF readoutAnchor READ readoutAnchor NOTIFY readoutChanged)
    Q_PROPERTY(int count READ count NOTIFY valuesChanged)

public:
    enum Tracks { NoTracks, AllTracks, SelectedTrack };
    Q_ENUM(Tracks)

    explicit BarChart(QQuickItem *parent = nullptr);

    [[nodiscard]] QVariantList values() const { return m_values; }
    void setValues(const QVariantList &values);
    [[nodiscard]] bool stacked() const { return m_stacked; }
    void setStacked(bool stacked);
    [[nodiscard]] QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList &colors);
    [[nodiscard]] QVariantList slotColors() const { return m_slotColors; }
    void setSlotColors(const QVariantList &colors);
    [[nodiscard]] qreal barWidth() const { return m_style.fixedWidth; }
    void setBarWidth(qreal width);
    [[nodiscard]] qreal barWidthRatio() const { return m_style.widthRatio; }
    void setBarWidthRatio(qreal ratio);
    [[nodiscard]] qreal minBarWidth() const { return m_style.minWidth; }
    void setMinBarWidth(qreal width);
    [[nodiscard]] qreal maxBarWidth() const { return m_style.maxWidth; }
    void setMaxBarWidth(qreal width);
    [[nodiscard]] qreal barGap() const { return m_style.groupGap; }
    void setBarGap(qreal gap);
    [[nodiscard]] qreal cornerRadius() const { return m_style.cornerRadius; }
    void setCornerRadius(qreal radius);
    [[nodiscard]] qreal minBarFraction() const { return m_style.minFraction; }
    void setMinBarFraction(qreal fraction);
    [[nodiscard]] qreal selectedWidthScale() const { return m_style.selectedWidthScale; }
    void setSelectedWidthScale(qreal scale);
    [[nodiscard]] Tracks tracks() const { return m_tracks; }
    void setTracks(Tracks tracks);
    [[nodiscard]] int selectedIndex() const { return m_selected.slot; }
    void setSelectedIndex(int index);
    [[nodiscard]] int selectedBar() const { return m_selected.slot >= 0 ? m_selected.bar : -1; }
    void setSelectedBar(int bar);
    [[nodiscard]] int hoveredIndex() const { return m_hovered.slot; }
    [[nodiscard]] int hoveredBar() const { return m_hovered.bar; }
    [[nodiscard]] int count() const { return int(groups().size()); }
    [[nodiscard]] int readoutIndex() const { return readout().slot; }
    [[nodiscard]] int readoutBar() const { return readout().bar; }
    [[nodiscard]] QPointF readoutAnchor() const;

    // The top centre of a bar (bar -1: of the slot's bars or stack), where a tooltip points.
    [[nodiscard]] Q_INVOKABLE QPointF anchorOf(int index, int bar = -1) const;
    // The layout as it is drawn now.
    [[nodiscard]] BarLayout layout() const;

Q_SIGNALS:
    void valuesChanged();
    void barColorsChanged();
    void styleChanged();
    // A tap or a key chose this bar (-1, -1: beside every bar); the selection has followed.
    void tapped(int index, int bar);

protected:
    void paintChart(QPainter &painter) override;
    void tapAt(QPointF point) override;
    void hoverAt(std::optional<QPointF> point) override;
    void keyPressEvent(QKeyEvent *event) override;
    [[nodiscard]] double largestValue() const override;
    [[nodiscard]] int selectedColumn() const override { return m_selected.slot; }

private:
    void select(BarHit hit);
    [[nodiscard]] QList<BarHit> columns() const;
    [[nodiscard]] BarHit readout() const { return m_hovered.hit() ? m_hovered : m_selected; }
    [[nodiscard]] BarLayout layoutIn(const Frame &frame) const;

    QVariantList m_values;
    QVariantList m_colors;
    QVariantList m_slotColors;
    bool m_stacked = false;
    BarStyle m_style;
    Tracks m_tracks = NoTracks;
    BarHit m_selected;
    BarHit m_hovered;
};
