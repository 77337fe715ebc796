// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/export_command.h"

#include "cli_args.h"
#include "cli_context.h"
#include "exporter/export_messages.h"
#include "exporter/export_transactions.h"
#include "exporter/save_dialog.h"
#include "qt_pdf_report_maker.h"
#include "report_options.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The period help text comes from ReportOptions, so the usage lists the same period names that
// parsePeriod accepts.
const QString kUsage = QStringLiteral("export csv|pdf [--period P] [--out PATH]  (P is %1; PATH a file or a folder)")
                           .arg(QLatin1String(ReportOptions::kPeriodHelp));

// Answers the save question without asking: the --out path, or the suggested name in
// that folder or in the current one.
class CliSaveDialog final : public SaveDialog
{
public:
    explicit CliSaveDialog(std::optional<QString> out) : m_out(std::move(out)) {}

    // Always yields a path, so the export is never cancelled by this dialog. The file type is
    // ignored.
    QCoro::Task<std::optional<QString>> askSaveLocation(FileType, QString suggestedName) override
    {
        co_return path(suggestedName);
    }

private:
    // There are three cases. With no --out, the suggested name goes in the current folder. When
    // --out is an existing folder, the suggested name goes in that folder. Otherwise --out itself
    // is the file, made absolute against the current folder. A folder that does not exist yet
    // fails isDir, so it is taken as a file name.
    [[nodiscard]] QString path(const QString &suggestedName) const
    {
        if (!m_out)
            return QDir::current().absoluteFilePath(suggestedName);
        if (QFileInfo(*m_out).isDir())
            return QDir(*m_out).absoluteFilePath(suggestedName);
        return QFileInfo(*m_out).absoluteFilePath();
    }

    std::optional<QString> m_out;
};

// The program's messages go to standard error; standard output is kept for the path.
class CliExportMessages final : public ExportMessages
{
public:
    explicit CliExportMessages(CliIo &io) : m_io(io) {}

    void information(const QString &text) override { m_io.err << text << Qt::endl; }
    // Success text is dropped: the caller prints the saved path on standard output instead.
    void success(const QString &) override {}
    // Errors go to standard error with the same "error: " prefix the other commands use.
    void error(const QString &text) override { m_io.err << "error: " << text << Qt::endl; }

private:
    CliIo &m_io;
};

} // namespace

// Takes exactly one positional word, csv or pdf. The period defaults to this-month, and the export
// uses the store opened with a wallet.
int runExportCommand(const QStringList &args, CliContext &ctx)
{
    CliIo &io = ctx.io();
    const CliArgs a = CliArgs::parse(args, {.flags = {}, .options = {QStringLiteral("--period"), QStringLiteral("--out")}});
    const QString formatText = a.positional().value(0);
    if (!a.error().isEmpty() || a.positional().size() != 1
        || (formatText != QLatin1String("csv") && formatText != QLatin1String("pdf")))
        return usageError(io, kUsage, a.error());
    // An unknown --period value gives parsePeriod an empty result and a usage error.
    const auto selection =
        ReportOptions::parsePeriod(a.option(QStringLiteral("--period")).value_or(QStringLiteral("this-month")));
    if (!selection)
        return usageError(io, kUsage, QStringLiteral("--period takes %1").arg(QLatin1String(ReportOptions::kPeriodHelp)));
    const FinanceStore *store = ctx.ledgerWithWallet();
    if (!store)
        return ExitFailure;

    CliSaveDialog dialog(a.option(QStringLiteral("--out")));
    CliExportMessages messages(io);
    QtPdfReportMaker pdf;
    const ExportFormat format = formatText == QLatin1String("pdf") ? ExportFormat::pdf : ExportFormat::csv;
    // QCoro::waitFor blocks until the export coroutine finishes, so the dialog, messages and PDF
    // maker on this stack outlive it.
    const ExportOutcome outcome =
        QCoro::waitFor(exportTransactions({&dialog, &messages, &pdf}, format, *selection, *store));
    // Only a saved export exits 0. A failure may add its problem text in parentheses on standard
    // error. Nothing to export and cancelled fall out of the switch into ExitFailure.
    switch (outcome.status) {
    case ExportOutcome::Status::saved:
        io.out << QDir::toNativeSeparators(outcome.path) << Qt::endl;
        return ExitOk;
    case ExportOutcome::Status::failed:
        if (!outcome.problem.isEmpty())
            io.err << "  (" << outcome.problem << ")" << Qt::endl;
        return ExitFailure;
    case ExportOutcome::Status::nothingToExport:
    case ExportOutcome::Status::cancelled:
        break;
    }
    // Also reached for any status the switch does not return from.
    return ExitFailure;
}
