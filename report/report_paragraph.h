// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include <memory>

// A block of running text wrapped to a width, with extra space between its lines.
class ReportParagraph
{
public:
    ReportParagraph(const QString &text, const QFont &font, qreal width, qreal lineSpacing, QPaintDevice *device);

    [[nodiscard]] qreal height() const { return m_height; }
    void draw(QPainter &p, QPointF topLeft, const QColor &color) const;

private:
    // Shared so that the drawing step can hold a copy.
    std::shared_ptr<QTextLayout> m_layout;
    qreal m_height = 0;
};
