// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_pdf_report_maker.h"

#include "pdf_report.h"
#include "pdf_report_assets.h"

QtPdfReportMaker::QtPdfReportMaker(QString assetRoot) : m_assetRoot(std::move(assetRoot)) {}

std::optional<QByteArray> QtPdfReportMaker::build(const PdfReportInput &input) const
{
    // Loaded for every report, so a font that went missing fails this export rather than an old one.
    const std::optional<PdfReportAssets> assets = loadPdfReportAssets(m_assetRoot);
    if (!assets)
        return std::nullopt;
    return buildPdfReport(*assets, input);
}

QCoro::Task<std::optional<QByteArray>> QtPdfReportMaker::make(PdfReportInput input)
{
    co_return build(input);
}
