// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_paragraph.h"

#include <QTextOption>

// Lays the text out once, here, so that height() is known before anything is drawn. Every line
// gets the full width and a position below the previous one.
ReportParagraph::ReportParagraph(const QString &text, const QFont &font, qreal width, qreal lineSpacing,
                                 QPaintDevice *device)
    : m_layout(std::make_shared<QTextLayout>(text, font, device))
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout->setTextOption(option);
    m_layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width);
        // Spacing goes only between lines: three lines of height 10 with spacing 2 give 10 + 2 +
        // 10 + 2 + 10 = 34.
        if (y > 0)
            y += lineSpacing;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
    m_height = y;
}

void ReportParagraph::draw(QPainter &p, QPointF topLeft, const QColor &color) const
{
    // The pen gives the text its colour, and the lines are drawn at their laid-out positions
    // offset by topLeft.
    p.setPen(color);
    m_layout->draw(&p, topLeft);
}
