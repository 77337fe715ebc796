// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exporter/pdf_report_maker.h"
#include "pdf_report_assets.h"

#include <QString>
#include <QThreadPool>

#include <memory>

// Makes export reports with the bundled assets and Qt's PDF writer, drawn on a worker thread.
class QtPdfReportMaker final : public PdfReportMaker
{
public:
    // `assetRoot` holds fonts/ and brand/; the program's own resources unless a test says otherwise.
    explicit QtPdfReportMaker(QString assetRoot = QString::fromLatin1(kReportAssetRoot));
    // Waits for a report still being drawn.
    ~QtPdfReportMaker() override;

    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> make(PdfReportInput input) override;

private:
    QString m_assetRoot;
    // A worker of our own, ended with the maker: a thread that drew text keeps font caches
    // that must go while the application (and its font database) is still there, not at exit.
    std::unique_ptr<QThreadPool> m_worker;
};
