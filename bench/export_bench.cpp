// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for when exporting everything: the CSV of 100,000 transactions and
// the PDF report of 10,000 (hundreds of pages), each built and written to a file.
#include "bench_gui_main.h"
#include "bench_ledger.h"
#include "exporter/export_messages.h"
#include "exporter/export_transactions.h"
#include "exporter/save_dialog.h"
#include "finance/finance_store.h"
#include "qt_pdf_report_maker.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Answers every save prompt with the same path, so no dialog is shown.
class FixedSaveDialog final : public SaveDialog
{
public:
    explicit FixedSaveDialog(QString path) : m_path(std::move(path)) {}
    QCoro::Task<std::optional<QString>> askSaveLocation(FileType, QString) override
    {
        // A copy: QCoro 0.8 moves from an lvalue handed to co_return.
        co_return std::optional<QString>(m_path);
    }

private:
    QString m_path;
};

class SilentMessages final : public ExportMessages
{
public:
    // Information and success messages are dropped; only an error's text is kept.
    void information(const QString &) override {}
    void success(const QString &) override {}
    void error(const QString &text) override { failure = text; }
    QString failure;
};

using Fixture = LoadedBenchLedger;

void runExport(benchmark::State &state, ExportFormat format)
{
    // Built per run, not cached; loading happens before the loop and is not timed.
    Fixture f(int(state.range(0)));
    QTemporaryDir dir;
    // Every iteration writes to this same path, replacing the previous file.
    FixedSaveDialog dialog(dir.filePath(QStringLiteral("export")));
    SilentMessages messages;
    QtPdfReportMaker pdf;
    for (auto _ : state) {
        // waitFor runs the export coroutine to completion on this thread; the PDF maker is passed
        // for both formats.
        const ExportOutcome outcome = QCoro::waitFor(
            exportTransactions({&dialog, &messages, &pdf}, format, PeriodSelection(ReportPeriod::allTime), *f.store));
        // Stops at the first failed export and reports its problem instead of a time.
        if (outcome.status != ExportOutcome::Status::saved) {
            state.SkipWithError(qPrintable(QStringLiteral("export failed: ") + outcome.problem));
            break;
        }
    }
    // Size of the last file written; QFileInfo reports 0 if no export succeeded.
    state.counters["bytes"] = double(QFileInfo(dir.filePath(QStringLiteral("export"))).size());
}

void BM_ExportCsv(benchmark::State &state)
{
    runExport(state, ExportFormat::csv);
}

void BM_ExportPdf(benchmark::State &state)
{
    runExport(state, ExportFormat::pdf);
}

} // namespace

BENCHMARK(BM_ExportCsv)->Arg(100'000)->Unit(benchmark::kMillisecond);
// PDF runs at a tenth of the CSV's count.
BENCHMARK(BM_ExportPdf)->Arg(10'000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
