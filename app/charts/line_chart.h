// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "axis_chart_item.h"
#include "line_layout.h"
#include "smooth_curve.h"

#include <QPointF>
#include <QVariantList>

// Smooth lines over shared columns (months), optionally with dots and the area under them
// filled; the curves never overshoot their points, so neither do the areas. A tap selects the
// nearest point within `touchRadius` (or, by column, every line's value there); tapping the
// selection again or away from every point clears it. Lines rise in on the chart's clock.
class KOVANI_APP_EXPORT LineChart : public AxisChartItem
{
    Q_OBJECT
    QML_ELEMENT
    // One list of numbers per line, all over the same columns (a plain list of numbers: one line).
    Q_PROPERTY(QVariantList series READ series WRITE setSeries NOTIFY seriesChanged)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY lineColorsChanged)
    Q_PROPERTY(Curve curve READ curve WRITE setCurve NOTIFY styleChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY styleChanged)
    Q_PROPERTY(qreal selectedLineWidth READ selectedLineWidth WRITE setSelectedLineWidth NOTIFY styleChanged)
    Q_PROPERTY(bool showDots READ showDots WRITE setShowDots NOTIFY styleChanged)
    Q_PROPERTY(qreal dotRadius READ dotRadius WRITE setDotRadius NOTIFY styleChanged)
    Q_PROPERTY(qreal selectedDotRadius READ selectedDotRadius WRITE setSelectedDotRadius NOTIFY styleChanged)
    Q_PROPERTY(Areas areas READ areas WRITE setAreas NOTIFY styleChanged)
    // The opacity of an area's fill in its line's colour.
    Q_PROPERTY(qreal areaOpacity READ areaOpacity WRITE setAreaOpacity NOTIFY styleChanged)
    Q_PROPERTY(SelectBy selectBy READ selectBy WRITE setSelectBy NOTIFY styleChanged)
    Q_PROPERTY(qreal touchRadius READ touchRadius WRITE setTouchRadius NOTIFY styleChanged)
    // The selected line and point; by column, the line is -1 and the point is the column.
    Q_PROPERTY(int selectedSeries READ selectedSeries WRITE setSelectedSeries NOTIFY selectionChanged)
    Q_PROPERTY(int selectedPoint READ selectedPoint WRITE setSelectedPoint NOTIFY selectionChanged)
    // The point (by column: the column, line -1) under the pointer; -1: none.
    Q_PROPERTY(int hoveredSeries READ hoveredSeries NOTIFY hoverChanged)
    Q_PROPERTY(int hoveredPoint READ hoveredPoint NOTIFY hoverChanged)
    // What a read-out shows: the hovered point, else the selected one, and where it is drawn (by
    // column: the column's highest value) for a ChartTooltip's anchor.
    Q_PROPERTY(int readoutSeries READ readoutSeries NOTIFY readoutChanged)
    Q_PROPERTY(int readoutPoint READ readoutPoint NOTIFY readoutChanged)
    Q_PROPERTY(QPointF readoutAnchor READ readoutAnchor NOTIFY readoutChanged)
    Q_PROPERTY(int count READ count NOTIFY seriesChanged)

public:
    enum Curve { Monotone, Midpoint };
    Q_ENUM(Curve)
    enum Areas { NoAreas, AllAreas, SelectedArea };
    Q_ENUM(Areas)
    enum SelectBy { ByPoint, ByColumn };
    Q_ENUM(SelectBy)

    explicit LineChart(QQuickItem *parent = nullptr);

    [[nodiscard]] QVariantList series() const { return m_series; }
    void setSeries(const QVariantList &series);
    [[nodiscard]] QVariantList colors() const { return m_colors; }
    void setColors(const QVariantList &colors);
    [[nodiscard]] Curve curve() const { return m_curve; }
    void setCurve(Curve curve);
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    [[nodiscard]] qreal selectedLineWidth() const { return m_selectedLineWidth; }
    void setSelectedLineWidth(qreal width);
    [[nodiscard]] bool showDots() const { return m_showDots; }
    void setShowDots(bool show);
    [[nodiscard]] qreal dotRadius() const { return m_dotRadius; }
    void setDotRadius(qreal radius);
    [[nodiscard]] qreal selectedDotRadius() const { return m_selectedDotRadius; }
    void setSelectedDotRadius(qreal radius);
    [[nodiscard]] Areas areas() const { return m_areas; }
    void setAreas(Areas areas);
    [[nodiscard]] qreal areaOpacity() const { return m_areaOpacity; }
    void setAreaOpacity(qreal opacity);
    [[nodiscard]] SelectBy selectBy() const { return m_selectBy; }
    void setSelectBy(SelectBy by);
    [[nodiscard]] qreal touchRadius() const { return m_touchRadius; }
    void setTouchRadius(qreal radius);
    [[nodiscard]] int selectedSeries() const { return m_selected.series; }
    void setSelectedSeries(int series);
    [[nodiscard]] int selectedPoint() const { return m_selected.index; }
    void setSelectedPoint(int index);
    [[nodiscard]] int hoveredSeries() const { return m_hovered.series; }
    [[nodiscard]] int hoveredPoint() const { return m_hovered.index; }
    [[nodiscard]] int readoutSeries() const { return readout().series; }
    [[nodiscard]] int readoutPoint() const { return readout().index; }
    [[nodiscard]] QPointF readoutAnchor() const;
    // The number of columns (the longest line's length).
    [[nodiscard]] int count() const;

    // Where point `index` of line `series` is drawn (series -1: the column's top-most value).
    [[nodiscard]] Q_INVOKABLE QPointF anchorOf(int series, int index) const;
    // Every line's points as drawn now.
    [[nodiscard]] QList<QList<QPointF>> points() const;

Q_SIGNALS:
    void seriesChanged();
    void lineColorsChanged();
    void styleChanged();
    // A tap or a key chose this point (-1, -1: nothing); the selection has followed.
    void tapped(int series, int index);

protected:
    void paintChart(QPainter &painter) override;
    void tapAt(QPointF point) override;
    void hoverAt(std::optional<QPointF> point) override;
    void keyPressEvent(QKeyEvent *event) override;
    [[nodiscard]] double largestValue() const override;
    [[nodiscard]] int selectedColumn() const override { return m_selected.index; }

private:
    void select(PointHit hit);
    void restyle();
    [[nodiscard]] Frame lineFrame() const;
    [[nodiscard]] QList<QList<QPointF>> pointsIn(const Frame &frame) const;
    [[nodiscard]] QList<CubicSegment> curveThrough(const QList<QPointF> &points) const;
    [[nodiscard]] QColor colorOf(int series) const;
    [[nodiscard]] PointHit readout() const { return m_hovered.index >= 0 ? m_hovered : m_selected; }
    // What a pointer at `point` picks: by column any height counts, within `slack` of the plot.
    [[nodiscard]] PointHit pick(QPointF point, double slack) const;
    // The column nearest to x, for x within `slack` of the plot; -1 otherwise.
    [[nodiscard]] int columnAt(double x, double slack) const;

    QVariantList m_series;
    QVariantList m_colors;
    Curve m_curve = Monotone;
    qreal m_lineWidth = 2;
    qreal m_selectedLineWidth = 3.5;
    bool m_showDots = false;
    qreal m_dotRadius = 3.5;
    qreal m_selectedDotRadius = 6;
    Areas m_areas = NoAreas;
    qreal m_areaOpacity = 0.08;
    SelectBy m_selectBy = ByPoint;
    qreal m_touchRadius = 32;
    PointHit m_selected;
    PointHit m_hovered;
};
