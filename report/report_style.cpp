// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_style.h"

ReportStyle::ReportStyle(const PdfReportAssets &assets, QPaintDevice *device)
    : m_bodyFamily(assets.bodyFamily), m_displayFamily(assets.displayFamily), m_device(device)
{
}

QFont ReportStyle::body(qreal size, QFont::Weight weight, qreal letterSpacing) const
{
    return make(m_bodyFamily, size, weight, letterSpacing);
}

QFont ReportStyle::display(qreal size, QFont::Weight weight, qreal letterSpacing) const
{
    return make(m_displayFamily, size, weight, letterSpacing);
}

QFont ReportStyle::make(const QString &family, qreal size, QFont::Weight weight, qreal letterSpacing) const
{
    QFont font(family);
    font.setPointSizeF(size);
    font.setWeight(weight);
    // Shaped text turns "ff" and "fi" into ligature glyphs that the PDF writer maps back to
    // no text at all, so "Coffee" would be found and copied as "Co ee". Unshaped glyphs
    // map one to one onto the characters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

qreal ReportStyle::width(const QFont &font, const QString &text) const
{
    return metrics(font).horizontalAdvance(text);
}

qreal ReportStyle::wrappedHeight(const QFont &font, const QString &text, qreal width) const
{
    return metrics(font).boundingRect(QRectF(0, 0, width, 1e6), kWrapFlags, text).height();
}
