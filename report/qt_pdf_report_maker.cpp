// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_pdf_report_maker.h"

#include "pdf_report.h"
#include "pdf_report_assets.h"

#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

namespace {

// Outside the coroutine: GCC 12 destroys a lambda's captures twice when the lambda is a
// temporary of a co_await expression.
QFuture<std::optional<QByteArray>> drawOn(QThreadPool *worker, PdfReportAssets assets, PdfReportInput input)
{
    return QtConcurrent::run(worker, [assets = std::move(assets), input = std::move(input)] {
        return buildPdfReport(assets, input);
    });
}

} // namespace

QtPdfReportMaker::QtPdfReportMaker(QString assetRoot)
    : m_assetRoot(std::move(assetRoot)), m_worker(std::make_unique<QThreadPool>())
{
    m_worker->setMaxThreadCount(1);
}

QtPdfReportMaker::~QtPdfReportMaker()
{
    m_worker->waitForDone();
}

QCoro::Task<std::optional<QByteArray>> QtPdfReportMaker::make(PdfReportInput input)
{
    // The fonts are registered on the calling thread; the drawing, seconds for a long report,
    // runs on a worker so that a window stays responsive meanwhile. A painter on a PDF writer
    // may work on any thread.
    std::optional<PdfReportAssets> assets = loadPdfReportAssets(m_assetRoot);
    if (!assets)
        co_return std::nullopt;
    QFuture<std::optional<QByteArray>> drawing = drawOn(m_worker.get(), std::move(*assets), std::move(input));
    co_return co_await drawing;
}
