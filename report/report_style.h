// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pdf_report_assets.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>

// The report's colours.
namespace ReportColors {
inline const QColor ink{0x0F, 0x17, 0x2A};
inline const QColor deep{0x0B, 0x1B, 0x3F};
inline const QColor slate{0x64, 0x74, 0x8B};
inline const QColor faint{0x94, 0xA3, 0xB8};
inline const QColor blue{0x1D, 0x4E, 0xD8};
inline const QColor green{0x04, 0x78, 0x57};
inline const QColor red{0xB9, 0x1C, 0x1C};
inline const QColor teal{0x0F, 0x76, 0x6E};
inline const QColor line{0xE2, 0xE8, 0xF0};
inline const QColor zebra{0xF8, 0xFA, 0xFC};
inline const QColor tint{0xEF, 0xF4, 0xFF};
inline const QColor white{0xFF, 0xFF, 0xFF};
} // namespace ReportColors

// The report's fonts and text measuring, in points on the PDF page.
class ReportStyle
{
public:
    // `device` is the PDF writer: text is measured as it will be drawn there.
    ReportStyle(const PdfReportAssets &assets, QPaintDevice *device);

    [[nodiscard]] QFont body(qreal size, QFont::Weight weight = QFont::Normal, qreal letterSpacing = 0) const;
    [[nodiscard]] QFont display(qreal size, QFont::Weight weight = QFont::DemiBold, qreal letterSpacing = 0) const;

    [[nodiscard]] QFontMetricsF metrics(const QFont &font) const { return QFontMetricsF(font, m_device); }
    [[nodiscard]] qreal width(const QFont &font, const QString &text) const;
    // Height of `text` wrapped to `width` (at word boundaries, or anywhere when a word is too long).
    [[nodiscard]] qreal wrappedHeight(const QFont &font, const QString &text, qreal width) const;

    // The flags that wrappedHeight measures with, for drawing the same text.
    static constexpr int kWrapFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere;

private:
    [[nodiscard]] QFont make(const QString &family, qreal size, QFont::Weight weight, qreal letterSpacing) const;

    QString m_bodyFamily;
    QString m_displayFamily;
    QPaintDevice *m_device;
};
