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
        // As wide as its widest text (heading, cells, total) as measured in the table's fonts,
        // so that a date, an amount or a category name never breaks; `width` is the least.
        bool fit = false;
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

    // Sizes the columns to the rows added, then adds the header row and every row as blocks;
    // the first keeps the table's heading company rather than being left alone at the bottom
    // of a page.
    void appendTo(ReportPages &pages, qreal spaceBefore = 0);

    // Whether the text of any cell takes more lines than it holds, or a figure is set smaller
    // to fit (after appendTo).
    [[nodiscard]] bool wrapsAnyCell() const;
    // Column widths in points (after appendTo).
    [[nodiscard]] QList<qreal> columnWidths() const { return m_widths; }

private:
    struct Row
    {
        QList<Cell> cells;
        bool total = false;
        qreal height = 0;
    };
    void layOut();
    [[nodiscard]] qreal cellWidth(const Cell &cell, const QFont &font) const;
    [[nodiscard]] qreal innerWidth(qsizetype column, const Cell &cell) const;
    [[nodiscard]] qreal rowHeight(const QList<Cell> &cells, const QFont &font) const;
    void drawRow(QPainter &p, const QRectF &rect, const Row &row, bool shaded) const;
    void drawHeader(QPainter &p, const QRectF &rect) const;

    const ReportStyle &m_style;
    QList<Column> m_columns;
    qreal m_width;
    QList<qreal> m_lefts;
    QList<qreal> m_widths;
    QList<Row> m_rows;
    QFont m_cellFont;
    QFont m_totalFont;
    QFont m_headerFont;
};
