// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_table.h"

#include <cmath>

namespace {
// Sizes in points: the cell padding across and down, the dot's diameter and its gap before the
// text, the bar's height, and the rule above a total row.
constexpr qreal kPadX = 7;
constexpr qreal kPadY = 5;
constexpr qreal kDot = 6;
constexpr qreal kDotGap = 5;
constexpr qreal kBarHeight = 5;
constexpr qreal kTotalRule = 0.8;
} // namespace

// The fonts are made once from the style. The style is held by reference, so it must outlive the
// table and the blocks it appends.
ReportTable::ReportTable(const ReportStyle &style, QList<Column> columns, qreal width)
    : m_style(style),
      m_columns(std::move(columns)),
      m_width(width),
      m_cellFont(style.body(8.5)),
      m_totalFont(style.body(8.5, QFont::Bold)),
      m_headerFont(style.body(6.8, QFont::Bold, 0.6))
{
}

// Text with line breaks is as wide as its widest line. A dot adds its diameter and gap in front of
// the text, as drawRow places it.
qreal ReportTable::cellWidth(const Cell &cell, const QFont &font) const
{
    qreal widest = 0;
    for (const QString &line : cell.text.split(u'\n'))
        widest = std::max(widest, m_style.width(font, line));
    return widest + (cell.dot ? kDot + kDotGap : 0);
}

// Works in three passes. First, each column's wanted width: a fit column grows to its widest text
// plus padding, never below `width`. Second, the flex columns share whatever the fixed ones leave.
// Third, the row heights, which depend on the widths.
void ReportTable::layOut()
{
    QList<qreal> wanted;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const Column &c = m_columns.at(i);
        qreal w = c.width;
        if (c.fit) {
            // The heading is measured upper-cased because drawHeader draws it that way.
            qreal text = m_style.width(m_headerFont, c.title.toUpper());
            for (const Row &row : std::as_const(m_rows)) {
                // A row with fewer cells than there are columns adds nothing to the missing
                // columns.
                if (i < row.cells.size())
                    text = std::max(text, cellWidth(row.cells.at(i), row.total ? m_totalFont : m_cellFont));
            }
            // A point to spare: measuring and drawing may round differently.
            w = std::max(w, std::ceil(text) + 1 + 2 * kPadX);
        }
        wanted.append(w);
    }
    qreal fixed = 0, flex = 0;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).flex > 0)
            flex += m_columns.at(i).flex;
        else
            fixed += wanted.at(i);
    }
    // Example: a table 500 wide with fixed columns of 80 and 120 and flex 1 and 2 gives perFlex =
    // 300 / 3 = 100, so the flex columns get 100 and 200. If the fixed columns use up the whole
    // width, the flex columns get 0.
    const qreal perFlex = flex > 0 ? std::max<qreal>(0, m_width - fixed) / flex : 0;
    m_lefts.clear();
    m_widths.clear();
    qreal x = 0;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const qreal w = m_columns.at(i).flex > 0 ? m_columns.at(i).flex * perFlex : wanted.at(i);
        m_lefts.append(x);
        m_widths.append(w);
        x += w;
    }
    // A total row is taller by the rule drawn across its top.
    for (Row &row : m_rows)
        row.height = rowHeight(row.cells, row.total ? m_totalFont : m_cellFont) + (row.total ? kTotalRule : 0);
}

// The room left for text once the padding on both sides and any dot are taken off.
qreal ReportTable::innerWidth(qsizetype column, const Cell &cell) const
{
    return m_widths.at(column) - 2 * kPadX - (cell.dot ? kDot + kDotGap : 0);
}

// Starts from one line of the font, so a row whose cells are all empty is still one line plus
// padding tall. Right-aligned cells are never wrapped, so they add nothing beyond that.
qreal ReportTable::rowHeight(const QList<Cell> &cells, const QFont &font) const
{
    qreal height = m_style.metrics(font).height();
    for (qsizetype i = 0; i < cells.size() && i < m_columns.size(); ++i) {
        const Cell &c = cells.at(i);
        if (c.text.isEmpty())
            continue;
        if (m_columns.at(i).right)
            continue; // one line, see drawRow
        height = std::max(height, m_style.wrappedHeight(font, c.text, innerWidth(i, c)));
    }
    return height + 2 * kPadY;
}

bool ReportTable::wrapsAnyCell() const
{
    for (const Row &row : m_rows) {
        const QFont &font = row.total ? m_totalFont : m_cellFont;
        // A cell is expected to take one line per explicit line break plus one. Example: with a
        // line height of 10, text holding one '\n' counts as wrapped only if its wrapped height is
        // above 20.5. The half point absorbs rounding.
        const qreal line = m_style.metrics(font).height();
        for (qsizetype i = 0; i < row.cells.size() && i < m_columns.size(); ++i) {
            const Cell &c = row.cells.at(i);
            if (c.text.isEmpty())
                continue;
            // A figure is set smaller rather than broken (see drawRow): that counts too.
            if (m_columns.at(i).right ? m_style.width(font, c.text) > innerWidth(i, c) + kPadX
                                      : m_style.wrappedHeight(font, c.text, innerWidth(i, c))
                                            > line * qreal(c.text.count(u'\n') + 1) + 0.5)
                return true;
        }
    }
    return false;
}

void ReportTable::addRow(QList<Cell> cells)
{
    // The height stays 0 until layOut measures the row in appendTo.
    m_rows.append({std::move(cells), false, 0});
}

void ReportTable::addTotalRow(QList<Cell> cells)
{
    // A total row is drawn in the bold font on the tint, under a blue rule.
    m_rows.append({std::move(cells), true, 0});
}

void ReportTable::drawHeader(QPainter &p, const QRectF &rect) const
{
    p.fillRect(rect, ReportColors::deep);
    p.setFont(m_headerFont);
    p.setPen(ReportColors::white);
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        // The heading text sits inside the padding, vertically centred on the whole header height.
        const QRectF cell(rect.left() + m_lefts.at(i) + kPadX, rect.top(), m_widths.at(i) - 2 * kPadX, rect.height());
        const Qt::Alignment align = (m_columns.at(i).right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        p.drawText(cell, int(align), m_columns.at(i).title.toUpper());
    }
}

void ReportTable::drawRow(QPainter &p, const QRectF &rect, const Row &row, bool shaded) const
{
    QRectF body = rect;
    // The text area starts below the blue rule, so the rule and the text do not overlap.
    if (row.total) {
        p.fillRect(rect, ReportColors::tint);
        p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), kTotalRule), ReportColors::blue);
        body.setTop(rect.top() + kTotalRule);
    } else if (shaded) {
        p.fillRect(rect, ReportColors::zebra);
    }
    p.setFont(row.total ? m_totalFont : m_cellFont);
    const qreal lineHeight = m_style.metrics(p.font()).height();
    for (qsizetype i = 0; i < row.cells.size() && i < m_columns.size(); ++i) {
        const Cell &c = row.cells.at(i);
        QRectF inner(body.left() + m_lefts.at(i) + kPadX, body.top() + kPadY, m_widths.at(i) - 2 * kPadX,
                     body.height() - 2 * kPadY);
        if (c.bar) {
            // The bar track spans the cell and is centred on the first text line.
            const QRectF track(inner.left(), inner.top() + (lineHeight - kBarHeight) / 2, inner.width(), kBarHeight);
            p.setPen(Qt::NoPen);
            p.setBrush(ReportColors::line);
            p.drawRoundedRect(track, kBarHeight / 2, kBarHeight / 2);
            // The fraction is clamped to 0..1, and any filled part is at least as wide as the bar
            // is high, so a tiny share still shows as a round end. A fraction of 0 leaves only the
            // grey track.
            const qreal filled = track.width() * std::clamp<qreal>(c.bar->fraction, 0, 1);
            if (filled > 0) {
                p.setBrush(c.bar->color);
                p.drawRoundedRect(QRectF(track.left(), track.top(), std::max(filled, kBarHeight), kBarHeight),
                                  kBarHeight / 2, kBarHeight / 2);
            }
            p.setBrush(Qt::NoBrush);
        }
        if (c.dot) {
            p.setPen(Qt::NoPen);
            p.setBrush(c.dot->color);
            p.drawEllipse(QRectF(inner.left(), inner.top() + (lineHeight - kDot) / 2, kDot, kDot));
            p.setBrush(Qt::NoBrush);
            // Moves the text past the dot, matching what cellWidth and innerWidth allow for.
            inner.setLeft(inner.left() + kDot + kDotGap);
        }
        if (c.text.isEmpty())
            continue;
        p.setPen(c.color);
        if (m_columns.at(i).right) {
            // Figures stay on one line: a wide one may use the padding on its left, and
            // one wider still is set smaller rather than broken between digits.
            const QFont font = p.font();
            QFont fitted = font;
            const qreal room = inner.width() + kPadX;
            // Steps down by a quarter point until the figure fits or the size reaches 5. Example:
            // an 8.5 point figure that fits at 8.0 is drawn after two steps.
            while (fitted.pointSizeF() > 5 && m_style.width(fitted, c.text) > room)
                fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
            p.setFont(fitted);
            // The rectangle ends at the cell's right edge. TextDontClip lets a figure that is
            // still too wide at the smallest size run past its left edge instead of being cut.
            p.drawText(QRectF(inner.right() - room, inner.top(), room, lineHeight),
                       int(Qt::AlignRight | Qt::AlignVCenter) | Qt::TextDontClip, c.text);
            // Puts the row font back for the cells to the right.
            p.setFont(font);
            continue;
        }
        // Uses the same flags as wrappedHeight, so the lines drawn match the height that was
        // measured.
        p.drawText(inner, int(Qt::AlignLeft | Qt::AlignTop) | ReportStyle::kWrapFlags, c.text);
    }
}

void ReportTable::appendTo(ReportPages &pages, qreal spaceBefore)
{
    // The column widths and row heights must be known before the blocks are made from them.
    layOut();
    // The header is one line of its font plus padding, with 2 points more.
    const qreal headerHeight = m_style.metrics(m_headerFont).height() + 2 * kPadY + 2;
    // The header keeps with the first row only when there are rows. The drawing lambdas capture
    // `this`, so the table must outlive the drawing of the pages.
    const int header = pages.add({headerHeight, spaceBefore, !m_rows.isEmpty(), -1,
                                  [this](QPainter &p, const QRectF &r) { drawHeader(p, r); }});
    // Shading follows the row's place in the table (first, third, ...), whatever page it lands on.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const bool shaded = i % 2 == 0;
        // Each row names the header block, so paginate repeats the header when that row starts a
        // page. Rows have no space before them and sit flush against one another.
        pages.add({m_rows.at(i).height, 0, false, header,
                   [this, i, shaded](QPainter &p, const QRectF &r) { drawRow(p, r, m_rows.at(i), shaded); }});
    }
}
