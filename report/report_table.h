// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report_pages.h"
#include "report_style.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

// A table of the report: a header row on the deep colour, body rows with every other one
// shaded, an optional total row; long tables continue on the next page under a repeat of
// the header row.
class ReportTable
{
public:
    struct Column
    {
        QString title;
        qreal flex = 0;  // share of the width left after the fixed columns
        qreal width = 0; // fixed width in points, when flex is 0
        bool right = false;
    };

    // A category's mark in front of the text, or a share bar in place of text.
    struct Mark
    {
        QColor color;
        qreal fraction = 0;
    };

    struct Cell
    {
        QString text{};
        QColor color = ReportColors::ink;
        std::optional<Mark> dot{};
        std::optional<Mark> bar{};
    };

    ReportTable(const ReportStyle &style, QList<Column> columns, qreal width);

    void addRow(QList<Cell> cells);
    void addTotalRow(QList<Cell> cells);

    // The header row and every row, as blocks; the first keeps the table's heading
    // company rather than being left alone at the bottom of a page.
    void appendTo(ReportPages &pages, qreal spaceBefore = 0) const;

private:
    struct Row
    {
        QList<Cell> cells;
        bool total = false;
        qreal height = 0;
    };
    [[nodiscard]] qreal rowHeight(const QList<Cell> &cells, const QFont &font) const;
    void drawRow(QPainter &p, const QRectF &rect, const Row &row, bool shaded) const;
    void drawHeader(QPainter &p, const QRectF &rect) const;

    const ReportStyle &m_style;
    QList<Column> m_columns;
    QList<qreal> m_lefts;
    QList<qreal> m_widths;
    QList<Row> m_rows;
    QFont m_cellFont;
    QFont m_totalFont;
    QFont m_headerFont;
};
