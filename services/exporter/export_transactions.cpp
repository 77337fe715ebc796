// SPDX-License-Identifier: GPL-3.0-or-later
#include "exporter/export_transactions.h"

#include "analytics/period_text.h"
#include "export/export_file_name.h"
#include "exporter/export_messages.h"
#include "exporter/pdf_report_maker.h"
#include "exporter/save_dialog.h"
#include "export/transactions_csv.h"
#include "finance/finance_store.h"

#include <QSaveFile>

#include <exception>

namespace {

// The one sentence the user sees for every failure; the detail goes to ExportOutcome::problem.
const QString kCouldNotExport = QStringLiteral("Could not export the file.");

// Spreadsheet programs need the byte-order mark to read the text as UTF-8.
QByteArray csvBytes(const QList<Transaction> &transactions, const std::optional<Wallet> &wallet)
{
    // Only the active wallet's name is supplied, the wallet the exported transactions come from.
    QHash<QString, QString> names;
    if (wallet)
        names.insert(wallet->id, wallet->name);
    return QByteArrayLiteral("\xEF\xBB\xBF") + buildTransactionsCsv(transactions, names).toUtf8();
}

// Replaces the file only once every byte is on disk, so a failure keeps what was there.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *problem)
{
    QSaveFile file(path);
    // Evaluated left to right: nothing is written if opening fails, and commit runs only after
    // every byte was written; an uncommitted QSaveFile drops its temporary file and leaves the
    // target alone.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *problem = file.errorString();
        return false;
    }
    return true;
}

// GCC 12 cannot compile QStringLiteral inside a coroutine body, so the texts are built here.
QString nothingToExportText(const PeriodSelection &selection)
{
    // The period title is lowercased to sit inside the sentence.
    return QStringLiteral("No transactions in ") + periodTitle(selection).toLower() + QStringLiteral(" to export.");
}

QString savedText(ExportFormat format, qsizetype count)
{
    // PDF reports are announced without a count; CSV exports give the number of rows, e.g. "Saved
    // 12 transactions".
    return format == ExportFormat::pdf ? QStringLiteral("Report saved") : QStringLiteral("Saved %1 transactions").arg(count);
}

QString fileNameFor(const std::optional<Wallet> &wallet, const PeriodSelection &selection, const QDateTime &now,
                    ExportFormat format)
{
    // "wallet" stands in for the name when there is no active wallet.
    return exportFileName(wallet ? wallet->name : QStringLiteral("wallet"), selection, now,
                          ExportFormats::extension(format));
}

PdfReportInput reportInput(const FinanceStore &store, const std::optional<Wallet> &wallet, const QDateTime &now,
                           const PeriodSelection &selection, const PeriodRange &range,
                           const QList<Transaction> &transactions)
{
    // The report names the wallet "Wallet" when none is active, and uses the active wallet's
    // currency.
    return {store.baseCurrency(), now, periodTitle(selection), range, transactions,
            wallet ? wallet->name : QStringLiteral("Wallet")};
}

SaveDialog::FileType fileType(ExportFormat format)
{
    const QString extension = ExportFormats::extension(format);
    // e.g. the extension "csv" gives the label "CSV" with the one extension "csv".
    return {extension.toUpper(), {extension}};
}

} // namespace

QList<Transaction> exportableTransactions(const FinanceStore &store, const PeriodSelection &selection,
                                          const QDateTime &now)
{
    // Filtering is by occurredAt within the range over store.transactions(), the active wallet's
    // view.
    const PeriodRange range = selection.range(now);
    QList<Transaction> transactions;
    for (const Transaction &t : store.transactions()) {
        if (range.contains(t.occurredAt))
            transactions.append(t);
    }
    return transactions;
}

QCoro::Task<ExportOutcome> exportTransactions(ExportContext context, ExportFormat format, PeriodSelection selection,
                                              const FinanceStore &store)
{
    ExportOutcome outcome;
    // Records the failure in the shared outcome, shows the fixed message and returns a copy; count
    // keeps the value already set.
    const auto fail = [&](const QString &problem) {
        outcome.status = ExportOutcome::Status::failed;
        outcome.problem = problem;
        context.messages->error(kCouldNotExport);
        return outcome;
    };

    // One moment serves the range, the file name and the report, so all three agree even if the
    // export spans midnight.
    const QDateTime now = store.clock().now().toLocal();
    const PeriodRange range = selection.range(now);
    // A copy: the ledger may change while the dialog is open.
    const QList<Transaction> transactions = exportableTransactions(store, selection, now);
    outcome.count = transactions.size();
    // An empty period ends here with an information message and no save dialog.
    if (transactions.isEmpty()) {
        outcome.status = ExportOutcome::Status::nothingToExport;
        context.messages->information(nothingToExportText(selection));
        co_return outcome;
    }

    // Anything thrown while building, drawing, asking or writing ends as a failed outcome instead
    // of escaping the task.
    try {
        const std::optional<Wallet> wallet = store.activeWallet();
        const QString fileName = fileNameFor(wallet, selection, now, format);
        std::optional<QByteArray> bytes;
        if (format == ExportFormat::csv) {
            bytes = csvBytes(transactions, wallet);
        } else if (context.pdf) {
            bytes = co_await context.pdf->make(reportInput(store, wallet, now, selection, range, transactions));
        }
        // The file is built before the dialog opens, so a report that cannot be drawn never asks
        // for a location.
        if (!bytes)
            co_return fail(QString::fromLatin1("the report could not be drawn"));

        const std::optional<QString> path =
            co_await context.dialog->askSaveLocation(fileType(format), fileName);
        if (!path) {
            // Cancelling shows no message.
            outcome.status = ExportOutcome::Status::cancelled;
            co_return outcome;
        }
        QString problem;
        if (!writeWhole(*path, *bytes, &problem))
            co_return fail(problem);
        outcome.path = *path;
    } catch (const std::exception &e) {
        co_return fail(QString::fromUtf8(e.what()));
    }

    // Success is reported only after the file was committed.
    outcome.status = ExportOutcome::Status::saved;
    context.messages->success(savedText(format, outcome.count));
    co_return outcome;
}
